// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's pixels fall on the device's in every way the window shows them: at its own
// size whatever its size, drawn smaller to fit a small screen, and full screen on screens of
// every shape, each at display scales of 100, 150 and 200 %. No window needed.
#include <gtest/gtest.h>

#include <QRect>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ui/qt/placement/GameView.h"

namespace {

using ui::qt::GameView;

struct ViewCase {
  std::string name;
  GameView::Window window;
  double scale;  // window pixels per game pixel, as the player would read it, to 4 places
  std::optional<QRect> devicePicture;  // full screen's picture in device pixels
};

// The views at one display ratio; in full screen the picture's place at that ratio.
std::vector<ViewCase> viewsAt(double ratio, const std::vector<QRect>& fullScreenPictures) {
  const std::string at = " at " + std::to_string(static_cast<int>(ratio * 100)) + " %";
  std::vector<ViewCase> views = {
      {"the designed size", {{1209, 763}, ratio}, 1.0, std::nullopt},
      {"maximised on 1366 x 768", {{1366, 731}, ratio}, 1.0, std::nullopt},
      {"resized smaller", {{1109, 703}, ratio}, 1.0, std::nullopt},
      // 1280 x 720 without a frame, and 1366 x 768 with a panel and openbox's frame.
      {"fitted to 1280 x 720", {{1141, 720}, ratio, 720.0 / 763}, 0.9437, std::nullopt},
      {"fitted to 1366 x 768 with a panel", {{893, 557}, ratio, 0.7385}, 0.7385, std::nullopt},
      {"fitted to half", {{605, 382}, ratio, 0.5}, 0.5, std::nullopt},
  };
  const QSize screens[] = {{1920, 1080}, {2560, 1440}, {1366, 768}, {1080, 1920}, {1208, 740}};
  const double scales[] = {1.4595, 1.9459, 1.0378, 0.8940, 1.0};
  for (int i = 0; i < 5; ++i)
    views.push_back({"full screen on " + std::to_string(screens[i].width()) + " x " +
                         std::to_string(screens[i].height()),
                     {screens[i], ratio, 1.0, true},
                     scales[i],
                     fullScreenPictures[static_cast<std::size_t>(i)]});
  for (ViewCase& view : views) view.name += at;
  return views;
}

std::vector<ViewCase> allViews() {
  std::vector<ViewCase> all;
  for (const auto& views : {viewsAt(1.0, {{78, 0, 1763, 1080},
                                          {104, 0, 2351, 1440},
                                          {56, 0, 1254, 768},
                                          {0, 629, 1080, 662},
                                          {0, 0, 1208, 740}}),
                            viewsAt(1.5, {{117, 0, 2645, 1620},
                                          {157, 0, 3526, 2160},
                                          {84, 0, 1881, 1152},
                                          {0, 944, 1620, 992},
                                          {0, 0, 1812, 1110}}),
                            viewsAt(2.0, {{157, 0, 3526, 2160},
                                          {209, 0, 4701, 2880},
                                          {112, 0, 2507, 1536},
                                          {0, 1258, 2160, 1323},
                                          {0, 0, 2416, 1480}})})
    all.insert(all.end(), views.begin(), views.end());
  return all;
}

const std::vector<ViewCase> kViews = allViews();

// The game's elements a player clicks, and the picture's corners.
const QRect kElements[] = {
    {504, 112, 165, 67},  // START
    {88, 56, 169, 129},   // a cannon
    {0, 320, 121, 161},   // the defender
    {16, 616, 64, 65},    // the pause symbol
    {0, 0, 1, 1},        {1207, 739, 1, 1}, {1207, 0, 1, 1}, {0, 739, 1, 1},
};

// The position in window units the platform reports for a device pixel: its middle, or its
// corner (the device position divided by the ratio).
QPointF atDevicePixel(QPoint device, double ratio, double within) {
  return {(device.x() + within) / ratio, (device.y() + within) / ratio};
}

TEST(GameView, ScaleAndPlaceForEveryWayTheWindowIsShown) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.name);
    const GameView view = GameView::of(c.window);
    EXPECT_EQ(view.isFullScreen(), c.window.fullScreen);
    EXPECT_NEAR(view.scale(), c.scale, 1e-4);
    EXPECT_DOUBLE_EQ(view.deviceScale(), view.scale() * c.window.deviceRatio);
    EXPECT_EQ(view.devicePicture(), c.devicePicture);
    // The painters' transform of texts puts a game point where the device edges round from.
    for (const QRect& element : kElements) {
      const QPointF exact = view.gameToDevice().map(QPointF(element.topLeft()));
      EXPECT_EQ(view.toDevice(element).topLeft(),
                QPoint(static_cast<int>(std::floor(exact.x() + 0.5)),
                       static_cast<int>(std::floor(exact.y() + 0.5))));
    }
    if (!c.devicePicture) {
      // In a window the game stays at its corner, however large the window manager makes it.
      EXPECT_EQ(view.deviceOrigin(), QPoint(0, 0));
      continue;
    }
    EXPECT_EQ(view.deviceOrigin(), c.devicePicture->topLeft());
    // As large as the screen holds it: it fills the screen across or down, and is centred,
    // the borders on opposite sides a device pixel apart at most.
    const QSize device = c.window.size * c.window.deviceRatio;
    const QRect& p = *c.devicePicture;
    EXPECT_TRUE(p.width() == device.width() || p.height() == device.height());
    EXPECT_LE(std::abs(p.left() - (device.width() - 1 - p.right())), 1);
    EXPECT_LE(std::abs(p.top() - (device.height() - 1 - p.bottom())), 1);
  }
}

TEST(GameView, EveryDevicePixelOfAGamePixelNamesItForAClick) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.name);
    const GameView view = GameView::of(c.window);
    const double ratio = c.window.deviceRatio;
    for (const QRect& element : kElements) {
      const QRect device = view.toDevice(element);
      if (device.isEmpty()) continue;  // drawn smaller, a game pixel may have no device pixel
      // Every device pixel along the element's middle row and column, at its corner and its
      // middle, lands on the element: a click anywhere on it as drawn reaches it.
      std::vector<QPoint> pixels;
      for (int x = device.left(); x <= device.right(); ++x)
        pixels.emplace_back(x, device.center().y());
      for (int y = device.top(); y <= device.bottom(); ++y)
        pixels.emplace_back(device.center().x(), y);
      for (const QPoint& pixel : pixels)
        for (const double within : {0.0, 0.5}) {
          const std::optional<QPoint> game = view.toGame(atDevicePixel(pixel, ratio, within));
          ASSERT_TRUE(game.has_value()) << pixel.x() << "," << pixel.y();
          ASSERT_TRUE(element.contains(*game)) << "device pixel " << pixel.x() << "," << pixel.y()
                                               << " names " << game->x() << "," << game->y();
          // And the one game pixel it names is the one whose device pixels hold it.
          ASSERT_TRUE(view.toDevice(QRect(*game, QSize(1, 1))).contains(pixel));
        }
      // The device pixels just outside name other game pixels.
      for (const QPoint outside :
           {device.topLeft() - QPoint(1, 0), device.bottomRight() + QPoint(0, 1)}) {
        const std::optional<QPoint> game = view.toGame(atDevicePixel(outside, ratio, 0.5));
        if (game) {
          EXPECT_FALSE(element.contains(*game)) << outside.x() << "," << outside.y();
        }
      }
    }
  }
}

TEST(GameView, FullScreensBorderNamesNoGamePixel) {
  int borders = 0;
  for (const ViewCase& c : kViews) {
    if (!c.devicePicture) continue;
    SCOPED_TRACE(c.name);
    const GameView view = GameView::of(c.window);
    const QRect& p = *c.devicePicture;
    const QRect screen(QPoint(0, 0), c.window.size * c.window.deviceRatio);
    for (const QPoint at :
         {QPoint(p.left() - 1, p.center().y()), QPoint(p.right() + 1, p.center().y()),
          QPoint(p.center().x(), p.top() - 1), QPoint(p.center().x(), p.bottom() + 1), QPoint(0, 0),
          QPoint(screen.right(), screen.bottom())}) {
      if (!screen.contains(at) || p.contains(at)) continue;  // no border on that side
      ++borders;
      EXPECT_FALSE(view.toGame(atDevicePixel(at, c.window.deviceRatio, 0.5)).has_value())
          << at.x() << "," << at.y();
    }
  }
  EXPECT_GE(borders, 36);
  // The wide screen has its border left and right; its first column of the picture is game 0.
  const GameView wide = GameView::fullScreen({1920, 1080}, 1.0);
  EXPECT_FALSE(wide.toGame(QPointF(40, 500)).has_value());
  EXPECT_FALSE(wide.toGame(QPointF(1880, 500)).has_value());
  EXPECT_EQ(wide.toGame(QPointF(78.5, 0.5)), QPoint(0, 0));
}

TEST(GameView, RepaintsAndChildWidgetsCoverTheirGamePixels) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.name);
    const GameView view = GameView::of(c.window);
    const double ratio = c.window.deviceRatio;
    for (const QRect& element : kElements) {
      const QRect device = view.toDevice(element);
      if (device.isEmpty()) {
        EXPECT_TRUE(view.toWindow(element).isEmpty()) << "nothing to repaint";
        continue;
      }
      // Every device pixel of the element lies in the window rectangle repainted for it.
      const QRect window = view.toWindow(element);
      EXPECT_TRUE(QRectF(window.topLeft() * ratio, window.size() * ratio).contains(QRectF(device)));
      // The device pixels of the game pixels that window rectangle shows hold all of the
      // rectangle's, the element's among them: a repaint leaves none of them unpainted.
      const QRect painted = view.toDevice(view.toGame(window));
      EXPECT_TRUE(painted.contains(device));
      const QRect windowDevice = ui::qt::scaledCovering(window, ratio);
      if (c.devicePicture)
        EXPECT_TRUE(painted.contains(windowDevice.intersected(*c.devicePicture)));
      else
        EXPECT_TRUE(painted.contains(windowDevice));
      // A child widget's edges lie on the window pixel nearest to the element's device edges.
      const QRect exactly = view.toWindowExactly(element);
      EXPECT_LE(std::abs(exactly.left() * ratio - device.left()), ratio / 2 + 1e-9);
      EXPECT_LE(std::abs((exactly.right() + 1) * ratio - (device.right() + 1)), ratio / 2 + 1e-9);
      // In a window at its own size, that is the element's own rectangle.
      if (c.scale == 1.0 && !c.devicePicture) {
        EXPECT_EQ(exactly, element);
      }
    }
  }
}

// The rounding rule itself, at the window's own size and at any display ratio.
const double kRatios[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

TEST(GameView, EveryDevicePixelBelongsToTheOneGamePixelWhoseEdgesHoldIt) {
  for (const double ratio : kRatios) {
    SCOPED_TRACE(ratio);
    const GameView view = GameView::ownSize(ratio);
    for (int device = -40; device < 600; ++device) {
      // The platform reports a device pixel's position divided by the ratio.
      const std::optional<QPoint> game = view.toGame(QPointF(device / ratio, device / ratio));
      ASSERT_TRUE(game.has_value());
      const QRect pixel = view.toDevice(QRect(*game, QSize(1, 1)));
      EXPECT_LE(pixel.left(), device) << device;
      EXPECT_GT(pixel.left() + pixel.width(), device) << device;
    }
  }
}

TEST(GameView, EdgesRoundHalfUpAsQtRoundsARepaintsClipAndStayInOrderBelowZero) {
  struct Case {
    double ratio;
    int game;
    int device;
  };
  const Case cases[] = {
      {1.0, 161, 161}, {1.5, 161, 242}, {1.5, 1, 2},  {1.5, -8, -12}, {1.5, -1, -1},
      {1.25, 1, 1},    {1.25, 2, 3},    {0.75, 2, 2}, {0.75, 1, 1},   {2.0, 377, 754},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameView::ownSize(c.ratio).toDevice(QRect(c.game, 0, 1, 1)).left(), c.device)
        << c.ratio << " " << c.game;
    // Qt's own rounding, which a repaint's clip goes through; a clip is never negative.
    if (c.game >= 0) {
      EXPECT_EQ(c.device, qRound(c.game * c.ratio)) << c.ratio << " " << c.game;
    }
  }
  // A rectangle's device pixels run from its left edge to the edge after its last pixel.
  EXPECT_EQ(GameView::ownSize(1.5).toDevice(QRect(1064, 0, 161, 145)), QRect(1596, 0, 242, 218));
  EXPECT_EQ(GameView::ownSize(1.0).toDevice(QRect(-8, 3, 377, 737)), QRect(-8, 3, 377, 737));
  // Drawn smaller, from the same corner by the same rule.
  EXPECT_EQ(GameView::fitted(0.75, 1.0).toDevice(QRect(1, 2, 161, 145)), QRect(1, 2, 121, 108));
}

TEST(GameView, APictureIsPreparedLargeEnoughToCoverItsRectangleWhereverItLies) {
  for (const double ratio : kRatios) {
    SCOPED_TRACE(ratio);
    const GameView view = GameView::ownSize(ratio);
    for (const QSize size : {QSize(168, 141), QSize(105, 41), QSize(10, 10), QSize(1208, 748)}) {
      const QSize covering = ui::qt::coveringSize(size, ratio);
      EXPECT_LE(covering.width(), std::ceil(size.width() * ratio) + 0.0);
      for (int left = -9; left < 9; ++left)
        EXPECT_LE(view.toDevice(QRect(QPoint(left, left), size)).width(), covering.width());
    }
  }
  EXPECT_EQ(ui::qt::coveringSize(QSize(10, 20), 1.1), QSize(11, 22));
}

}  // namespace
