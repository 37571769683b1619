// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/GameView.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {
namespace {

// Mouse positions arrive as device pixel / ratio, and multiplying back may land a hair below
// the whole device pixel they came from; a size times the ratio a hair above a whole one.
constexpr double kPositionSlack = 1e-6;

int down(double v) {
  return static_cast<int>(std::floor(v));
}
int up(double v) {
  return static_cast<int>(std::ceil(v));
}

}  // namespace

GameView GameView::of(const Window& window) {
  if (window.fullScreen) return fullScreen(window.size, window.deviceRatio);
  if (window.fitScale < 1.0) return fitted(window.fitScale, window.deviceRatio);
  return ownSize(window.deviceRatio);
}

GameView GameView::ownSize(double deviceRatio) {
  return {1.0, deviceRatio, {}, false};
}

GameView GameView::fitted(double fitScale, double deviceRatio) {
  return {fitScale, deviceRatio, {}, false};
}

GameView GameView::fullScreen(QSize screen, double deviceRatio) {
  const double scale = std::min(static_cast<double>(screen.width()) / kPicture.width(),
                                static_cast<double>(screen.height()) / kPicture.height());
  // Centred in device pixels, where the picture's size is counted.
  const GameView atCorner(scale, deviceRatio, {}, true);
  const QSize drawn = atCorner.toDevice(kPicture).size();
  return {scale, deviceRatio,
          QPoint(down((screen.width() * deviceRatio - drawn.width()) / 2),
                 down((screen.height() * deviceRatio - drawn.height()) / 2)),
          true};
}

QTransform GameView::gameToDevice() const {
  return QTransform::fromTranslate(origin_.x(), origin_.y()).scale(deviceScale(), deviceScale());
}

// QTransform maps to unrounded device positions; the rounding of each edge half up, shared by
// drawing and clicks, is the view's own.
int GameView::edge(int game, int origin) const {
  return origin + down(game * deviceScale() + 0.5);
}

// The last game pixel whose edge lies at or before the device pixel: edge(x) <= device holds
// exactly while x < (device - origin + 0.5) / scale, where QTransform's inverse would floor and
// take the next pixel at a tie.
int GameView::gameAt(int device, int origin) const {
  return up((device - origin + 0.5) / deviceScale()) - 1;
}

QRect GameView::toDevice(const QRect& game) const {
  const int left = edge(game.left(), origin_.x());
  const int top = edge(game.top(), origin_.y());
  return {left, top, edge(game.left() + game.width(), origin_.x()) - left,
          edge(game.top() + game.height(), origin_.y()) - top};
}

std::optional<QRect> GameView::devicePicture() const {
  if (!fullScreen_) return std::nullopt;
  return toDevice(kPicture);
}

std::optional<QPoint> GameView::toGame(QPointF window) const {
  const QPoint device(down(window.x() * deviceRatio_ + kPositionSlack),
                      down(window.y() * deviceRatio_ + kPositionSlack));
  const QPoint game(gameAt(device.x(), origin_.x()), gameAt(device.y(), origin_.y()));
  if (fullScreen_ && !kPicture.contains(game)) return std::nullopt;
  return game;
}

QRect GameView::toGame(const QRect& window) const {
  if (window.isEmpty()) return {};
  const QRect device = scaledCovering(window, deviceRatio_);
  const QRect game(
      QPoint(gameAt(device.left(), origin_.x()), gameAt(device.top(), origin_.y())),
      QPoint(gameAt(device.right(), origin_.x()), gameAt(device.bottom(), origin_.y())));
  return fullScreen_ ? game.intersected(kPicture) : game;
}

QRect GameView::toWindow(const QRect& game) const {
  const QRect device = toDevice(game);
  if (device.isEmpty()) return {};
  return scaledCovering(device, 1.0 / deviceRatio_);
}

QRect GameView::toWindowExactly(const QRect& game) const {
  const QRect device = toDevice(game);
  const auto nearest = [this](int v) { return static_cast<int>(std::lround(v / deviceRatio_)); };
  return QRect(QPoint(nearest(device.left()), nearest(device.top())),
               QPoint(nearest(device.left() + device.width()) - 1,
                      nearest(device.top() + device.height()) - 1));
}

// QTransform::mapRect(QRectF(rect)).toAlignedRect() covers the same, but where the scaled
// edge lands a hair off a whole pixel it takes one pixel more.
QRect scaledCovering(const QRect& rect, double scale) {
  const auto downScaled = [scale](int v) { return down(v * scale + kPositionSlack); };
  const auto upScaled = [scale](int v) { return up(v * scale - kPositionSlack); };
  return QRect(QPoint(downScaled(rect.left()), downScaled(rect.top())),
               QPoint(upScaled(rect.right() + 1) - 1, upScaled(rect.bottom() + 1) - 1));
}

QSize coveringSize(const QSize& size, double deviceScale) {
  const auto covering = [deviceScale](int length) {
    return up(length * deviceScale - kPositionSlack);
  };
  return {covering(size.width()), covering(size.height())};
}

}  // namespace ui::qt
