// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two hit tests of a shot against one bunny.
#include "game/HitTests.h"

#include "game/Int32.h"
#include "game/Playfield.h"

namespace carrots {
namespace {

constexpr std::int32_t kReachMargin = 90;  // px: the shot's right end 15 px inside the bunny
constexpr std::int32_t kPassMargin = 26;   // px: the shot's right end 79 px inside the bunny

}  // namespace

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
