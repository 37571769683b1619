// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kill of a bunny that a shot has hit.
#include "game/KillBunny.h"

#include "app/GameWindow.h"
#include "game/Int32.h"
#include "game/PumpWait.h"
#include "game/RuleNumbers.h"

namespace carrots {

void KillBunny(GameWindow& form, Lane& lane, Bunny& bunny) {
  // Any count of hits kills: a point-blank shot counts twice in one step (pass test, then
  // reach test), and a lane whose counter stayed above 1 could never kill again.
  if (lane.hits < 1) return;
  bunny.timer->setEnabled(false);
  lane.shotTimer->setEnabled(false);
  form.splash->setLeft(bunny.image->Left());
  form.splash->setTop(bunny.image->Top());
  form.splash->Show();
  PumpWait(form, kSplashTimeMs);
  form.splash->Hide();
  bunny.image->Hide();
  form.application().beep();
  lane.shot->Hide();
  lane.shot->setLeft(kShotRestLeft);
  lane.hits = 0;
  form.vars.kills = wrappingAdd(form.vars.kills, 1);
  if (form.vars.kills == kLevel1Kills) form.vars.level1MarkPending = true;
  if (form.vars.kills == kLevel2Kills) form.vars.level2MarkPending = true;
  bunny.image->setLeft(kKilledBunnyLeft);
}

}  // namespace carrots
