// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Memo.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace ui {

// Holds the ways the memo's lines change: the program's changes raise revision_ and report new
// content, while the player's typing alters lines_ alone.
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
  // Lines on both sides are overwritten in place, so the lines below move only when the number of
  // lines changes: a count of 3 with two replacements overwrites two and erases the third.
  const auto kept = std::min(static_cast<std::size_t>(count), replacement.size());
  std::move(replacement.begin(), replacement.begin() + static_cast<std::ptrdiff_t>(kept), from);
  if (kept < static_cast<std::size_t>(count))
    lines_.erase(from + static_cast<std::ptrdiff_t>(kept), from + count);
  else
    lines_.insert(from + count,
                  std::make_move_iterator(replacement.begin() + static_cast<std::ptrdiff_t>(kept)),
                  std::make_move_iterator(replacement.end()));
}

}  // namespace ui
