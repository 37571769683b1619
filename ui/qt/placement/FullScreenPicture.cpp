// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/FullScreenPicture.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {
namespace {

int down(double v) {
  return static_cast<int>(std::floor(v));
}
int up(double v) {
  return static_cast<int>(std::ceil(v));
}

}  // namespace

// The smaller ratio wins, so both sides fit: a 1920 x 1080 screen gives min(1.589, 1.459). The
// body calls grid(), which needs `deviceRatio_` and `scale_` already set.
FullScreenPicture::FullScreenPicture(QSize screen, double deviceRatio)
    : screen_(screen),
      deviceRatio_(deviceRatio),
      scale_(std::min(static_cast<double>(screen.width()) / kPicture.width(),
                      static_cast<double>(screen.height()) / kPicture.height())) {
  // Centred in device pixels, where the picture's size is counted.
  const QRect drawn = grid().rect(kPicture);
  // An odd remainder goes to the right or bottom: at device ratio 1 that screen leaves 1920 - 1763
  // = 157, so 78 on the left and 79 on the right.
  origin_ = {down((screen.width() * deviceRatio - drawn.width()) / 2),
             down((screen.height() * deviceRatio - drawn.height()) / 2)};
}

QRect FullScreenPicture::devicePicture() const {
  return grid().rect(kPicture).translated(origin_);
}

std::optional<QPoint> FullScreenPicture::toGame(QPointF window) const {
  const DeviceGrid g = grid();
  // The device grid counts from the picture's corner; a position there is its device pixel
  // divided by the grid's ratio.
  const auto along = [&](double position, int origin) {
    // Divided by the grid's ratio because logicalAt multiplies by it again.
    return g.logicalAt((position * deviceRatio_ - origin) / g.ratio());
  };
  const QPoint game(along(window.x(), origin_.x()), along(window.y(), origin_.y()));
  // The device pixel itself is tested too, with the grid's own slack against products that land
  // just below a whole number.
  if (!devicePicture().contains(
          QPoint(down(window.x() * deviceRatio_ + 1e-6), down(window.y() * deviceRatio_ + 1e-6))) ||
      !kPicture.contains(game))
    return std::nullopt;
  return game;
}

QRect FullScreenPicture::toGame(const QRect& window) const {
  if (window.isEmpty()) return {};
  const double perGame = scale_;
  const QPointF corner = QPointF(origin_) / deviceRatio_;
  // One game pixel is added on every side, since grid edges are rounded; at the right and bottom
  // it comes from leaving out the usual - 1.
  const QRect game(QPoint(down((window.left() - corner.x()) / perGame) - 1,
                          down((window.top() - corner.y()) / perGame) - 1),
                   QPoint(up((window.right() + 1 - corner.x()) / perGame),
                          up((window.bottom() + 1 - corner.y()) / perGame)));
  return game.intersected(kPicture);
}

QRect FullScreenPicture::toWindow(const QRect& game) const {
  // Without this the margin below would turn an empty rectangle into a real one.
  if (game.isEmpty()) return {};
  const QRect device = grid().rect(game).translated(origin_);
  return QRect(
      QPoint(down(device.left() / deviceRatio_) - 1, down(device.top() / deviceRatio_) - 1),
      QPoint(up((device.right() + 1) / deviceRatio_), up((device.bottom() + 1) / deviceRatio_)));
}

QRect FullScreenPicture::toWindowExactly(const QRect& game) const {
  const QRect device = grid().rect(game).translated(origin_);
  // Edges are rounded, not sizes, so neighbours share theirs: at ratio 2 device edge 101 becomes
  // 51, where one rectangle ends at 50 and the next starts at 51.
  const auto nearest = [this](int v) { return static_cast<int>(std::lround(v / deviceRatio_)); };
  return QRect(QPoint(nearest(device.left()), nearest(device.top())),
               QPoint(nearest(device.left() + device.width()) - 1,
                      nearest(device.top() + device.height()) - 1));
}

}  // namespace ui::qt
