// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <vector>

namespace ui {
class TMemo;
}

namespace ui::qt {

// The memo's window: a text box that shows the memo's lines, wraps them to its width and
// takes the player's typing.
//
// A score board may hold a million lines. A text block costs Qt far more time and memory than
// a line inside one, so the box keeps up to kLinesPerBlock memo lines in each block, parted by
// line separators (U+2028). On screen and in the memo every line is still a line of its own,
// and a key the player types re-reads only the blocks it touched.
class MemoBox : public QPlainTextEdit {
 public:
  static constexpr int kLinesPerBlock = 64;

  MemoBox(TMemo& memo, QWidget* parent);

  // Shows the memo's lines if the program changed them since they were last shown. A hidden
  // box waits until it is shown, unless the memo was emptied: that is cheap and frees memory.
  void sync();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showLines();
  // The document changed at `position`: hands the lines of the blocks it touched to the memo.
  void takeTyping(int position, int added);

  TMemo& memo_;
  std::uint64_t shownRevision_ = 0;
  bool filling_ = false;
  // How many memo lines each text block holds, block by block. The empty memo is one empty
  // block of no lines; any block the player leaves holds at least one, if only an empty one.
  std::vector<int> linesInBlock_{0};
  long typedEdits_ = 0;
};

}  // namespace ui::qt
