// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace carrots {

// The score table that the score board reads and sorts: a row per record of
// name, time and kills as text.
using TBestzeitIndex = std::vector<std::string>;
using TBestZeitMatrix = std::vector<TBestzeitIndex>;

// The game's own state beside what the elements hold (positions, visibility, timers).
// A fresh window starts from a fresh set, so every test starts from the program's start.
struct GameVariables {
  std::int32_t ticks = 0;  // game ticks since the program started; never reset
  std::int32_t kills = 0;  // kills in this game, and the level progress
  std::int32_t lives = 0;

  // The tick at which each bunny's movement timer is next enabled.
  std::int32_t spawntime1 = 0, spawntime11 = 0, spawntime2 = 0, spawntime21 = 0;
  std::int32_t spawntime3 = 0, spawntime31 = 0, spawntime4 = 0, spawntime41 = 0;

  std::int32_t hits1 = 0, hits2 = 0, hits3 = 0, hits4 = 0;  // hit counters of lanes 1 to 4

  std::string playername;  // at most 5 Windows-1252 characters
  TBestZeitMatrix bestzeit;

  // The clock readings of a kill's wait, shared by every wait, nested ones included.
  std::uint32_t waitStart = 0;
  std::uint32_t waitLatest = 0;
};

}  // namespace carrots
