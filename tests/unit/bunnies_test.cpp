// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bunnies' walk: step width, its figures at the carrots, and each timer's own bunny.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "game/Bunnies.h"
#include "tests/support/GameFixture.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;

// Each test moves bunnies through their own timers, so a case covers both the timer's handler and
// the step it takes. A step is 2 to the left below 100 kills and 4 from 100 on.
class Bunnies : public testing_support::GameFixture {
 protected:
  // Ticks the timer by hand, so a walk takes exactly the given number of moves and no real time.
  // The timer stays enabled afterwards, which lets a test add single ticks later.
  void walk(ui::TTimer& timer, int moves) {
    timer.setEnabled(true);
    for (int i = 0; i < moves; ++i) tick(timer);
  }
};

TEST_F(Bunnies, WalkFiguresAtTheCarrots) {
  struct Case {
    int start, kills, moves, left;
  };
  // Each figure is start minus moves times step: 1046 - 507 * 2 = 32 and 1046 - 254 * 4 = 30. The
  // bunny is not stopped or snapped at 32, so at the wider step a walk from 1046 goes from 34
  // straight to 30.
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
    f.lanes[0].firstBunny.image->setLeft(c.start);
    vars.kills = c.kills;
    walk(*f.lanes[0].firstBunny.timer, c.moves);
    EXPECT_EQ(f.lanes[0].firstBunny.image->Left(), c.left);
    EXPECT_TRUE(f.lanes[0].firstBunny.image->Visible());
  }
}

TEST_F(Bunnies, EachTimerMovesItsOwnBunnyOnly) {
  std::vector<std::pair<ui::TTimer*, ui::TImage*>> pairs;
  for (const carrots::Lane& lane : f.lanes)
    for (const carrots::Bunny* b : {&lane.firstBunny, &lane.secondBunny})
      pairs.emplace_back(b->timer, b->image);
  for (const auto& [timer, bunny] : pairs) {
    SCOPED_TRACE(bunny->name());
    // Every bunny is put back and hidden before each timer's turn, since the turn before has moved
    // and shown one of them.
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
  f.lanes[1].secondBunny.image->setLeft(500);
  vars.kills = 99;
  walk(*f.lanes[1].secondBunny.timer, 1);
  EXPECT_EQ(f.lanes[1].secondBunny.image->Left(), 498);
  // The step is worked out from the kills at each move, not fixed when the walk begins: 498 - 4 =
  // 494, then 494 - 2 = 492.
  vars.kills = 100;  // a kill elsewhere between two moves
  tick(*f.lanes[1].secondBunny.timer);
  EXPECT_EQ(f.lanes[1].secondBunny.image->Left(), 494);
  vars.kills = 0;  // a new game
  tick(*f.lanes[1].secondBunny.timer);
  EXPECT_EQ(f.lanes[1].secondBunny.image->Left(), 492);
}

TEST_F(Bunnies, WalkOnPastTheCarrotsIntoNegativePositions) {
  f.lanes[3].firstBunny.image->setLeft(2);
  walk(*f.lanes[3].firstBunny.timer, 3);
  EXPECT_EQ(f.lanes[3].firstBunny.image->Left(), -4);
}

TEST_F(Bunnies, PositionWrapsAroundInsteadOfOverflowing) {
  ui::TImage& bunny = *f.lanes[2].firstBunny.image;
  // One step of 2 from the minimum plus 1 passes the lowest value by one and must come out at the
  // highest. Plain signed subtraction would be undefined behaviour here.
  bunny.setLeft(std::numeric_limits<std::int32_t>::min() + 1);
  carrots::MoveBunny(bunny, 0);
  EXPECT_EQ(bunny.Left(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Bunnies, AReleasedBunnyIsNotOnTheFieldUntilItsFirstMove) {
  clickOn(*f.startLabel);  // START
  f.lanes[0].firstBunny.timer->setEnabled(true);
  EXPECT_FALSE(f.lanes[0].firstBunny.image->Visible());
  // An enabled timer alone does not show the bunny, and a shot needs one on the field, so this
  // click leaves the shot timer off. The same click after one tick starts it.
  clickOn(*f.lanes[0].cannon);
  EXPECT_FALSE(f.lanes[0].shotTimer->Enabled());
  tick(*f.lanes[0].firstBunny.timer);
  clickOn(*f.lanes[0].cannon);
  EXPECT_TRUE(f.lanes[0].shotTimer->Enabled());
}

}  // namespace
