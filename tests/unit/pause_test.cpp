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

class Pause : public testing_support::GameFixture {
 protected:
  void SetUp() override { clickOn(*f.Label4); }

  // The timer switches made by one click, as "+name" or "-name" in order.
  std::vector<std::string> switchesOf(ui::Control& symbol) {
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

const std::vector<std::string> kBunnyTimers = {"Timergegner1",  "Timergegner2",  "Timergegner3",
                                               "Timergegner4",  "Timergegner11", "Timergegner21",
                                               "Timergegner31", "Timergegner41"};

std::vector<std::string> prefixed(const char* sign, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(sign + n);
  return out;
}

TEST_F(Pause, PauseStopsAllThirteenTimersInOrderAndASecondPauseChangesNothing) {
  for (ui::TTimer* t : f.timers()) t->setEnabled(true);
  std::vector<std::string> expected = {"-formtimer"};
  for (const std::string& s : prefixed("-", kBunnyTimers)) expected.push_back(s);
  for (const char* s : {"-Timershoot1", "-Timershoot2", "-Timershoot3", "-Timershoot4"})
    expected.push_back(s);
  EXPECT_EQ(switchesOf(*f.Label13), expected);
  EXPECT_TRUE(switchesOf(*f.Label13).empty());
}

TEST_F(Pause, PlayStartsTheTickEveryBunnyAndOnlyTheShotsInFlight) {
  clickOn(*f.Label13);
  f.munition2->setLeft(480);
  f.munition4->setLeft(201);
  std::vector<std::string> expected = {"+formtimer"};
  for (const std::string& s : prefixed("+", kBunnyTimers)) expected.push_back(s);
  expected.push_back("+Timershoot2");
  expected.push_back("+Timershoot4");
  EXPECT_EQ(switchesOf(*f.Label15), expected);
  EXPECT_TRUE(switchesOf(*f.Label15).empty());
}

TEST_F(Pause, PlayWithEveryShotAtRestMovesNoShotEvenOneFiredJustBeforeThePause) {
  walkingAt(*f.gegner11, 900);
  clickOn(*f.button1);  // fired, but paused before its first step
  clickOn(*f.Label13);
  clickOn(*f.Label15);
  for (ui::TTimer* t : {f.Timershoot1, f.Timershoot2, f.Timershoot3, f.Timershoot4})
    EXPECT_FALSE(t->Enabled()) << t->name();
  tick(*f.Timershoot1);
  EXPECT_EQ(f.munition1->Left(), 200);
}

TEST_F(Pause, AShotHeldMidFlightFliesOnFromWhereItStood) {
  walkingAt(*f.gegner2, 900);
  clickOn(*f.button2);
  for (int i = 0; i < 3; ++i) tick(*f.Timershoot2);
  ASSERT_EQ(f.munition2->Left(), 215);

  clickOn(*f.Label13);
  for (ui::TTimer* t : f.timers()) tick(*t);
  EXPECT_EQ(f.munition2->Left(), 215);
  EXPECT_EQ(f.gegner2->Left(), 900);

  clickOn(*f.Label15);
  tick(*f.Timershoot2);
  EXPECT_EQ(f.munition2->Left(), 220);
}

TEST_F(Pause, PlayWithoutAPauseSendsInEveryWaitingBunnyFromItsWaitingPlace) {
  f.gegner3->setLeft(904);  // killed earlier, waiting for its release
  walkingAt(*f.gegner1, 700);
  f.Timergegner1->setEnabled(true);
  f.munition4->setLeft(400);
  f.Timershoot4->setEnabled(true);

  clickOn(*f.Label15);
  for (ui::TTimer* t : f.timers())
    if (t->name().rfind("Timergegner", 0) == 0) tick(*t);
  EXPECT_EQ(f.gegner1->Left(), 698);
  EXPECT_EQ(f.gegner3->Left(), 902);
  for (ui::TImage* b : {f.gegner1, f.gegner11, f.gegner2, f.gegner21, f.gegner3, f.gegner31,
                        f.gegner4, f.gegner41}) {
    EXPECT_TRUE(b->Visible()) << b->name();
    if (b != f.gegner1 && b != f.gegner3) {
      EXPECT_EQ(b->Left(), 1044) << b->name();
    }
  }
  EXPECT_TRUE(f.Timershoot4->Enabled());
  EXPECT_EQ(f.munition4->Left(), 400);
}

TEST_F(Pause, ACannonFiredDuringThePauseShootsWhileEverythingElseStandsStill) {
  walkingAt(*f.gegner4, 800);
  f.Timergegner4->setEnabled(true);
  clickOn(*f.Label13);
  clickOn(*f.button4);
  EXPECT_EQ(f.fighter->Top(), 472);
  ASSERT_TRUE(f.Timershoot4->Enabled());

  for (int step = 0; step < 200 && f.Timershoot4->Enabled(); ++step) {
    for (ui::TTimer* t : f.timers()) tick(*t);
  }
  EXPECT_EQ(vars.kills, 1);
  EXPECT_EQ(f.gegner4->Left(), 904);
  EXPECT_EQ(f.munition4->Left(), 200);
  EXPECT_EQ(vars.ticks, 0);
  EXPECT_FALSE(f.formtimer->Enabled());
  EXPECT_FALSE(f.Timergegner4->Enabled());
}

}  // namespace
