// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Control.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Timer.h"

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
  if (visible_) owner().controlChanged(*this, old);
}

void Control::contentChanged() {
  if (visible_ || isWindowed()) owner().controlChanged(*this, bounds_);
}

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

void TMemo::setLine(int i, std::string text) {
  lines_.at(static_cast<std::size_t>(i)) = std::move(text);
  changedByProgram();
}

void TMemo::add(std::string text) {
  lines_.push_back(std::move(text));
  changedByProgram();
}

void TMemo::clear() {
  lines_.clear();
  changedByProgram();
}

void TMemo::setLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  changedByProgram();
}

void TMemo::changedByProgram() {
  ++revision_;
  contentChanged();
}

void TMemo::linesEditedByUser(int first, int count, std::vector<std::string> replacement) {
  if (first < 0 || count < 0 || static_cast<std::size_t>(first) + count > lines_.size())
    throw std::out_of_range("edited lines lie outside the memo");
  const auto from = lines_.begin() + first;
  const auto kept = std::min(static_cast<std::size_t>(count), replacement.size());
  std::move(replacement.begin(), replacement.begin() + static_cast<std::ptrdiff_t>(kept), from);
  if (kept < static_cast<std::size_t>(count))
    lines_.erase(from + static_cast<std::ptrdiff_t>(kept), from + count);
  else
    lines_.insert(from + count,
                  std::make_move_iterator(replacement.begin() + static_cast<std::ptrdiff_t>(kept)),
                  std::make_move_iterator(replacement.end()));
}

void TCheckBox::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  contentChanged();
}

void TTimer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  owner().backend().timerEnabledChanged(*this);
}

}  // namespace ui
