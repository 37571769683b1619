// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CheckBox.h"

namespace ui {

void TCheckBox::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  contentChanged();
}

}  // namespace ui
