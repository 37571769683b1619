// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Timer.h"

#include "ui/Backend.h"
#include "ui/Form.h"

namespace ui {

void TTimer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  owner().backend().timerEnabledChanged(*this);
}

}  // namespace ui
