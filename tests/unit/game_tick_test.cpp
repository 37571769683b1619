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
    backend.timerLog.clear();
    for (int i = 0; i < ticks; ++i) tick(*f.formtimer);
    std::vector<std::string> released;
    for (const std::string& entry : backend.timerLog)
      if (entry.rfind("+Timergegner", 0) == 0) released.push_back(entry.substr(1));
    return released;
  }
  void stopBunnies() {
    for (ui::TTimer* t : f.timers())
      if (t != f.formtimer) {
        t->setEnabled(false);
      }
  }
};

TEST_F(GameTick, FirstTickCountsOneAndWritesBothCounters) {
  clickOn(*f.Label4);
  tick(*f.formtimer);
  EXPECT_EQ(vars.ticks, 1);
  EXPECT_EQ(f.Label18->Caption(), "3/3 Lives");
  EXPECT_EQ(f.Label3->Caption(), "00/100");
}

TEST_F(GameTick, ReleasesTwoBunniesAtTheirSpawnTimesAndMovesEachTimeOn200) {
  clickOn(*f.Label4);
  EXPECT_TRUE(releasesDuring(99).empty());
  EXPECT_EQ(releasesDuring(1), (std::vector<std::string>{"Timergegner1", "Timergegner41"}));
  EXPECT_EQ(vars.spawntime1, 300);
  EXPECT_EQ(vars.spawntime41, 300);
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner2", "Timergegner31"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner11", "Timergegner21"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner3", "Timergegner4"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner1", "Timergegner41"}));
  EXPECT_EQ(vars.ticks, 300);
}

TEST_F(GameTick, ASecondGameGoesOnWithTheScheduleWhereTheFirstLeftIt) {
  clickOn(*f.Label4);
  for (int i = 0; i < 1234; ++i) tick(*f.formtimer);
  stopBunnies();
  f.formtimer->setEnabled(false);  // the game ends on the main menu
  clickOn(*f.Label4);              // hidden: nothing happens
  f.Label4->Show();
  clickOn(*f.Label4);
  EXPECT_EQ(vars.ticks, 1234);
  EXPECT_EQ(releasesDuring(16), (std::vector<std::string>{"Timergegner3", "Timergegner4"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner1", "Timergegner41"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner2", "Timergegner31"}));
  stopBunnies();
  EXPECT_EQ(releasesDuring(50), (std::vector<std::string>{"Timergegner11", "Timergegner21"}));
}

TEST_F(GameTick, AReleaseOfAWalkingBunnyDoesNotRestartItsTimer) {
  clickOn(*f.Label4);
  f.Timergegner1->setEnabled(true);
  backend.timerLog.clear();
  for (int i = 0; i < 100; ++i) tick(*f.formtimer);
  EXPECT_EQ(backend.timerLog, (std::vector<std::string>{"+Timergegner41"}));
}

TEST_F(GameTick, TicksWrapAroundAt32Bits) {
  vars.ticks = std::numeric_limits<std::int32_t>::max();
  f.formtimer->setEnabled(true);
  tick(*f.formtimer);
  EXPECT_EQ(vars.ticks, std::numeric_limits<std::int32_t>::min());
}

TEST_F(GameTick, DoesNotRunWhileItsTimerIsOff) {
  tick(*f.formtimer);
  EXPECT_EQ(vars.ticks, 0);
  EXPECT_EQ(f.Label3->Caption(), "...........");
}

TEST_F(GameTick, FormCreatePutsTheShotsOnTheirLanes) {
  EXPECT_EQ(f.munition1->Top(), 64);
  EXPECT_EQ(f.munition2->Top(), 208);
  EXPECT_EQ(f.munition3->Top(), 352);
  EXPECT_EQ(f.munition4->Top(), 496);
  EXPECT_EQ(vars.spawntime1, 100);
  EXPECT_EQ(vars.spawntime11, 200);
  EXPECT_EQ(vars.spawntime2, 150);
  EXPECT_EQ(vars.spawntime21, 200);
  EXPECT_EQ(vars.spawntime3, 250);
  EXPECT_EQ(vars.spawntime31, 150);
  EXPECT_EQ(vars.spawntime4, 250);
  EXPECT_EQ(vars.spawntime41, 100);
}

}  // namespace
