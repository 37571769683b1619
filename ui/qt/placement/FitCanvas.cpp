// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/FitCanvas.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/qt/placement/DeviceGrid.h"

namespace ui::qt {
namespace {

// A changed game pixel is repainted together with one window pixel more on every side, so that
// no rounding of Qt's scaling can leave a stale pixel at a repainted rectangle's edge.
constexpr int kEdgeReachPx = 1;

// Qt's raster engine hands a copy of about a hundred rows or more to its thread pool, which
// costs more than it saves on two cores: copies go in bands of fewer rows.
constexpr int kBandRows = 64;

int down(double v) {
  return static_cast<int>(std::floor(v));
}
int up(double v) {
  return static_cast<int>(std::ceil(v));
}

}  // namespace

QRect FitCanvas::toWindow(const QRect& game) const {
  if (game.isEmpty()) return {};
  return scaledCovering(game, scale_)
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

// Each device pixel of the window shows the game pixel its position maps to, whichever paint
// draws it: a repainted rectangle meets its surroundings without a seam. The mapping is the
// one a whole frame drawn with one scaling transformation gets from Qt, computed once here,
// so a partial paint shows what a whole one does: Qt itself steps from wherever its clip
// starts, and its rounding then picks the neighbouring column now and then.
std::vector<int> FitCanvas::sourceIndex(int shown, int sourceSize, double deviceScale) {
  const double target = sourceSize * deviceScale;
  const double step = sourceSize / target;
  const auto stepFixed = static_cast<quint32>(65536 * step);
  const auto first = static_cast<quint32>(std::ceil(0.5 * step * 65536) - 1);
  std::vector<int> index(static_cast<std::size_t>(std::max(shown, 0)));
  for (int i = 0; i < shown; ++i)
    index[static_cast<std::size_t>(i)] = std::min(
        static_cast<int>((first + static_cast<quint32>(i) * stepFixed) >> 16), sourceSize - 1);
  return index;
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
  QPainter painter(&window);
  // Device pixels per window pixel, and per game pixel.
  const QTransform toDevice = painter.deviceTransform();
  const double ratio = toDevice.m11();
  painter.scale(scale_, scale_);
  const QTransform gameToDevice = painter.combinedTransform();
  const QSize device(up(window.width() * ratio), up(window.height() * ratio));
  if (shown_.size() != device || shownAcross_ != gameToDevice.m11() ||
      shownDown_ != gameToDevice.m22()) {
    shown_ = QImage(device, QImage::Format_RGB32);
    shownAcross_ = gameToDevice.m11();
    shownDown_ = gameToDevice.m22();
    columns_ = sourceIndex(device.width(), full.width(), shownAcross_);
    rows_ = sourceIndex(device.height(), full.height(), shownDown_);
  }
  // Copied as they are: undo whatever scale the painter applies.
  painter.setWorldTransform(QTransform::fromScale(1.0 / toDevice.m11(), 1.0 / toDevice.m22()));
  for (const QRect& r : region) {
    // Every device pixel the window pixels touch; one more is harmless, since a pixel's
    // value depends on its position alone.
    const QRect part = scaledCovering(r, ratio).intersected(shown_.rect());
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const auto* from =
          reinterpret_cast<const QRgb*>(frame_.constScanLine(rows_[static_cast<std::size_t>(y)]));
      auto* to = reinterpret_cast<QRgb*>(shown_.scanLine(y));
      for (int x = part.left(); x <= part.right(); ++x)
        to[x] = from[columns_[static_cast<std::size_t>(x)]];
    }
    for (int top = part.top(); top <= part.bottom(); top += kBandRows) {
      const QRect band(part.left(), top, part.width(),
                       std::min(kBandRows, part.bottom() + 1 - top));
      painter.drawImage(band.topLeft(), shown_, band);
    }
  }
}

}  // namespace ui::qt
