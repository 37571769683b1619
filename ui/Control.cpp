// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Control.h"

#include "ui/Form.h"

namespace ui {

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  owner().controlChanged(*this, bounds_);
}

void Control::setBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  const Rect old = bounds_;
  bounds_ = bounds;
  // A hidden element has nothing on screen to repaint; setVisible reports its new place later.
  if (visible_) owner().controlChanged(*this, old);
}

void Control::contentChanged() {
  // Windowed elements report even while hidden, because the backend is told of their state, not of
  // an area.
  if (visible_ || isWindowed()) owner().controlChanged(*this, bounds_);
}

}  // namespace ui
