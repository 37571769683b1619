// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game tick: counters, the release schedule and its start values.
#include <gtest/gtest.h>

#include <limits>

#include "game/GameTick.h"
#include "tests/support/GameFixture.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;

// The target changes on the round number itself: 99 still counts towards 100, while 100 already
// counts towards 200, and from 200 on there is no number to reach. Any count below 10 gets a "0"
// put before it, the negative one too, which gives "0-3".
TEST(KillsCounter, ShowsTheTargetOfTheLevelThatKillsBelongTo) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "00/100"},    {7, "07/100"},    {9, "09/100"},    {10, "10/100"},
      {99, "99/100"},   {100, "100/200"}, {101, "101/200"}, {199, "199/200"},
      {200, "200/???"}, {201, "201/???"}, {-3, "0-3/100"},
  };
  for (const auto& [kills, text] : cases) EXPECT_EQ(carrots::killsCounterText(kills), text);
}

TEST(LivesCounter, ShowsLivesOutOfAFixedThree) {
  EXPECT_EQ(carrots::livesCounterText(3), "3/3 Lives");
  EXPECT_EQ(carrots::livesCounterText(0), "0/3 Lives");
}

class GameTick : public testing_support::GameFixture {
 protected:
  // Names of the bunny timers that the tick enabled, in the order it enabled them.
  std::vector<std::string> releasesDuring(int ticks) {
    // The log is emptied first, so that only switches made during these ticks are counted. Only
    // the game's timer is ticked here, so the released bunnies do not walk meanwhile.
    backend.timerLog.clear();
    for (int i = 0; i < ticks; ++i) tick(*f.gameTimer);
    std::vector<std::string> released;
    for (const std::string& entry : backend.timerLog)
      if (entry.starts_with("+") && entry.ends_with("BunnyTimer"))
        released.push_back(entry.substr(1));
    return released;
  }
  // A release is seen only as a timer going from off to on. Without this between the rounds, a
  // bunny still running from its last release would leave no entry at its next one.
  void stopBunnies() {
    for (ui::TTimer* t : window.timers())
      if (t != f.gameTimer) {
        t->setEnabled(false);
      }
  }
};

// The click on start counts no tick of its own: the count is 1 only after the tick that follows.
TEST_F(GameTick, FirstTickCountsOneAndWritesBothCounters) {
  clickOn(*f.startLabel);
  tick(*f.gameTimer);
  EXPECT_EQ(vars.ticks, 1);
  EXPECT_EQ(f.livesCounter->Caption(), "3/3 Lives");
  EXPECT_EQ(f.killsCounter->Caption(), "00/100");
}

// The pairs come at ticks 100, 150, 200 and 250. Each release adds 200 to the bunny's time, so the
// first pair is back at 300, after 99 + 1 + 4 * 50 ticks.
TEST_F(GameTick, ReleasesTwoBunniesAtTheirReleaseTimesAndMovesEachTimeOn200) {
  clickOn(*f.startLabel);
  EXPECT_TRUE(releasesDuring(99).empty());
  EXPECT_EQ(releasesDuring(1),
            (std::vector<std::string>{"lane1FirstBunnyTimer", "lane4SecondBunnyTimer"}));
  EXPECT_EQ(f.lanes[0].firstBunny.releaseTime, 300);
  EXPECT_EQ(f.lanes[3].secondBunny.releaseTime, 300);
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane2FirstBunnyTimer", "lane3SecondBunnyTimer"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane1SecondBunnyTimer", "lane2SecondBunnyTimer"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane3FirstBunnyTimer", "lane4FirstBunnyTimer"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane1FirstBunnyTimer", "lane4SecondBunnyTimer"}));
  EXPECT_EQ(vars.ticks, 300);
}

// Neither the tick count nor the release times start again. After 1234 ticks, 16 more lead to
// 1250, which is 250 + 5 * 200 and so the turn of lane 3's and lane 4's first bunnies; 1300, 1350
// and 1400 follow in the usual order.
TEST_F(GameTick, ASecondGameGoesOnWithTheScheduleWhereTheFirstLeftIt) {
  clickOn(*f.startLabel);
  for (int i = 0; i < 1234; ++i) tick(*f.gameTimer);
  stopBunnies();
  f.gameTimer->setEnabled(false);  // the game ends on the main menu
  clickOn(*f.startLabel);          // hidden: nothing happens
  f.startLabel->Show();
  clickOn(*f.startLabel);
  EXPECT_EQ(vars.ticks, 1234);
  EXPECT_EQ(releasesDuring(16),
            (std::vector<std::string>{"lane3FirstBunnyTimer", "lane4FirstBunnyTimer"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane1FirstBunnyTimer", "lane4SecondBunnyTimer"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane2FirstBunnyTimer", "lane3SecondBunnyTimer"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50),
            (std::vector<std::string>{"lane1SecondBunnyTimer", "lane2SecondBunnyTimer"}));
}

TEST_F(GameTick, AReleaseOfAWalkingBunnyDoesNotRestartItsTimer) {
  clickOn(*f.startLabel);
  // Switched on before the log is emptied, so this entry is not taken for a release. Both lane 1's
  // first bunny and lane 4's second are due at tick 100, but only the one that stood still is
  // logged.
  f.lanes[0].firstBunny.timer->setEnabled(true);
  backend.timerLog.clear();
  for (int i = 0; i < 100; ++i) tick(*f.gameTimer);
  EXPECT_EQ(backend.timerLog, (std::vector<std::string>{"+lane4SecondBunnyTimer"}));
}

// One tick past 2,147,483,647 the count goes on at -2,147,483,648.
TEST_F(GameTick, TicksWrapAroundAt32Bits) {
  vars.ticks = std::numeric_limits<std::int32_t>::max();
  // A tick has no effect while the timer is off, so it is enabled here directly, without a start
  // click.
  f.gameTimer->setEnabled(true);
  tick(*f.gameTimer);
  EXPECT_EQ(vars.ticks, std::numeric_limits<std::int32_t>::min());
}

TEST_F(GameTick, DoesNotRunWhileItsTimerIsOff) {
  tick(*f.gameTimer);
  EXPECT_EQ(vars.ticks, 0);
  // The dots are the caption the counter has until a first tick writes it.
  EXPECT_EQ(f.killsCounter->Caption(), "...........");
}

// No click or tick comes before the checks, so the values are those that creating the window
// leaves. Lanes are numbered from 1 in the messages and from 0 in the arrays.
TEST_F(GameTick, WindowCreatedPutsTheShotsOnTheirLanesAndStartsTheReleaseSchedule) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(::testing::Message() << "lane " << n);
    const carrots::Lane& lane = f.lanes[n - 1];
    const testing_support::LaneFacts& facts = testing_support::kLanes[n - 1];
    EXPECT_EQ(lane.shot->Top(), facts.shotTop);
    EXPECT_EQ(lane.firstBunny.releaseTime, facts.firstRelease);
    EXPECT_EQ(lane.secondBunny.releaseTime, facts.secondRelease);
  }
}

}  // namespace
