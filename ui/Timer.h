// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Component.h"

namespace ui {

// Calls its handler about every Interval ms while enabled. Enabling an enabled timer, or
// disabling a disabled one, changes nothing: a running period is never restarted.
class TTimer : public Component {
 public:
  TTimer(Form& owner, std::string name, int interval)
      : Component(owner, std::move(name)), interval_(interval) {}

  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  void setOnTimer(Handler handler) { onTimer_ = std::move(handler); }
  const Handler& onTimer() const { return onTimer_; }

 private:
  int interval_;
  bool enabled_ = false;
  Handler onTimer_;
};

}  // namespace ui
