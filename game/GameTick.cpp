// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start values of the game variables and the game tick.
#include "game/GameTick.h"

#include <array>

#include "app/GameWindow.h"
#include "game/Int32.h"
#include "game/LevelEnd.h"
#include "game/Playfield.h"

namespace carrots {
namespace {

constexpr std::int32_t kReleasePeriod = 200;  // ticks between two releases of one bunny

}  // namespace

void ReleaseDue(ui::TTimer& timer, std::int32_t now, std::int32_t due) {
  if (now == due) timer.setEnabled(true);
}

std::string killsCounterText(std::int32_t kills) {
  const std::string n = std::to_string(kills);
  if (kills < 10) return "0" + n + "/100";
  if (kills < 100) return n + "/100";
  if (kills < 200) return n + "/200";
  return n + "/???";
}

std::string livesCounterText(std::int32_t lives) {
  return std::to_string(lives) + "/3 Lives";
}

void GameWindow::windowCreated() {
  vars.lives = 3;
  for (Lane& lane : lanes) {
    lane.firstBunny.releaseTime = lane.traits.firstRelease;
    lane.secondBunny.releaseTime = lane.traits.secondRelease;
    lane.hits = 0;
    lane.shot->setTop(lane.traits.shotTop);
  }
}

void GameWindow::gameTimerTicked() {
  vars.ticks = wrappingAdd(vars.ticks, 1);
  livesCounter->setCaption(livesCounterText(vars.lives));
  killsCounter->setCaption(killsCounterText(vars.kills));

  // The release schedule: every due bunny's timer is enabled, then every due release moves
  // one period on.
  for (Bunny* bunny : bunniesLaneByLane())
    ReleaseDue(*bunny->timer, vars.ticks, bunny->releaseTime);
  for (Bunny* bunny : bunniesLaneByLane())
    if (bunny->releaseTime == vars.ticks)
      bunny->releaseTime = wrappingAdd(bunny->releaseTime, kReleasePeriod);

  // A level is completed when the tick sees its mark, or when a kill reached the mark
  // since the last tick, even if more kills have passed it by now. Level 2's pending mark
  // waits for a tick of its own when this one completed level 1, so that every level gets
  // its completion and its offer, in order.
  bool level1Completed = false;
  if (vars.kills == kLevel1Kills || vars.level1MarkPending) {
    CompleteLevel(*this, "level 2", vars.level1MarkPending);
    level1Completed = true;
  }
  if (vars.kills == kLevel2Kills || (vars.level2MarkPending && !level1Completed))
    CompleteLevel(*this, "Level 3", vars.level2MarkPending);

  for (Bunny* bunny : firstBunniesThenSecond()) CarrotsReached(*this, *bunny->image);
}

}  // namespace carrots
