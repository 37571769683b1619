// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bunnies' movement.
#include "game/Bunnies.h"

#include "game/Int32.h"
#include "game/Play.h"
#include "game/RuleNumbers.h"

namespace carrots {

void MoveBunny(ui::TImage& bunny, std::int32_t kills) {
  bunny.Show();
  const std::int32_t step = kills < kLevel1Kills ? kBunnyStepSlow : kBunnyStepFast;
  bunny.setLeft(wrappingSub(bunny.Left(), step));
}

// Reads kills afresh at every tick, so a kill that reaches 100 speeds up the very next move.
void Play::bunnyTimerTicked(Bunny& bunny) {
  bunny.image->Show();
  MoveBunny(*bunny.image, vars.kills);
}

}  // namespace carrots
