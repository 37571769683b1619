// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/DeviceGrid.h"

#include <cmath>

namespace ui::qt {
namespace {

// Mouse positions arrive as device pixel / ratio, and multiplying back may land a hair below
// the whole device pixel they came from; a size times the ratio a hair above a whole one.
constexpr double kPositionSlack = 1e-6;

}  // namespace

int DeviceGrid::edge(int logical) const {
  return static_cast<int>(std::floor(logical * ratio_ + 0.5));
}

QRect scaledCovering(const QRect& rect, double scale) {
  const auto down = [scale](int v) { return static_cast<int>(std::floor(v * scale)); };
  const auto up = [scale](int v) { return static_cast<int>(std::ceil(v * scale)); };
  return QRect(QPoint(down(rect.left()), down(rect.top())),
               QPoint(up(rect.right() + 1) - 1, up(rect.bottom() + 1) - 1));
}

QRect DeviceGrid::rect(const QRect& logical) const {
  const int left = edge(logical.left());
  const int top = edge(logical.top());
  return {left, top, edge(logical.left() + logical.width()) - left,
          edge(logical.top() + logical.height()) - top};
}

int DeviceGrid::logicalAt(double position) const {
  const double device = std::floor(position * ratio_ + kPositionSlack);
  // The last window pixel whose edge lies at or before the device pixel: edge(x) <= device
  // holds exactly while x < (device + 0.5) / ratio.
  return static_cast<int>(std::ceil((device + 0.5) / ratio_)) - 1;
}

QSize DeviceGrid::coveringSize(const QSize& logical) const {
  const auto covering = [this](int length) {
    return static_cast<int>(std::ceil(length * ratio_ - kPositionSlack));
  };
  return {covering(logical.width()), covering(logical.height())};
}

}  // namespace ui::qt
