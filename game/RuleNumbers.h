// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace carrots {

// The rules' numbers: every speed, period, mark and place the game plays by, in one place.
// What differs from lane to lane (heights, release start values, order of the hit tests) is
// the lanes' data in game/Lane.h.

// --- time
// ms, the period of every timer of the window: the game tick, the bunnies and the shots.
// The game is paced by it: a step per tick, a release every so many ticks.
constexpr int kTimerIntervalMs = 10;
// game ticks between two releases of one bunny; the first release is the lane's data.
constexpr std::int32_t kReleasePeriod = 200;
// ms that a kill shows the splash, the game running on meanwhile.
constexpr std::int32_t kSplashTimeMs = 25;

// --- speeds: slower in level 1, faster from its mark on
constexpr std::int32_t kBunnyStepSlow = 2;  // px per move, to the left
constexpr std::int32_t kBunnyStepFast = 4;  // px per move
constexpr std::int32_t kShotStepSlow = 5;   // px per tick, to the right
constexpr std::int32_t kShotStepFast = 7;   // px per tick

// --- levels and lives
// kills: reaching these completes level 1 and level 2; level 3 has no end.
constexpr std::int32_t kLevel1Kills = 100;
constexpr std::int32_t kLevel2Kills = 200;
// lives at the start of a game; the counter shows them as "2/3 Lives".
constexpr std::int32_t kFullLives = 3;

// --- a lost life's result: the kills above which each headline shows, up to the next bound.
// A loss at 200 kills or fewer, or at exactly one of the bounds, leaves the last texts.
constexpr std::int32_t kNotBadAbove = 200;
constexpr std::int32_t kRealKillerAbove = 300;
constexpr std::int32_t kAmazingAbove = 500;
constexpr std::int32_t kUnbelievableAbove = 800;

// --- places on the field, px from the window's left edge
constexpr int kBunnyStartLeft = 1046;  // where every game puts the bunnies
constexpr int kKilledBunnyLeft = 904;  // where a killed bunny waits for its release
constexpr int kShotRestLeft = 200;     // a shot at rest; anywhere else it is in flight
constexpr int kCarrotsLeft = 32;       // a bunny at or left of this has reached the carrots

// --- the hit tests: how far the shot's Left must come, px short of the bunny's Left
constexpr std::int32_t kReachMargin = 90;  // the shot's right end 15 px inside the bunny
constexpr std::int32_t kPassMargin = 26;   // the shot's right end 79 px inside the bunny

}  // namespace carrots
