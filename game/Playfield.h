// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace carrots {

// The fixed places of the play field and the kill counts that end the levels, shared by
// every rule that uses them.

constexpr int kBunnyStartLeft = 1046;  // px, where every game puts the bunnies
constexpr int kKilledBunnyLeft = 904;  // px, where a killed bunny waits for its release
constexpr int kShotRestLeft = 200;     // px, a shot at rest; anywhere else it is in flight
constexpr int kCarrotsLeft = 32;       // px; a bunny at or left of this has reached the carrots

// Reaching these kills completes level 1 and level 2; from the first on, bunnies and shots
// move faster.
constexpr std::int32_t kLevel1Kills = 100;
constexpr std::int32_t kLevel2Kills = 200;

}  // namespace carrots
