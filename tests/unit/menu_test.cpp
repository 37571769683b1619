// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu's screen switches.
#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;

using MainMenu = testing_support::GameFixture;

// Nothing is clicked here, so these are the values the fixture starts every test with. The name
// list is compared in order as well as content.
TEST_F(MainMenu, StartShowsOnlyBackgroundTitleCarrotAndTheThreeLabelsWithEveryTimerOff) {
  EXPECT_EQ(visibleNames(),
            (std::vector<std::string>{"background", "titleCarrot", "highscoresLabel", "startLabel",
                                      "exitLabel"}));
  for (const ui::TTimer* t : window.timers()) EXPECT_FALSE(t->Enabled()) << t->name();
  // The count keeps the loop above from passing on an empty list: one game timer plus a shot timer
  // and two bunny timers in each of four lanes, 1 + 4 * 3 = 13.
  EXPECT_EQ(window.timers().size(), 13u);
  EXPECT_EQ(vars.lives, 3);
  EXPECT_EQ(vars.ticks, 0);
  EXPECT_EQ(vars.kills, 0);
}

TEST_F(MainMenu, StartSwitchesToThePlayScreenWithZeroKillsAndBunniesAt1046) {
  // A count left from an earlier game, so the zero below can only come from the click.
  vars.kills = 57;
  clickOn(*f.startLabel);
  EXPECT_EQ(visibleNames(), (std::vector<std::string>{
                                "background", "lane1Cannon", "lane2Cannon", "lane3Cannon",
                                "lane4Cannon", "defender", "killsCounter", "pauseSymbol",
                                "pauseCaption", "playSymbol", "playCaption", "livesCounter"}));
  EXPECT_TRUE(f.gameTimer->Enabled());
  EXPECT_EQ(vars.kills, 0);
  // Bunnies walk left towards the carrots, so a new round must put them all back, hidden, at the
  // far right.
  for (const ui::TImage* b : bunnies()) {
    EXPECT_EQ(b->Left(), 1046) << b->name();
    EXPECT_FALSE(b->Visible()) << b->name();
  }
  for (const ui::TTimer* t : window.timers())
    if (t != f.gameTimer) {
      EXPECT_FALSE(t->Enabled()) << t->name();
    }
}

TEST_F(MainMenu, ContinueKeepsKillsAndOtherwiseSwitchesLikeStart) {
  // The label starts hidden and a hidden label takes no click, so the test shows it first.
  f.continueLabel->setCaption("level 2");
  f.continueLabel->Show();
  // What completing level 1 at 100 kills leaves behind: the mark plus one.
  vars.kills = 101;
  vars.lives = 2;
  clickOn(*f.continueLabel);
  EXPECT_EQ(vars.kills, 101);
  EXPECT_EQ(vars.lives, 2);
  EXPECT_FALSE(f.continueLabel->Visible());
  EXPECT_EQ(f.continueLabel->Caption(), "level 2");
  EXPECT_TRUE(f.gameTimer->Enabled());
  EXPECT_TRUE(f.killsCounter->Visible());
  for (const ui::TImage* b : bunnies()) EXPECT_EQ(b->Left(), 1046);
}

TEST_F(MainMenu, StartLeavesLivesScheduleHitCountersAndCaptionsAlone) {
  // These values differ from a fresh game's, so a reset by the click would show.
  vars.lives = 1;
  vars.ticks = 1234;
  f.lanes[0].firstBunny.releaseTime = 1300;
  f.lanes[1].hits = 2;
  f.startLabel->setCaption("REPLAY");
  f.continueLabel->setCaption("Level 3");
  f.continueLabel->Show();
  clickOn(*f.startLabel);
  EXPECT_EQ(vars.lives, 1);
  EXPECT_EQ(vars.ticks, 1234);
  EXPECT_EQ(f.lanes[0].firstBunny.releaseTime, 1300);
  EXPECT_EQ(f.lanes[1].hits, 2);
  EXPECT_EQ(f.startLabel->Caption(), "REPLAY");
  // The caption must outlive the hidden label, because a later life loss uses it to choose the
  // continuation.
  EXPECT_EQ(f.continueLabel->Caption(), "Level 3");
  EXPECT_FALSE(f.continueLabel->Visible());
}

TEST_F(MainMenu, AHiddenExitLabelTakesNoClick) {
  clickOn(*f.startLabel);
  clickOn(*f.exitLabel);  // hidden now: the click falls through to the background
  EXPECT_FALSE(backend.terminated);
  EXPECT_EQ(vars.kills, 0);
}

TEST_F(MainMenu, ExitEndsTheProgram) {
  clickOn(*f.exitLabel);
  // The backend only sets a flag, so the test goes on running after the exit click.
  EXPECT_TRUE(backend.terminated);
}

TEST_F(MainMenu, TheFirstTickRunsOnlyAfterStartWithKillsAlreadyZero) {
  vars.kills = 5;
  clickOn(*f.startLabel);
  tick(*f.gameTimer);
  // Exactly one tick has run, so the click itself ran none.
  EXPECT_EQ(vars.ticks, 1);
  EXPECT_EQ(f.killsCounter->Caption(), "00/100");
  EXPECT_EQ(f.livesCounter->Caption(), "3/3 Lives");
}

}  // namespace
