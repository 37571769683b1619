// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {
namespace {

// Below this the game is too small to play; a desktop that small gets it cut off instead.
constexpr double kSmallestScale = 0.25;
// The scale is rounded down to this step, so that the outer window never grows past the
// available area by a rounding and Qt is handed a short number.
constexpr double kScaleStep = 1e-4;

QSize frameSize(const QMargins& frame) {
  return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// The outer window in device pixels when what lies inside the frame is drawn at `scale`.
QSize outerDeviceSize(const QRect& designed, const Desktop& desktop, double scale) {
  const QSize frame = frameSize(desktop.frame);
  const auto side = [&](int designedPx, int framePx) {
    return static_cast<int>(std::ceil((designedPx * desktop.ratio - framePx) * scale)) + framePx;
  };
  return {side(designed.width(), frame.width()), side(designed.height(), frame.height())};
}

}  // namespace

QPoint placeFrame(const QRect& designed, const Desktop& desktop, double scale) {
  const QPoint origin = desktop.monitor.topLeft();
  const QPointF fromOrigin = QPointF(designed.topLeft() - origin) * desktop.ratio;
  const QPoint corner = origin + fromOrigin.toPoint();
  const QSize outer = outerDeviceSize(designed, desktop, scale);
  const QRect& area = desktop.available;
  // The left and top edges win where the window is wider or taller than the area.
  return {std::max(area.left(), std::min(corner.x(), area.left() + area.width() - outer.width())),
          std::max(area.top(), std::min(corner.y(), area.top() + area.height() - outer.height()))};
}

WindowFit fitWindow(const QRect& designed, const Desktop& desktop) {
  const QSize outer = outerDeviceSize(designed, desktop, 1.0);
  const QSize area = desktop.available.size();
  double scale = 1.0;
  if (outer.width() > area.width() || outer.height() > area.height()) {
    const QSize frame = frameSize(desktop.frame);
    const auto sideScale = [&](int designedPx, int framePx, int areaPx) {
      return (areaPx - framePx) / (designedPx * desktop.ratio - framePx);
    };
    scale = std::min({1.0, sideScale(designed.width(), frame.width(), area.width()),
                      sideScale(designed.height(), frame.height(), area.height())});
    scale = std::max(kSmallestScale, std::floor(scale / kScaleStep) * kScaleStep);
  }
  return {scale, placeFrame(designed, desktop, scale)};
}

QSize clientSize(const QRect& designed, const Desktop& desktop) {
  const QSize frame = frameSize(desktop.frame);
  return {designed.width() - static_cast<int>(std::lround(frame.width() / desktop.ratio)),
          designed.height() - static_cast<int>(std::lround(frame.height() / desktop.ratio))};
}

}  // namespace ui::qt
