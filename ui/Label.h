// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

// One line of text in the label's own font, left-aligned, without background. The label
// always takes the size of its text; Left and Top stay.
class TLabel : public Control {
 public:
  TLabel(Form& owner, std::string name, Rect bounds, bool visible, std::string caption, Font font);

  // Captions are 8-bit text in Windows-1252.
  const std::string& Caption() const { return caption_; }
  const Font& font() const { return font_; }
  void setCaption(const std::string& caption);
  void setFont(const Font& font);

 private:
  // Sizes the label to its text.
  void autoSize();

  std::string caption_;
  Font font_;
};

}  // namespace ui
