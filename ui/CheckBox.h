// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/Control.h"

namespace ui {

// A tick box with its caption to the right; each click toggles it.
class TCheckBox : public Control {
 public:
  TCheckBox(Form& owner, std::string name, Rect bounds, bool visible, std::string caption)
      : Control(owner, std::move(name), Kind::CheckBox, bounds, visible),
        caption_(std::move(caption)) {}

  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  void setChecked(bool checked);
  void toggle() { setChecked(!checked_); }
  // A tick the backend's own widget has already shown.
  void checkedByUser(bool checked) { checked_ = checked; }

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ui
