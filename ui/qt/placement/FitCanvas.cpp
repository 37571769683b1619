// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/FitCanvas.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace ui::qt {
namespace {

// A changed game pixel is repainted together with one window pixel more on every side, so that
// no rounding of Qt's scaling can leave a stale pixel at a repainted rectangle's edge.
constexpr int kEdgeReachPx = 1;

int down(double v) {
  return static_cast<int>(std::floor(v));
}
int up(double v) {
  return static_cast<int>(std::ceil(v));
}

}  // namespace

QRect FitCanvas::toWindow(const QRect& game) const {
  if (game.isEmpty()) return {};
  return QRect(QPoint(down(game.left() * scale_), down(game.top() * scale_)),
               QPoint(up((game.right() + 1) * scale_) - 1, up((game.bottom() + 1) * scale_) - 1))
      .adjusted(-kEdgeReachPx, -kEdgeReachPx, kEdgeReachPx, kEdgeReachPx);
}

QRect FitCanvas::toGame(const QRect& window) const {
  if (window.isEmpty()) return {};
  return QRect(
             QPoint(down(window.left() / scale_), down(window.top() / scale_)),
             QPoint(up((window.right() + 1) / scale_) - 1, up((window.bottom() + 1) / scale_) - 1))
      .adjusted(-kEdgeReachPx, -kEdgeReachPx, kEdgeReachPx, kEdgeReachPx);
}

QRegion FitCanvas::toWindow(const QRegion& game) const {
  QRegion window;
  for (const QRect& r : game) window += toWindow(r);
  return window;
}

QRect FitCanvas::toWindowExactly(const QRect& game) const {
  const auto nearest = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  return QRect(
      QPoint(nearest(game.left()), nearest(game.top())),
      QPoint(nearest(game.left() + game.width()) - 1, nearest(game.top() + game.height()) - 1));
}

// A mouse position names a window pixel; its centre says which game pixel it shows.
QPoint FitCanvas::toGame(QPointF window) const {
  return {down((window.x() + 0.5) / scale_), down((window.y() + 0.5) / scale_)};
}

QSize FitCanvas::toWindow(QSize game) const {
  return {static_cast<int>(std::lround(game.width() * scale_)),
          static_cast<int>(std::lround(game.height() * scale_))};
}

void FitCanvas::paint(QWidget& window, const QRegion& region,
                      const std::function<void(QPainter&, const QRect&)>& paintGame) {
  const QSize full(up(window.width() / scale_), up(window.height() / scale_));
  if (frame_.size() != full) frame_ = QImage(full, QImage::Format_RGB32);
  {
    QPainter game(&frame_);
    for (const QRect& r : region) {
      const QRect needed = toGame(r).intersected(frame_.rect());
      game.setClipRect(needed);
      paintGame(game, needed);
    }
  }
  // The whole frame under one transformation, cut to the region: every window pixel is
  // taken the same way whichever paint draws it, so repainted parts meet without seams.
  // Each window pixel shows the game pixel at its centre: smooth scaling looked a little
  // softer but about doubled the CPU time of painting a bunny's step.
  QPainter painter(&window);
  painter.setClipRegion(region);
  painter.scale(scale_, scale_);
  painter.drawImage(0, 0, frame_);
}

}  // namespace ui::qt
