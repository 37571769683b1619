// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bunnies' walk: step width, its figures at the carrots, and each timer's own bunny.
#include <gtest/gtest.h>

#include <limits>

#include "game/Bunnies.h"
#include "tests/support/GameFixture.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;

class Bunnies : public testing_support::GameFixture {
 protected:
  void walk(ui::TTimer& timer, int moves) {
    timer.setEnabled(true);
    for (int i = 0; i < moves; ++i) tick(timer);
  }
};

TEST_F(Bunnies, WalkFiguresAtTheCarrots) {
  struct Case {
    int start, kills, moves, left;
  };
  const Case cases[] = {
      {1046, 0, 506, 34},                         // not yet at the carrots
      {1046, 0, 507, 32},                         // at the carrots
      {1046, 100, 253, 34},                       // level 2 pace ...
      {1046, 100, 254, 30},                       // ... jumps over 32
      {904, 0, 436, 32},                          // a killed bunny re-entering
      {904, 100, 218, 32},  {904, 250, 218, 32},  // level 3 walks at level 2's pace
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " kills " << c.kills << " moves " << c.moves);
    f.gegner1->setLeft(c.start);
    vars.kills = c.kills;
    walk(*f.Timergegner1, c.moves);
    EXPECT_EQ(f.gegner1->Left(), c.left);
    EXPECT_TRUE(f.gegner1->Visible());
  }
}

TEST_F(Bunnies, EachTimerMovesItsOwnBunnyOnly) {
  const std::pair<ui::TTimer*, ui::TImage*> pairs[] = {
      {f.Timergegner1, f.gegner1},   {f.Timergegner11, f.gegner11}, {f.Timergegner2, f.gegner2},
      {f.Timergegner21, f.gegner21}, {f.Timergegner3, f.gegner3},   {f.Timergegner31, f.gegner31},
      {f.Timergegner4, f.gegner4},   {f.Timergegner41, f.gegner41},
  };
  for (const auto& [timer, bunny] : pairs) {
    SCOPED_TRACE(bunny->name());
    for (const auto& [t, b] : pairs) {
      b->setLeft(1046);
      b->Hide();
    }
    walk(*timer, 1);
    timer->setEnabled(false);
    for (const auto& [t, b] : pairs) {
      EXPECT_EQ(b->Left(), b == bunny ? 1044 : 1046) << b->name();
      EXPECT_EQ(b->Visible(), b == bunny) << b->name();
    }
  }
}

TEST_F(Bunnies, StepFollowsKillsAtEveryMove) {
  f.gegner21->setLeft(500);
  vars.kills = 99;
  walk(*f.Timergegner21, 1);
  EXPECT_EQ(f.gegner21->Left(), 498);
  vars.kills = 100;  // a kill elsewhere between two moves
  tick(*f.Timergegner21);
  EXPECT_EQ(f.gegner21->Left(), 494);
  vars.kills = 0;  // a new game
  tick(*f.Timergegner21);
  EXPECT_EQ(f.gegner21->Left(), 492);
}

TEST_F(Bunnies, WalkOnPastTheCarrotsIntoNegativePositions) {
  f.gegner4->setLeft(2);
  walk(*f.Timergegner4, 3);
  EXPECT_EQ(f.gegner4->Left(), -4);
}

TEST_F(Bunnies, PositionWrapsAroundInsteadOfOverflowing) {
  ui::TImage& bunny = *f.gegner3;
  bunny.setLeft(std::numeric_limits<std::int32_t>::min() + 1);
  carrots::MoveBunny(bunny, 0);
  EXPECT_EQ(bunny.Left(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Bunnies, AReleasedBunnyIsNotOnTheFieldUntilItsFirstMove) {
  clickOn(*f.Label4);  // START
  f.Timergegner1->setEnabled(true);
  EXPECT_FALSE(f.gegner1->Visible());
  clickOn(*f.button1);
  EXPECT_FALSE(f.Timershoot1->Enabled());
  tick(*f.Timergegner1);
  clickOn(*f.button1);
  EXPECT_TRUE(f.Timershoot1->Enabled());
}

}  // namespace
