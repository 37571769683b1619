// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo's text box on the real backend: a large board keeps many lines in one text block,
// and neither the player nor the program may be able to tell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <string>
#include <vector>

#include "tests/qt/QtFixture.h"
#include "tests/support/SmallWindow.h"
#include "ui/Memo.h"
#include "ui/Windows1252.h"
#include "ui/qt/window/MemoBox.h"

namespace {

using qt_testing::settle;
using qt_testing::sharedBackend;
using ui::qt::MemoBox;

// The Qt environment is set up once for the whole program, by window_test.cpp.

constexpr int kBlock = MemoBox::kLinesPerBlock;

// Board lines of different lengths, some wider than the box, one with a character above 127.
std::vector<std::string> boardLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line = "N" + std::to_string(i % 7) + "   ";
    if (i % 5 == 0) line += "J\xF6rg";
    line += "         -         " + std::to_string(i * 37) + "         -        ";
    line += std::to_string(300 - i % 300);
    lines.push_back(line);
  }
  return lines;
}

// What the box shows, as the memo's lines: the old rule, one line per line of plain text.
std::vector<std::string> shownLines(const QPlainTextEdit& box) {
  std::vector<std::string> lines;
  for (const QString& line : box.toPlainText().split(QLatin1Char('\n')))
    lines.push_back(ui::windows1252FromUtf8(line.toUtf8().toStdString()));
  return lines;
}

void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &up);
}

// A window with the board's text box alone, of the board's size.
class BoardBox : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(700, 500)};
  ui::TMemo& memo = form.add<ui::TMemo>("memo", ui::Rect{20, 20, 193, 201}, false);
  MemoBox* box = nullptr;

  void SetUp() override {
    sharedBackend().attach(form);
    sharedBackend().show();
    box = sharedBackend().window()->findChild<MemoBox*>();
    ASSERT_NE(box, nullptr);
  }
  void TearDown() override { sharedBackend().detach(); }

  void showBoard(int lines) {
    memo.setLines(boardLines(lines));
    memo.Show();
    settle();
  }
  // Puts the cursor at the start of a memo line.
  void moveToLine(int line) {
    QTextCursor cursor(box->document());
    cursor.setPosition(0);
    for (int i = 0; i < line; ++i)
      cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor,
                          static_cast<int>(memo.line(i).size()) + 1);
    box->setTextCursor(cursor);
  }
};

TEST_F(BoardBox, ShowsEveryLineAsOneBlockPerLineWould) {
  showBoard(3 * kBlock + 5);
  EXPECT_EQ(shownLines(*box), memo.lines());
  EXPECT_LT(box->document()->blockCount(), memo.count());

  // The same lines, one text block each, in a box of the same size and looks.
  QPlainTextEdit plain(sharedBackend().window());
  plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  plain.setPalette(box->palette());
  plain.setAutoFillBackground(true);
  plain.setGeometry(box->geometry().translated(250, 0));
  plain.setPlainText(box->toPlainText());
  plain.show();
  settle();
  box->clearFocus();  // no blinking cursor in one box only
  settle();
  EXPECT_EQ(box->grab().toImage(), plain.grab().toImage());

  // Scrolled so that a block's last lines and the next block's first lines show.
  moveToLine(kBlock + 3);
  QTextCursor plainCursor(plain.document()->findBlockByNumber(kBlock + 3));
  plain.setTextCursor(plainCursor);
  box->clearFocus();
  settle();
  // Qt scrolls by whole lines inside a block and places them one pixel lower than it places
  // a block's first line: the same text, wrapped the same, at most that pixel apart.
  const QImage boxShows = box->grab().toImage();
  const QImage plainShows = plain.grab().toImage();
  const QRect inside(2, 2, boxShows.width() - 4, boxShows.height() - 6);
  EXPECT_TRUE(boxShows.copy(inside) == plainShows.copy(inside) ||
              boxShows.copy(inside.translated(0, 1)) == plainShows.copy(inside));
}

TEST_F(BoardBox, TypingChangesExactlyTheLinesItTouches) {
  struct Case {
    const char* what;
    int line;  // where the cursor starts
    void (*keys)(QWidget*);
  };
  const Case cases[] = {
      {"a letter in the first line", 0, [](QWidget* w) { press(w, Qt::Key_A, {}, "a"); }},
      {"a new line in a block's last line", kBlock - 1,
       [](QWidget* w) {
         press(w, Qt::Key_Right);
         press(w, Qt::Key_Return, {}, "\r");
       }},
      {"joining the first line of a block to the line above", kBlock,
       [](QWidget* w) { press(w, Qt::Key_Backspace, {}, "\b"); }},
      {"joining two lines inside a block", 6,
       [](QWidget* w) { press(w, Qt::Key_Backspace, {}, "\b"); }},
      {"a line break typed with shift", 2 * kBlock + 3,
       [](QWidget* w) { press(w, Qt::Key_Return, Qt::ShiftModifier, "\r"); }},
      {"a selection over three blocks replaced by a letter", kBlock - 2,
       [](QWidget* w) {
         for (int i = 0; i < 4 * kBlock; ++i) press(w, Qt::Key_Down, Qt::ShiftModifier);
         press(w, Qt::Key_Z, {}, "z");
       }},
      {"everything deleted", 0,
       [](QWidget* w) {
         press(w, Qt::Key_A, Qt::ControlModifier);
         press(w, Qt::Key_Delete);
       }},
      {"everything replaced by a letter", 0,
       [](QWidget* w) {
         press(w, Qt::Key_A, Qt::ControlModifier);
         press(w, Qt::Key_Q, {}, "q");
       }},
  };
  for (const Case& c : cases) {
    showBoard(3 * kBlock + 5);
    const std::uint64_t revision = memo.revision();
    moveToLine(c.line);
    c.keys(box);
    EXPECT_NE(shownLines(*box), boardLines(3 * kBlock + 5)) << c.what << ": nothing was typed";
    EXPECT_EQ(memo.lines(), shownLines(*box)) << c.what;
    EXPECT_EQ(memo.revision(), revision) << c.what << ": typing counted as the program's";
    // Typing on, after the first edit, is followed as well.
    press(box, Qt::Key_Return, {}, "\r");
    press(box, Qt::Key_B, {}, "b");
    EXPECT_EQ(memo.lines(), shownLines(*box)) << c.what << ", then more";
    memo.clear();
  }
}

TEST_F(BoardBox, AnEmptiedBoardTakesTypingAsItsFirstLine) {
  showBoard(2 * kBlock);
  memo.clear();
  EXPECT_EQ(box->toPlainText(), "");
  EXPECT_TRUE(memo.lines().empty());
  press(box, Qt::Key_H, {}, "h");
  EXPECT_EQ(memo.lines(), std::vector<std::string>{"h"});
  press(box, Qt::Key_Backspace, {}, "\b");
  EXPECT_EQ(memo.lines(), std::vector<std::string>{""});
}

TEST_F(BoardBox, AHiddenBoxTakesNewLinesWhenShownAndKeepsTypedOnesOtherwise) {
  showBoard(10);
  moveToLine(3);
  press(box, Qt::Key_X, {}, "x");
  const std::vector<std::string> typed = memo.lines();
  memo.Hide();
  memo.Show();  // as GO! with NO does: the typed lines stay
  EXPECT_EQ(memo.lines(), typed);
  EXPECT_EQ(shownLines(*box), typed);

  memo.Hide();
  memo.setLines(boardLines(kBlock + 1));
  memo.Show();
  EXPECT_EQ(shownLines(*box), boardLines(kBlock + 1));
}

}  // namespace
