// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start values of the game variables and the game tick.
#include "game/GameTick.h"

#include <array>

#include "game/Int32.h"
#include "game/LevelEnd.h"
#include "game/Play.h"
#include "game/PlayTexts.h"
#include "game/RuleNumbers.h"

namespace carrots {

void ReleaseDue(ui::TTimer& timer, std::int32_t now, std::int32_t due) {
  if (now == due) timer.setEnabled(true);
}

// Kills and the mark of the level they count towards; below ten with a leading zero.
std::string killsCounterText(std::int32_t kills) {
  const std::string n = std::to_string(kills);
  const std::string shown = kills < 10 ? "0" + n : n;
  if (kills < kLevel1Kills) return shown + "/" + std::to_string(kLevel1Kills);
  if (kills < kLevel2Kills) return shown + "/" + std::to_string(kLevel2Kills);
  return shown + "/" + kNoMarkText;
}

std::string livesCounterText(std::int32_t lives) {
  return std::to_string(lives) + "/" + std::to_string(kFullLives) + kLivesText;
}

void Play::setUp() {
  vars.lives = kFullLives;
  for (Lane& lane : lanes) {
    lane.firstBunny.releaseTime = lane.traits.firstRelease;
    lane.secondBunny.releaseTime = lane.traits.secondRelease;
    lane.hits = 0;
    lane.shot->setTop(lane.traits.shotTop);
  }
}

void Play::gameTimerTicked() {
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
    CompleteLevel(*this, kContinueToLevel2, vars.level1MarkPending);
    level1Completed = true;
  }
  if (vars.kills == kLevel2Kills || (vars.level2MarkPending && !level1Completed))
    CompleteLevel(*this, kContinueToLevel3, vars.level2MarkPending);

  for (Bunny* bunny : firstBunniesThenSecond()) CarrotsReached(*this, *bunny->image);
}

}  // namespace carrots
