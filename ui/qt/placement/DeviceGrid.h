// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace ui::qt {

// Where the window's own pixels fall among the device's pixels at a display scale. At 150 %
// a 161 pixel wide bunny is 241.5 device pixels: every edge is rounded half up here, the same
// way Qt rounds a repaint's clip, and drawing, clipping and mouse clicks all go through this
// one rule, so a device pixel belongs to exactly the element that is drawn on it.
// The pixels of a grid `scale` times finer (or coarser) that a rectangle touches at all: its
// start rounded down, its end rounded up, so that nothing of it is left out.
QRect scaledCovering(const QRect& rect, double scale);

class DeviceGrid {
 public:
  explicit DeviceGrid(double ratio) : ratio_(ratio) {}

  double ratio() const { return ratio_; }
  // The device position of the edge before window pixel `logical`.
  int edge(int logical) const;
  // The device pixels that a rectangle of window pixels covers.
  QRect rect(const QRect& logical) const;
  // The window pixel whose device pixels hold a mouse position given in window units (Qt
  // divides the device position by the ratio).
  int logicalAt(double position) const;
  // The device size a picture of `logical` size is prepared at: enough to cover its
  // rectangle wherever its edges round.
  QSize coveringSize(const QSize& logical) const;

 private:
  double ratio_;
};

}  // namespace ui::qt
