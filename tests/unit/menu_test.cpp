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

TEST_F(MainMenu, StartShowsOnlyBackgroundTitleCarrotAndTheThreeLabelsWithEveryTimerOff) {
  EXPECT_EQ(visibleNames(),
            (std::vector<std::string>{"Image1", "Image6", "Label1", "Label4", "Label5"}));
  for (const ui::TTimer* t : f.timers()) EXPECT_FALSE(t->Enabled()) << t->name();
  EXPECT_EQ(f.timers().size(), 13u);
  EXPECT_EQ(vars.lives, 3);
  EXPECT_EQ(vars.ticks, 0);
  EXPECT_EQ(vars.kills, 0);
}

TEST_F(MainMenu, StartSwitchesToThePlayScreenWithZeroKillsAndBunniesAt1046) {
  vars.kills = 57;
  clickOn(*f.Label4);
  EXPECT_EQ(visibleNames(), (std::vector<std::string>{"Image1", "button1", "button2", "button3",
                                                      "button4", "fighter", "Label3", "Label13",
                                                      "Label14", "Label15", "Label16", "Label18"}));
  EXPECT_TRUE(f.formtimer->Enabled());
  EXPECT_EQ(vars.kills, 0);
  for (const ui::TImage* b : bunnies()) {
    EXPECT_EQ(b->Left(), 1046) << b->name();
    EXPECT_FALSE(b->Visible()) << b->name();
  }
  for (const ui::TTimer* t : f.timers())
    if (t != f.formtimer) {
      EXPECT_FALSE(t->Enabled()) << t->name();
    }
}

TEST_F(MainMenu, ContinueKeepsKillsAndOtherwiseSwitchesLikeStart) {
  f.Label17->setCaption("level 2");
  f.Label17->Show();
  vars.kills = 101;
  vars.lives = 2;
  clickOn(*f.Label17);
  EXPECT_EQ(vars.kills, 101);
  EXPECT_EQ(vars.lives, 2);
  EXPECT_FALSE(f.Label17->Visible());
  EXPECT_EQ(f.Label17->Caption(), "level 2");
  EXPECT_TRUE(f.formtimer->Enabled());
  EXPECT_TRUE(f.Label3->Visible());
  for (const ui::TImage* b : bunnies()) EXPECT_EQ(b->Left(), 1046);
}

TEST_F(MainMenu, StartLeavesLivesScheduleHitCountersAndCaptionsAlone) {
  vars.lives = 1;
  vars.ticks = 1234;
  vars.spawntime1 = 1300;
  vars.hits2 = 2;
  f.Label4->setCaption("REPLAY");
  f.Label17->setCaption("Level 3");
  f.Label17->Show();
  clickOn(*f.Label4);
  EXPECT_EQ(vars.lives, 1);
  EXPECT_EQ(vars.ticks, 1234);
  EXPECT_EQ(vars.spawntime1, 1300);
  EXPECT_EQ(vars.hits2, 2);
  EXPECT_EQ(f.Label4->Caption(), "REPLAY");
  EXPECT_EQ(f.Label17->Caption(), "Level 3");
  EXPECT_FALSE(f.Label17->Visible());
}

TEST_F(MainMenu, AHiddenExitLabelTakesNoClick) {
  clickOn(*f.Label4);
  clickOn(*f.Label5);  // hidden now: the click falls through to the background
  EXPECT_FALSE(backend.terminated);
  EXPECT_EQ(vars.kills, 0);
}

TEST_F(MainMenu, ExitEndsTheProgram) {
  clickOn(*f.Label5);
  EXPECT_TRUE(backend.terminated);
}

TEST_F(MainMenu, TheFirstTickRunsOnlyAfterStartWithKillsAlreadyZero) {
  vars.kills = 5;
  clickOn(*f.Label4);
  tick(*f.formtimer);
  EXPECT_EQ(vars.ticks, 1);
  EXPECT_EQ(f.Label3->Caption(), "00/100");
  EXPECT_EQ(f.Label18->Caption(), "3/3 Lives");
}

}  // namespace
