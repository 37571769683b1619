// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two hit tests of a shot against one bunny.
#include "game/HitTests.h"

#include "game/Int32.h"
#include "game/RuleNumbers.h"

namespace carrots {

void ShotReached(ui::TImage& bunny, ui::TImage& shot, std::int32_t& counter) {
  if (shot.Left() < wrappingSub(bunny.Left(), kReachMargin)) return;
  shot.Hide();
  shot.setLeft(kShotRestLeft);
  counter = wrappingAdd(counter, 1);
}

void ShotPassed(ui::TImage& bunny, ui::TImage& shot, ui::TTimer& shotTimer, std::int32_t& counter) {
  if (shot.Left() < wrappingSub(bunny.Left(), kPassMargin)) return;
  ShotReached(bunny, shot, counter);  // its test is the weaker one, so it always hits
  shotTimer.setEnabled(false);
}

}  // namespace carrots
