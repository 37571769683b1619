// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kill of a bunny that a shot has hit.
#include "game/KillBunny.h"

#include "app/Unit1.h"
#include "game/Int32.h"
#include "game/Playfield.h"
#include "game/PumpWait.h"

namespace carrots {
namespace {

constexpr std::int32_t kSplashTimeMs = 25;

}  // namespace

void KillBunny(TForm1& form, ui::TImage& bunny, ui::TTimer& bunnyTimer, ui::TTimer& shotTimer,
               ui::TImage& shot, std::int32_t& counter, ui::TImage& splash) {
  // Any count of hits kills: a point-blank shot counts twice in one step (pass test, then
  // reach test), and a lane whose counter stayed above 1 could never kill again.
  if (counter < 1) return;
  bunnyTimer.setEnabled(false);
  shotTimer.setEnabled(false);
  splash.setLeft(bunny.Left());
  splash.setTop(bunny.Top());
  splash.Show();
  PumpWait(form, kSplashTimeMs);
  splash.Hide();
  bunny.Hide();
  form.application().beep();
  shot.Hide();
  shot.setLeft(kShotRestLeft);
  counter = 0;
  form.vars.kills = wrappingAdd(form.vars.kills, 1);
  bunny.setLeft(kKilledBunnyLeft);
}

}  // namespace carrots
