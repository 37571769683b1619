// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and resume: the timers they stop and start, and what the shots and bunnies do then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameFixture.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;

// Drives the game window with clicks and single timer ticks, then checks which timers were
// switched and where the shots and bunnies stand. The backend logs each switch, so a case can
// compare a whole ordered list rather than the end state alone. Images and timers are often set by
// hand to build a situation, and the pause and play symbols are clicked on top of it. A shot's
// distance from its rest place at 200 decides whether play starts its timer again.
class Pause : public testing_support::GameFixture {
 protected:
  void SetUp() override { clickOn(*f.startLabel); }

  // The timer switches made by one click, as "+name" or "-name" in order.
  std::vector<std::string> switchesOf(ui::Control& symbol) {
    // Clearing first keeps the switches of SetUp and of earlier clicks out of the result.
    backend.timerLog.clear();
    clickOn(symbol);
    return backend.timerLog;
  }

  // A bunny on the field at the given place.
  void walkingAt(ui::TImage& bunny, int left) {
    bunny.Show();
    bunny.setLeft(left);
  }
};

// The order counts, as the logs are compared entry by entry: the first bunnies of lanes 1 to 4,
// then the second ones.
const std::vector<std::string> kBunnyTimers = {"lane1FirstBunnyTimer",  "lane2FirstBunnyTimer",
                                               "lane3FirstBunnyTimer",  "lane4FirstBunnyTimer",
                                               "lane1SecondBunnyTimer", "lane2SecondBunnyTimer",
                                               "lane3SecondBunnyTimer", "lane4SecondBunnyTimer"};

std::vector<std::string> prefixed(const char* sign, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(sign + n);
  return out;
}

TEST_F(Pause, PauseStopsAllThirteenTimersInOrderAndASecondPauseChangesNothing) {
  // With every timer on, each stop shows in the log: 1 game timer, 8 bunny timers and 4 shot
  // timers make 13.
  for (ui::TTimer* t : window.timers()) t->setEnabled(true);
  std::vector<std::string> expected = {"-gameTimer"};
  for (const std::string& s : prefixed("-", kBunnyTimers)) expected.push_back(s);
  for (const char* s : {"-lane1ShotTimer", "-lane2ShotTimer", "-lane3ShotTimer", "-lane4ShotTimer"})
    expected.push_back(s);
  EXPECT_EQ(switchesOf(*f.pauseSymbol), expected);
  EXPECT_TRUE(switchesOf(*f.pauseSymbol).empty());
}

TEST_F(Pause, PlayStartsTheTickEveryBunnyAndOnlyTheShotsInFlight) {
  clickOn(*f.pauseSymbol);
  f.lanes[1].shot->setLeft(480);
  // One pixel past the rest place at 200 already counts as in flight.
  f.lanes[3].shot->setLeft(201);
  std::vector<std::string> expected = {"+gameTimer"};
  for (const std::string& s : prefixed("+", kBunnyTimers)) expected.push_back(s);
  expected.push_back("+lane2ShotTimer");
  expected.push_back("+lane4ShotTimer");
  EXPECT_EQ(switchesOf(*f.playSymbol), expected);
  EXPECT_TRUE(switchesOf(*f.playSymbol).empty());
}

TEST_F(Pause, PlayWithEveryShotAtRestMovesNoShotEvenOneFiredJustBeforeThePause) {
  walkingAt(*f.lanes[0].secondBunny.image, 900);
  clickOn(*f.lanes[0].cannon);  // fired, but paused before its first step
  clickOn(*f.pauseSymbol);
  clickOn(*f.playSymbol);
  for (ui::TTimer* t :
       {f.lanes[0].shotTimer, f.lanes[1].shotTimer, f.lanes[2].shotTimer, f.lanes[3].shotTimer})
    EXPECT_FALSE(t->Enabled()) << t->name();
  // A tick on the stopped timer must leave the shot at 200.
  tick(*f.lanes[0].shotTimer);
  EXPECT_EQ(f.lanes[0].shot->Left(), 200);
}

TEST_F(Pause, AShotHeldMidFlightFliesOnFromWhereItStood) {
  walkingAt(*f.lanes[1].firstBunny.image, 900);
  clickOn(*f.lanes[1].cannon);
  // Three steps of 5 pixels take the shot from 200 to 215.
  for (int i = 0; i < 3; ++i) tick(*f.lanes[1].shotTimer);
  ASSERT_EQ(f.lanes[1].shot->Left(), 215);

  clickOn(*f.pauseSymbol);
  // Ticking every timer during the pause must move nothing, since all are disabled.
  for (ui::TTimer* t : window.timers()) tick(*t);
  EXPECT_EQ(f.lanes[1].shot->Left(), 215);
  EXPECT_EQ(f.lanes[1].firstBunny.image->Left(), 900);

  clickOn(*f.playSymbol);
  tick(*f.lanes[1].shotTimer);
  EXPECT_EQ(f.lanes[1].shot->Left(), 220);
}

TEST_F(Pause, PlayWithoutAPauseSendsInEveryWaitingBunnyFromItsWaitingPlace) {
  f.lanes[2].firstBunny.image->setLeft(904);  // killed earlier, waiting for its release
  walkingAt(*f.lanes[0].firstBunny.image, 700);
  f.lanes[0].firstBunny.timer->setEnabled(true);
  f.lanes[3].shot->setLeft(400);
  f.lanes[3].shotTimer->setEnabled(true);

  clickOn(*f.playSymbol);
  // Only the bunny timers tick, so the shot in lane 4 must still stand at 400 afterwards.
  for (ui::TTimer* t : window.timers())
    if (t->name().ends_with("BunnyTimer")) tick(*t);
  EXPECT_EQ(f.lanes[0].firstBunny.image->Left(), 698);
  EXPECT_EQ(f.lanes[2].firstBunny.image->Left(), 902);
  for (ui::TImage* b : bunnies()) {
    EXPECT_TRUE(b->Visible()) << b->name();
    if (b != f.lanes[0].firstBunny.image && b != f.lanes[2].firstBunny.image) {
      // One step of 2 pixels from the waiting place at 1046, just as 700 became 698 and 904 became
      // 902.
      EXPECT_EQ(b->Left(), 1044) << b->name();
    }
  }
  EXPECT_TRUE(f.lanes[3].shotTimer->Enabled());
  EXPECT_EQ(f.lanes[3].shot->Left(), 400);
}

TEST_F(Pause, ACannonFiredDuringThePauseShootsWhileEverythingElseStandsStill) {
  backend.playOnClock(window);
  walkingAt(*f.lanes[3].firstBunny.image, 800);
  f.lanes[3].firstBunny.timer->setEnabled(true);
  clickOn(*f.pauseSymbol);
  clickOn(*f.lanes[3].cannon);
  EXPECT_EQ(f.defender->Top(), 472);
  ASSERT_TRUE(f.lanes[3].shotTimer->Enabled());

  // The limit of 200 steps makes a shot that never stops fail the checks below instead of hanging
  // the test.
  for (int step = 0; step < 200 && f.lanes[3].shotTimer->Enabled(); ++step) backend.step();
  EXPECT_EQ(vars.kills, 1);
  EXPECT_EQ(f.lanes[3].firstBunny.image->Left(), 904);
  EXPECT_EQ(f.lanes[3].shot->Left(), 200);
  // The shot flew and killed, yet no game tick was counted, because the cannon woke its own shot
  // timer only.
  EXPECT_EQ(vars.ticks, 0);
  EXPECT_FALSE(f.gameTimer->Enabled());
  EXPECT_FALSE(f.lanes[3].firstBunny.timer->Enabled());
}

}  // namespace
