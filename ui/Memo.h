// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

// A multi-line text box with a window of its own. The game clears and fills its list of
// lines; the player may type into it.
class TMemo : public Control {
 public:
  TMemo(Form& owner, std::string name, Rect bounds, bool visible)
      : Control(owner, std::move(name), Kind::Memo, bounds, visible) {}

  const std::vector<std::string>& lines() const { return lines_; }
  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& line(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
  void clear();
  void setLines(std::vector<std::string> lines);

  // Counts the program's changes to the lines, so that a backend shows them again only when
  // they changed. The player's typing does not count: the backend already shows it.
  std::uint64_t revision() const { return revision_; }

  // The player's typing, as the backend reports it: the `count` lines from `first` on became
  // `replacement`. A board holds up to millions of lines, and a key touches one or two.
  void linesEditedByUser(int first, int count, std::vector<std::string> replacement);

 private:
  void changedByProgram();

  std::vector<std::string> lines_;
  std::uint64_t revision_ = 0;
};

}  // namespace ui
