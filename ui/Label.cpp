// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Label.h"

#include "ui/Backend.h"
#include "ui/Form.h"

namespace ui {

TLabel::TLabel(Form& owner, std::string name, Rect bounds, bool visible, std::string caption,
               Font font)
    : Control(owner, std::move(name), Kind::Label, bounds, visible),
      caption_(std::move(caption)),
      font_(std::move(font)) {
  autoSize();
}

void TLabel::autoSize() {
  const Size extent = owner().backend().textExtent(font_, caption_);
  setBounds({Left(), Top(), extent.width, extent.height});
}

// The game tick writes both counters' captions every 10 ms, mostly unchanged: an unchanged
// caption neither measures its text again nor repaints the label.
void TLabel::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  contentChanged();
  autoSize();
}

void TLabel::setFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  contentChanged();
  autoSize();
}

}  // namespace ui
