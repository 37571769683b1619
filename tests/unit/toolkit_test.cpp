// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit layer's own rules: click routing, timers, the dispatch point, the title.
#include <gtest/gtest.h>

#include <clocale>

#include "tests/support/ScriptedBackend.h"
#include "tests/support/SmallWindow.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/Errors.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Timer.h"

namespace {

using testing_support::click;
using testing_support::doubleClick;
using testing_support::ScriptedBackend;

// A small window: a background, two overlapping pictures and a memo above them all.
class SmallWindow : public ::testing::Test {
 protected:
  // Members are built in the order written, and the later ones need the earlier: backend must
  // exist before app, app before form, and form before the elements added to it.
  ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(400, 300)};
  // Elements added later lie above earlier pictures. lower spans 50 to 150 and upper 100 to 200 in
  // both directions, so (120, 120) lies in both, (60, 60) in lower but not upper, and (10, 10) in
  // background alone.
  ui::TImage& background =
      form.add<ui::TImage>("background", ui::Rect{0, 0, 400, 300}, true, "bg", false);
  ui::TImage& lower = form.add<ui::TImage>("lower", ui::Rect{50, 50, 100, 100}, true, "p", true);
  ui::TImage& upper = form.add<ui::TImage>("upper", ui::Rect{100, 100, 100, 100}, true, "p", true);
  ui::TMemo& memo = form.add<ui::TMemo>("memo", ui::Rect{300, 0, 50, 50}, true);
  ui::TCheckBox& box = form.add<ui::TCheckBox>("box", ui::Rect{300, 200, 50, 20}, true, "YES");
  ui::TTimer& timer = form.add<ui::TTimer>("timer", 10);
  std::vector<std::string> clicked;

  void SetUp() override {
    // Each control notes its own name, so clicked tells which ones took a click and in which
    // order. A test that sets its own handler on upper replaces this one there.
    for (ui::Control* c : form.controls())
      c->setOnClick([this, c] { clicked.push_back(c->name()); });
  }
};

TEST_F(SmallWindow, TheLaterElementTakesAClickWhereTwoOverlap) {
  click(form, 120, 120);
  click(form, 60, 60);
  click(form, 10, 10);
  EXPECT_EQ(clicked, (std::vector<std::string>{"upper", "lower", "background"}));
}

TEST_F(SmallWindow, AHiddenElementPassesTheClickToTheOneBelow) {
  upper.Hide();
  click(form, 120, 120);
  EXPECT_EQ(clicked, (std::vector<std::string>{"lower"}));
}

TEST_F(SmallWindow, ADisabledPictureTakesNoClick) {
  upper.setEnabled(false);
  click(form, 120, 120);
  EXPECT_EQ(clicked, (std::vector<std::string>{"lower"}));
}

TEST_F(SmallWindow, WindowedElementsLieAboveEveryPicture) {
  memo.setLeft(100);  // now over upper
  EXPECT_EQ(form.elementAt(120, 20), &memo);
  memo.Hide();
  EXPECT_EQ(form.elementAt(120, 20), &background);
}

TEST_F(SmallWindow, AClickRunsOnlyWhenReleasedInsideTheSameElement) {
  // The press settles which element is meant, and the release counts only inside that element's
  // rectangle. In the second attempt (160, 160) is outside lower but inside upper, and neither of
  // them is clicked.
  form.mousePress(120, 120);
  form.mouseRelease(300, 290);  // released outside upper
  form.mousePress(60, 60);
  form.mouseRelease(160, 160);  // released over upper, outside lower
  EXPECT_TRUE(clicked.empty());
  form.mousePress(120, 120);
  form.mouseRelease(199, 199);  // anywhere inside the rectangle counts
  EXPECT_EQ(clicked, (std::vector<std::string>{"upper"}));
}

TEST_F(SmallWindow, ADoubleClickRunsTheHandlerOnce) {
  doubleClick(form, 120, 120);
  EXPECT_EQ(clicked, (std::vector<std::string>{"upper"}));
}

TEST_F(SmallWindow, AClickOnATickBoxTogglesIt) {
  click(form, 310, 210);
  EXPECT_TRUE(box.Checked());
  click(form, 310, 210);
  EXPECT_FALSE(box.Checked());
}

TEST_F(SmallWindow, PaintListHoldsVisibleGraphicElementsMeetingTheAreaInDefinitionOrder) {
  auto names = [&](const ui::Rect& area) {
    std::vector<std::string> n;
    for (const ui::Control* c : form.paintList(area)) n.push_back(c->name());
    return n;
  };
  EXPECT_EQ(names({120, 120, 10, 10}), (std::vector<std::string>{"background", "lower", "upper"}));
  EXPECT_EQ(names({0, 0, 10, 10}), (std::vector<std::string>{"background"}));
  lower.Hide();
  EXPECT_EQ(names({120, 120, 10, 10}), (std::vector<std::string>{"background", "upper"}));
}

TEST_F(SmallWindow, MovingAnElementRepaintsWhereItWasAndWhereItIs) {
  backend.invalidated.clear();
  upper.setLeft(150);
  ASSERT_EQ(backend.invalidated.size(), 1u);
  // One rectangle covers both places: x from 100 to 200 before the move and from 150 to 250 after
  // it give a left edge of 100 and a width of 150.
  EXPECT_EQ(backend.invalidated[0], (ui::Rect{100, 100, 150, 100}));
  backend.invalidated.clear();
  upper.Hide();
  upper.setLeft(10);  // a hidden element repaints nothing when it moves
  EXPECT_EQ(backend.invalidated, (std::vector<ui::Rect>{{150, 100, 100, 100}}));
}

// A tick that arrives while the timer is off is dropped. The backend hears of changes only, so
// switching on twice leaves a single "+timer" entry.
TEST_F(SmallWindow, TimerTicksOnlyWhileEnabledAndEnablingTwiceDoesNotRestart) {
  int ticks = 0;
  timer.setOnTimer([&] { ++ticks; });
  form.fireTimer(timer);
  EXPECT_EQ(ticks, 0);
  timer.setEnabled(true);
  timer.setEnabled(true);
  form.fireTimer(timer);
  timer.setEnabled(false);
  timer.setEnabled(false);
  form.fireTimer(timer);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(backend.timerLog, (std::vector<std::string>{"+timer", "-timer"}));
}

TEST_F(SmallWindow, AnErrorEscapingAHandlerEndsItAndShowsTheDefaultErrorDisplay) {
  int stepsDone = 0;
  upper.setOnClick([&] {
    ++stepsDone;
    throw ui::InOutError(2, "File not found");
  });
  click(form, 120, 120);
  EXPECT_EQ(stepsDone, 1);
  // The click returned normally, so the error was caught between the handler and this test. The
  // display adds a full stop to the text and leaves out the number 2.
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].caption, "carrots");
  EXPECT_EQ(backend.messages[0].text, "File not found.");
  EXPECT_EQ(backend.messages[0].icon, ui::MessageIcon::Error);
}

TEST_F(SmallWindow, AKeyStandsForAClickOnlyOnAShownElementThatTakesClicks) {
  // The element is named directly, without coordinates. So a click on the hidden upper is lost and
  // does not pass to lower, as a mouse click at that place would.
  form.performClick(upper);
  form.performClick(box);  // a tick box is ticked as by a click
  upper.Hide();
  form.performClick(upper);
  lower.setEnabled(false);
  form.performClick(lower);
  EXPECT_EQ(clicked, (std::vector<std::string>{"upper", "box"}));
  EXPECT_TRUE(box.Checked());
}

// The window's key handler hears a key unless a windowed element has the focus or a modal
// box is open; an error escaping it goes to the default error display.
TEST_F(SmallWindow, KeysReachTheWindowOnlyWhileItHasTheFocusAndNoBoxIsOpen) {
  std::vector<ui::Key> heard;
  form.setOnKeyPress([&](ui::Key key) {
    // The key is noted before the throw, so Escape appears in heard although the handler fails on
    // it.
    heard.push_back(key);
    if (key == ui::Key::Escape) throw ui::InOutError(5, "Access denied");
  });
  form.keyPress(ui::keyOf('1'));
  form.keyPress(ui::keyOf('2'), &memo);
  form.keyPress(ui::keyOf('3'), &box);
  // Key 4 arrives while the message box is open and key 5 while the input box is. Both are dropped
  // and not delivered later. The box itself is the first entry in messages, so the error raised by
  // Escape is the second.
  backend.whileNextMessage([&] { form.keyPress(ui::keyOf('4')); });
  app.ShowMessage("open");
  backend.answerInput("x", [&] { form.keyPress(ui::keyOf('5')); });
  app.InputBox("caption", "prompt", "");
  form.keyPress(ui::Key::Escape);
  EXPECT_EQ(heard, (std::vector<ui::Key>{ui::keyOf('1'), ui::Key::Escape}));
  ASSERT_EQ(backend.messages.size(), 2u);
  EXPECT_EQ(backend.messages[1].text, "Access denied.");
  EXPECT_FALSE(app.modalBoxOpen());
}

TEST_F(SmallWindow, OnlyAWindowThatHasBeenActiveHearsThatItWasLeft) {
  int left = 0;
  form.setOnDeactivate([&] { ++left; });
  form.windowDeactivated();
  EXPECT_EQ(left, 0);
  form.windowActivated();
  form.windowDeactivated();
  form.windowDeactivated();  // minimised after losing the focus: told again
  EXPECT_EQ(left, 2);
}

TEST_F(SmallWindow, LabelTakesTheSizeOfItsTextKeepingItsCorner) {
  auto& label = form.add<ui::TLabel>("label", ui::Rect{30, 40, 999, 999}, true, "START",
                                     ui::Font{"Comic Sans MS", 48, {}, {}, false});
  EXPECT_EQ(label.bounds(), (ui::Rect{30, 40, 5 * 24, 67}));
  label.setCaption("REPLAY");
  EXPECT_EQ(label.bounds(), (ui::Rect{30, 40, 6 * 24, 67}));
}

TEST_F(SmallWindow, ALabelRepaintsOnlyWhenItsCaptionChanges) {
  auto& label = form.add<ui::TLabel>("label", ui::Rect{30, 40, 0, 0}, true, "00/100",
                                     ui::Font{"Comic Sans MS", 96, {}, {}, false});
  backend.invalidated.clear();
  label.setCaption("00/100");
  EXPECT_TRUE(backend.invalidated.empty());
  label.setCaption("01/100");
  EXPECT_FALSE(backend.invalidated.empty());
}

// The comparison is by character code: letters and digits come after the full stop and gain one,
// '!' and '-' come before it and do not. An empty text stays empty.
TEST(ErrorDisplay, AppendsAFullStopOnlyAfterACharacterAboveIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"File not found", "File not found."},
      {"I/O error 32", "I/O error 32."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"a-", "a-"},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ui::errorDisplayText(message), shown);
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopInLowerCaseAfterTheFirst) {
  // Both kinds of slash end the folder part, and the name is cut at the first full stop, not the
  // last. The first character keeps its case: CARROTS becomes Carrots, while carrots stays as it
  // is.
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/games/carrots", "carrots"},
      {"build/CARROTS", "Carrots"},
      {"C:\\Games\\Carrots.Game.exe", "Carrots"},
      {"carrots", "carrots"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ui::applicationTitle(path), title);
}

TEST(ApplicationTitle, IsDecodedFromTheSystemsEncodingThenLowered) {
  // The title holds one byte per character, so C3 96 ends up as F6, and a character without such a
  // byte becomes a question mark. The literals are split before BLE and ble because their first
  // letter would otherwise be read as another digit of the hex escape.
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/games/M\xC3\x96HREN", "M\xF6hren"},
      {"M\xC3\xB6hren.bin", "M\xF6hren"},
      {"\xC3\x86"
       "BLE\xC5\xB8",
       "\xC6"
       "ble\xFF"},
      {"SNOW\xE2\x98\x83MAN", "Snow?man"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ui::applicationTitle(path, "UTF-8"), title);

  // The one-argument form asks the system: a UTF-8 locale, and the C locale, which says
  // nothing of file names and has them taken as UTF-8.
  const std::string previous = setlocale(LC_CTYPE, nullptr);
  for (const char* locale : {"C.UTF-8", "C"}) {
    ASSERT_NE(setlocale(LC_CTYPE, locale), nullptr);
    EXPECT_EQ(ui::applicationTitle("/usr/games/M\xC3\x96HREN"), "M\xF6hren") << locale;
  }
  // The locale belongs to the whole process, so it is put back for later tests. previous is a
  // copy, since a further setlocale call may overwrite the string returned earlier.
  setlocale(LC_CTYPE, previous.c_str());
}

TEST(ScriptedBoxes, InputBoxGivesThePresetOnCancelAndRunsWhatHappensWhileItIsOpen) {
  ScriptedBackend backend;
  int ticksWhileOpen = 0;
  backend.answerInput("Tom", [&] { ++ticksWhileOpen; });
  // nullopt stands for Cancel. Answers are used up in the order given, so the first box gets "Tom"
  // and the second falls back to its preset.
  backend.answerInput(std::nullopt);
  EXPECT_EQ(backend.inputBox("Highscore", "Name?", "Anonymous"), "Tom");
  EXPECT_EQ(backend.inputBox("Highscore", "Name?", "Anonymous"), "Anonymous");
  EXPECT_EQ(ticksWhileOpen, 1);
}

TEST(ScriptedClock, MovesOnAtEveryProcessingOfPendingEvents) {
  ScriptedBackend backend;
  backend.clockStep = 5;
  int ran = 0;
  backend.post([&] { ++ran; });
  backend.processMessages();
  backend.processMessages();
  // Two calls at a step of 5 move the clock to 10. The posted function is taken off the queue when
  // it runs, so the second call does not repeat it.
  EXPECT_EQ(backend.tickCount(), 10u);
  EXPECT_EQ(ran, 1);
}

}  // namespace
