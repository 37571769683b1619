// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's picture in full screen: its scale and place on screens of every shape, and
// which game pixel a mouse position on it names.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ui/qt/placement/FullScreenPicture.h"

namespace {

using ui::qt::FullScreenPicture;

struct Screen {
  std::string name;
  QSize logical;
  double deviceRatio;
  double scale;  // as the player would read it, to `digits` places
  int digits;
  QRect devicePicture;  // where the picture is drawn, in device pixels
};

const std::vector<Screen> kScreens = {
    {"1920 x 1080", {1920, 1080}, 1.0, 1.46, 2, {78, 0, 1763, 1080}},
    {"2560 x 1440", {2560, 1440}, 1.0, 1.95, 2, {104, 0, 2351, 1440}},
    {"1366 x 768", {1366, 768}, 1.0, 1.04, 2, {56, 0, 1254, 768}},
    {"3840 x 2160 at 200 %", {1920, 1080}, 2.0, 1.46, 2, {157, 0, 3526, 2160}},
    {"portrait 1080 x 1920", {1080, 1920}, 1.0, 0.894, 3, {0, 629, 1080, 662}},
    {"the window's own size", {1208, 740}, 1.0, 1.0, 3, {0, 0, 1208, 740}},
};

double rounded(double value, int digits) {
  const double factor = std::pow(10.0, digits);
  return std::round(value * factor) / factor;
}

TEST(FullScreenPicture, FillsTheScreenAsFarAsItsShapeAllowsAndIsCentred) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const FullScreenPicture full(s.logical, s.deviceRatio);
    EXPECT_DOUBLE_EQ(rounded(full.scale(), s.digits), s.scale);
    EXPECT_DOUBLE_EQ(full.grid().ratio(), full.scale() * s.deviceRatio);
    EXPECT_EQ(full.devicePicture(), s.devicePicture);
    EXPECT_EQ(full.deviceOrigin(), s.devicePicture.topLeft());
    // Centred: the borders on opposite sides differ by a device pixel at most.
    const QSize device = s.logical * s.deviceRatio;
    const QRect p = full.devicePicture();
    EXPECT_LE(std::abs(p.left() - (device.width() - 1 - p.right())), 1);
    EXPECT_LE(std::abs(p.top() - (device.height() - 1 - p.bottom())), 1);
  }
}

// A position in window units at the middle of a device pixel.
QPointF atDevicePixel(int x, int y, double ratio) {
  return {(x + 0.5) / ratio, (y + 0.5) / ratio};
}

TEST(FullScreenPicture, EveryDevicePixelOfAGamePixelNamesIt) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const FullScreenPicture full(s.logical, s.deviceRatio);
    const ui::qt::DeviceGrid grid = full.grid();
    const QPoint origin = full.deviceOrigin();
    for (const QPoint game : {QPoint(0, 0), QPoint(1207, 739), QPoint(504, 112), QPoint(88, 56),
                              QPoint(600, 0), QPoint(0, 400), QPoint(1207, 0)}) {
      const QRect device = grid.rect(QRect(game, QSize(1, 1))).translated(origin);
      if (device.isEmpty()) continue;  // drawn smaller, a game pixel may have no device pixel
      for (const QPoint corner : {device.topLeft(), device.bottomRight()}) {
        const std::optional<QPoint> named =
            full.toGame(atDevicePixel(corner.x(), corner.y(), s.deviceRatio));
        ASSERT_TRUE(named.has_value()) << game.x() << "," << game.y();
        EXPECT_EQ(*named, game);
      }
    }
  }
}

TEST(FullScreenPicture, TheBorderNamesNoGamePixel) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const FullScreenPicture full(s.logical, s.deviceRatio);
    const QRect p = full.devicePicture();
    const QSize device = s.logical * s.deviceRatio;
    const std::vector<QPoint> outside = {{p.left() - 1, p.center().y()},
                                         {p.right() + 1, p.center().y()},
                                         {p.center().x(), p.top() - 1},
                                         {p.center().x(), p.bottom() + 1}};
    for (const QPoint at : outside) {
      if (!QRect(QPoint(0, 0), device).contains(at)) continue;  // no border on that side
      EXPECT_FALSE(full.toGame(atDevicePixel(at.x(), at.y(), s.deviceRatio)).has_value())
          << at.x() << "," << at.y();
    }
  }
  // The wide screen has its border left and right.
  const FullScreenPicture wide({1920, 1080}, 1.0);
  EXPECT_FALSE(wide.toGame(QPointF(40, 500)).has_value());
  EXPECT_FALSE(wide.toGame(QPointF(1880, 500)).has_value());
  EXPECT_EQ(wide.toGame(QPointF(78.5, 0.5)), QPoint(0, 0));
}

TEST(FullScreenPicture, RepaintsAndChildWidgetsCoverTheirGamePixels) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const FullScreenPicture full(s.logical, s.deviceRatio);
    const QRect start(504, 112, 165, 67);
    const QRect device = full.grid().rect(start).translated(full.deviceOrigin());
    const QRect window = full.toWindow(start);
    // Every device pixel of the element lies in the window rectangle repainted for it.
    EXPECT_TRUE(QRectF(window.topLeft() * s.deviceRatio, window.size() * s.deviceRatio)
                    .contains(QRectF(device)));
    // The game pixels a window rectangle shows, at least the element itself.
    EXPECT_TRUE(full.toGame(window).contains(start));
    const QRect exactly = full.toWindowExactly(start);
    EXPECT_LE(std::abs(exactly.left() * s.deviceRatio - device.left()), s.deviceRatio);
    EXPECT_LE(std::abs((exactly.right() + 1) * s.deviceRatio - (device.right() + 1)),
              s.deviceRatio);
  }
}

}  // namespace
