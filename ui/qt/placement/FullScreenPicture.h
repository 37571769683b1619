// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

#include "ui/qt/placement/DeviceGrid.h"

namespace ui::qt {

// The game's picture in full screen: drawn as large as the screen holds it whole, centred,
// with a black border on the sides it does not fill. Its game pixels fall on the device's
// pixels through one device grid at the full-screen ratio, shifted to the centre, so that
// drawing, repaints, the child widgets' places and mouse clicks all agree.
class FullScreenPicture {
 public:
  // Everything the game draws, in game pixels.
  static constexpr QRect kPicture{0, 0, 1208, 740};

  // `screen` in window (logical) pixels, `deviceRatio` Qt's device pixels per window pixel.
  FullScreenPicture(QSize screen, double deviceRatio);

  // Window pixels per game pixel.
  double scale() const { return scale_; }
  // Device pixels per game pixel: what pictures and texts are prepared for.
  DeviceGrid grid() const { return DeviceGrid(scale_ * deviceRatio_); }
  // Where the picture's top-left corner lies, in device pixels.
  QPoint deviceOrigin() const { return origin_; }
  // The device pixels the picture covers.
  QRect devicePicture() const;

  // The game pixel shown at a mouse position in window units; none on the border.
  std::optional<QPoint> toGame(QPointF window) const;
  // The game pixels that a rectangle of window pixels shows, within the picture.
  QRect toGame(const QRect& window) const;
  // The window pixels that show a rectangle of game pixels, every one they touch.
  QRect toWindow(const QRect& game) const;
  // A child widget's place: each edge on the window pixel nearest to it.
  QRect toWindowExactly(const QRect& game) const;

  friend bool operator==(const FullScreenPicture& a, const FullScreenPicture& b) {
    return a.screen_ == b.screen_ && a.deviceRatio_ == b.deviceRatio_;
  }

 private:
  QSize screen_;
  double deviceRatio_;
  double scale_;
  QPoint origin_;
};

}  // namespace ui::qt
