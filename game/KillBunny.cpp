// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kill of a bunny that a shot has hit.
#include "game/KillBunny.h"

#include "game/Int32.h"
#include "game/Play.h"
#include "game/PumpWait.h"
#include "game/RuleNumbers.h"

namespace carrots {

void KillBunny(Play& play, Lane& lane, Bunny& bunny) {
  // Any count of hits kills: a point-blank shot counts twice in one step (pass test, then
  // reach test), and a lane whose counter stayed above 1 could never kill again.
  if (lane.hits < 1) return;
  bunny.timer->setEnabled(false);
  lane.shotTimer->setEnabled(false);
  play.splash->setLeft(bunny.image->Left());
  play.splash->setTop(bunny.image->Top());
  play.splash->Show();
  PumpWait(play, kSplashTimeMs);
  play.splash->Hide();
  bunny.image->Hide();
  play.host().beep();
  lane.shot->Hide();
  lane.shot->setLeft(kShotRestLeft);
  lane.hits = 0;
  play.vars.kills = wrappingAdd(play.vars.kills, 1);
  if (play.vars.kills == kLevel1Kills) play.vars.level1MarkPending = true;
  if (play.vars.kills == kLevel2Kills) play.vars.level2MarkPending = true;
  bunny.image->setLeft(kKilledBunnyLeft);
}

}  // namespace carrots
