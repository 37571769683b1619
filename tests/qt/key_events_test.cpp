// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the real window: key events delivered as the desktop delivers them, to
// whatever has the focus, held keys repeating, and the pause when another window becomes
// the active one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>

#include "app/GameWindow.h"
#include "scores/ScoreFile.h"
#include "tests/qt/QtFixture.h"
#include "tests/support/TempWorkingDir.h"
#include "ui/qt/window/GameKey.h"

namespace {

using qt_testing::runUntil;
using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;

TEST(GameKey, KeypadDigitsAndBothEntersAreGameKeysAndShortcutsAreNot) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ui::Key expected;
  };
  const Case cases[] = {
      {Qt::Key_1, Qt::NoModifier, ui::keyOf('1')},
      {Qt::Key_4, Qt::KeypadModifier, ui::keyOf('4')},
      {Qt::Key_Return, Qt::NoModifier, ui::Key::Enter},
      {Qt::Key_Enter, Qt::KeypadModifier, ui::Key::Enter},
      {Qt::Key_Space, Qt::NoModifier, ui::Key::Space},
      {Qt::Key_Escape, Qt::NoModifier, ui::Key::Escape},
      {Qt::Key_P, Qt::ShiftModifier, ui::keyOf('P')},
      {Qt::Key_N, Qt::ControlModifier, ui::Key::Other},
      {Qt::Key_H, Qt::AltModifier, ui::Key::Other},
      {Qt::Key_F1, Qt::NoModifier, ui::Key::Other},
      {Qt::Key_Ampersand, Qt::NoModifier, ui::Key::Other},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(ui::qt::gameKey(event), c.expected) << QKeySequence(c.key).toString().toStdString();
  }
}

// The game window on the real backend, shown offscreen and active, in an empty folder.
class Keyboard : public ::testing::Test {
 protected:
  testing_support::TempWorkingDir dir;
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<carrots::GameWindow> form;

  void SetUp() override {
    carrots::CreateScoreFile();
    form = std::make_unique<carrots::GameWindow>(app);
    showOnScreen(*form);
    window()->activateWindow();
    ASSERT_TRUE(runUntil([&] { return window()->isActiveWindow(); }));
  }
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
  }

  static QWidget* window() { return sharedBackend().window(); }
  // A key pressed, or its repeat while held, sent to the game window's focus.
  static void press(Qt::Key key, bool repeat = false) {
    QTest::simulateEvent(window()->windowHandle(), true, key, Qt::NoModifier, textOf(key), repeat);
  }
  static void release(Qt::Key key) {
    QTest::simulateEvent(window()->windowHandle(), false, key, Qt::NoModifier, textOf(key), false);
  }
  // What the key types, as the desktop tells it.
  static QString textOf(Qt::Key key) {
    if (key == Qt::Key_Return) return "\r";
    if (key == Qt::Key_Escape) return "\x1b";
    return QString(QChar(key)).toLower();
  }
  // The offscreen platform has no window manager to give the focus back once a box closes.
  static bool activateAgain() {
    window()->activateWindow();
    return runUntil([] { return window()->isActiveWindow(); });
  }
  // Once a modal box of the given kind opens, `act` runs with it.
  template <class Box>
  void whenOpen(std::function<void(Box*)> act) {
    auto* poll = new QTimer(window());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
      if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
        poll->deleteLater();
        poll->stop();
        act(box);
      }
    });
    poll->start(10);
  }
};

TEST_F(Keyboard, AHeldCannonKeyFiresOnce) {
  press(Qt::Key_Return);  // START
  ASSERT_TRUE(form->play().gameTimer->Enabled());
  carrots::Lane& lane = form->play().lanes[1];
  int fired = 0;
  lane.cannon->setOnClick([&, fire = lane.cannon->onClick()] {
    ++fired;
    fire();
  });
  lane.firstBunny.image->Show();
  press(Qt::Key_2);
  for (int i = 0; i < 5; ++i) press(Qt::Key_2, /*repeat=*/true);
  release(Qt::Key_2);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(lane.shotTimer->Enabled());
  EXPECT_EQ(form->play().defender->Top(), 184);
}

TEST_F(Keyboard, SpacePausesARunningGameAndResumesAPausedOne) {
  press(Qt::Key_Return);
  form->play().lanes[0].shot->setLeft(500);  // a shot in flight
  form->play().lanes[0].shotTimer->setEnabled(true);
  press(Qt::Key_Space);
  for (const ui::TTimer* t : form->timers()) EXPECT_FALSE(t->Enabled()) << t->name();
  release(Qt::Key_Space);
  press(Qt::Key_Space);
  EXPECT_TRUE(form->play().gameTimer->Enabled());
  EXPECT_TRUE(form->play().lanes[0].shotTimer->Enabled());
  EXPECT_TRUE(form->play().lanes[3].firstBunny.timer->Enabled());
}

// The failed record's error box closes, and Space runs the level's end again: a second
// prompt, and this time the record.
TEST_F(Keyboard, SpaceRetriesARecordThatFailed) {
  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  press(Qt::Key_Return);
  int prompts = 0;
  whenOpen<QInputDialog>([&](QInputDialog* box) {
    ++prompts;
    box->setTextValue("Ann");
    box->accept();
  });
  whenOpen<QMessageBox>([](QMessageBox* box) { box->accept(); });
  form->play().vars.kills = 100;
  ASSERT_TRUE(runUntil([&] { return prompts == 1 && !QApplication::activeModalWidget(); }));
  ASSERT_FALSE(form->play().gameTimer->Enabled());
  ASSERT_TRUE(form->play().playSymbol->Visible());
  ASSERT_TRUE(activateAgain());

  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  carrots::CreateScoreFile();
  whenOpen<QInputDialog>([&](QInputDialog* box) {
    ++prompts;
    box->setTextValue("Ann");
    box->accept();
  });
  press(Qt::Key_Space);
  ASSERT_TRUE(runUntil([&] { return form->play().continueLabel->Visible(); }));
  EXPECT_EQ(prompts, 2);
  EXPECT_TRUE(dir.read(carrots::kScoreFileName).ends_with(" 100\r\n"));
}

// The Enter that closes the name prompt, held on, repeats into the window and is released
// there; neither continues the game. The next Enter does.
TEST_F(Keyboard, EnterAfterACompletedLevelContinuesButNotTheEnterThatClosedThePrompt) {
  press(Qt::Key_Return);
  whenOpen<QInputDialog>([](QInputDialog* box) {
    QTest::simulateEvent(box->windowHandle(), true, Qt::Key_Return, Qt::NoModifier, "\r", false);
  });
  form->play().vars.kills = 100;
  ASSERT_TRUE(runUntil([&] { return form->play().continueLabel->Visible(); }));
  ASSERT_TRUE(activateAgain());
  press(Qt::Key_Return, /*repeat=*/true);
  release(Qt::Key_Return);
  settle();
  EXPECT_FALSE(form->play().gameTimer->Enabled());
  press(Qt::Key_Return);
  EXPECT_TRUE(form->play().gameTimer->Enabled());
  EXPECT_EQ(form->play().vars.kills, 101);
  EXPECT_FALSE(form->play().continueLabel->Visible());
}

TEST_F(Keyboard, AnotherWindowTakingTheFocusPausesTheGameUntilThePlayerResumesIt) {
  press(Qt::Key_Return);
  form->play().vars.ticks = -100000;  // no bunny comes, so no life is lost and no prompt waits
  QWidget other;
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(runUntil([&] { return !form->play().gameTimer->Enabled(); }));
  for (const ui::TTimer* t : form->timers()) EXPECT_FALSE(t->Enabled()) << t->name();

  ASSERT_TRUE(activateAgain());
  settle();
  EXPECT_FALSE(form->play().gameTimer->Enabled()) << "the game resumed by itself";
  press(Qt::Key_Space);
  EXPECT_TRUE(form->play().gameTimer->Enabled());
}

// The text box takes its keys while it has the focus, and gives them back once hidden; coming
// back to the window does not hand it the focus.
TEST_F(Keyboard, TheBoardsTextBoxTakesItsKeysOnlyWhileItHasTheFocus) {
  auto* text = window()->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  press(Qt::Key_H);
  ASSERT_TRUE(form->backLabel->Visible());
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(runUntil([&] { return !window()->isActiveWindow(); }));
  ASSERT_TRUE(activateAgain());
  EXPECT_FALSE(text->hasFocus());

  text->setFocus();
  press(Qt::Key_Escape);
  press(Qt::Key_1);
  EXPECT_TRUE(form->backLabel->Visible()) << "Escape left the board from the text box";
  EXPECT_EQ(form->boardText->lines(), std::vector<std::string>{"1"});

  const QPoint back(form->backLabel->Left() + 5, form->backLabel->Top() + 5);
  QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, back);
  ASSERT_FALSE(form->backLabel->Visible());
  press(Qt::Key_Return);
  EXPECT_TRUE(form->play().gameTimer->Enabled()) << "the hidden text box took Enter";
}

}  // namespace
