// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
  void setLine(int i, std::string text);
  void add(std::string text);
  void clear();
  void setLines(std::vector<std::string> lines);

  // The player's typing, as the backend reports it; the backend already shows it.
  void linesEditedByUser(std::vector<std::string> lines) { lines_ = std::move(lines); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace ui
