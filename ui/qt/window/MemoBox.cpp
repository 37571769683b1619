// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/MemoBox.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "ui/Memo.h"
#include "ui/Windows1252.h"

namespace ui::qt {
namespace {

void appendGameText(QString& out, const std::string& text) {
  const qsizetype at = out.size();
  out.resize(at + static_cast<qsizetype>(text.size()));
  QChar* to = out.data() + at;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    *to++ = QChar(byte < 0x80 ? char16_t{byte} : utf16FromWindows1252(c));
  }
}

std::string toGameText(QStringView text) {
  return windows1252FromUtf8(text.toUtf8().toStdString());
}

// For the board benchmark, which cannot see inside the program: with
// CARROTS_REPORT_FIRST_FRAME set, every paint of a box that shows lines writes the monotonic
// clock in ns and how many edits the player has typed so far.
void reportPaint(long typedEdits) {
  static const bool wanted = std::getenv("CARROTS_REPORT_FIRST_FRAME") != nullptr;
  if (!wanted) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("memo-frame-ns %lld %ld\n",
              static_cast<long long>(std::chrono::nanoseconds(now).count()), typedEdits);
  std::fflush(stdout);
}

}  // namespace

MemoBox::MemoBox(TMemo& memo, QWidget* parent) : QPlainTextEdit(parent), memo_(memo) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int /*removed*/, int added) {
            if (!filling_) takeTyping(position, added);
          });
  showLines();
}

void MemoBox::sync() {
  if (memo_.revision() == shownRevision_) return;
  if (memo_.Visible() || memo_.lines().empty()) showLines();
}

void MemoBox::showLines() {
  shownRevision_ = memo_.revision();
  const std::vector<std::string>& lines = memo_.lines();
  filling_ = true;
  clear();
  // No undo of the program's own filling, and no layout or signal per block while it runs.
  document()->setUndoRedoEnabled(false);
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  QString block;
  linesInBlock_.assign(1, 0);
  for (std::size_t first = 0; first < lines.size(); first += kLinesPerBlock) {
    const std::size_t end = std::min(lines.size(), first + kLinesPerBlock);
    block.clear();
    for (std::size_t i = first; i < end; ++i) {
      if (i != first) block.append(QChar::LineSeparator);
      appendGameText(block, lines[i]);
    }
    if (first != 0) {
      cursor.insertBlock();
      linesInBlock_.push_back(0);
    }
    cursor.insertText(block);
    linesInBlock_.back() = static_cast<int>(end - first);
  }
  cursor.endEditBlock();
  document()->setUndoRedoEnabled(true);
  setTextCursor(QTextCursor(document()));
  filling_ = false;
}

void MemoBox::takeTyping(int position, int added) {
  QTextDocument* doc = document();
  const int lastPosition = doc->characterCount() - 1;
  QTextBlock first = doc->findBlock(std::clamp(position, 0, lastPosition));
  QTextBlock last = doc->findBlock(std::clamp(position + added, 0, lastPosition));
  // Blocks before the change and after it are as they were; only their numbers may differ.
  int firstBlock = first.blockNumber();
  const int blocksAfter = doc->blockCount() - 1 - last.blockNumber();
  int oldLastBlock = static_cast<int>(linesInBlock_.size()) - 1 - blocksAfter;
  // A change this box cannot follow, or a memo that no longer matches the blocks: every
  // block is read again.
  if (firstBlock > oldLastBlock ||
      std::accumulate(linesInBlock_.begin(), linesInBlock_.end(), 0) != memo_.count()) {
    first = doc->firstBlock();
    last = doc->lastBlock();
    firstBlock = 0;
    oldLastBlock = 0;
    linesInBlock_.assign(1, memo_.count());  // the whole memo, as if one block
  }
  const auto firstOld = linesInBlock_.begin() + firstBlock;
  const auto endOld = linesInBlock_.begin() + oldLastBlock + 1;
  const int firstLine = std::accumulate(linesInBlock_.begin(), firstOld, 0);
  const int oldLines = std::accumulate(firstOld, endOld, 0);

  std::vector<std::string> lines;
  std::vector<int> counts;
  for (QTextBlock block = first;; block = block.next()) {
    const QString text = block.text();
    int count = 0;
    for (const QStringView line : QStringView(text).tokenize(QChar(QChar::LineSeparator))) {
      lines.push_back(toGameText(line));
      ++count;
    }
    counts.push_back(count);
    if (block == last) break;
  }
  const auto at = linesInBlock_.erase(firstOld, endOld);
  linesInBlock_.insert(at, counts.begin(), counts.end());
  ++typedEdits_;
  memo_.linesEditedByUser(firstLine, oldLines, std::move(lines));
}

void MemoBox::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (!memo_.lines().empty()) reportPaint(typedEdits_);
}

}  // namespace ui::qt
