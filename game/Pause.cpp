// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and resume. The pause keeps no flag: the timers' states are the pause.
#include "game/Play.h"
#include "game/RuleNumbers.h"

namespace carrots {

void Play::pauseClicked() {
  gameTimer->setEnabled(false);
  for (Bunny* bunny : firstBunniesThenSecond()) bunny->timer->setEnabled(false);
  for (Lane& lane : lanes) lane.shotTimer->setEnabled(false);
}

void Play::playClicked() {
  // Every bunny timer, also of bunnies waiting hidden: they show up and walk in at once.
  gameTimer->setEnabled(true);
  for (Bunny* bunny : firstBunniesThenSecond()) bunny->timer->setEnabled(true);
  for (Lane& lane : lanes)
    if (lane.shot->Left() != kShotRestLeft) lane.shotTimer->setEnabled(true);
}

bool Play::gameRuns() {
  return gameTimer->Enabled() && !host_.boxOpen();
}

// A player who switches to another window, or minimises this one, comes back to a paused
// game, as if the pause symbol had been clicked; it resumes only when the player says so.
// The game's own boxes take the focus while the game stands still anyway.
void Play::playerSwitchedAway() {
  if (gameRuns()) host_.clickPauseSymbol();
}

}  // namespace carrots
