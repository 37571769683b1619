// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scores/ScoreReader.h"

namespace carrots {

// The score table that the score board is built from: the records in file order, each
// with its name, time and kills. The board's lines are written from it in one go, so it
// keeps the numbers rather than their texts: a million records take 40 MB, not 140.
using ScoreTable = std::vector<ScoreRecord>;

// The game's own state beside what the elements hold (positions, visibility, timers) and
// what the lanes hold (release times, hit counters). A fresh window starts from a fresh
// set, so every test starts from the program's start.
struct GameVariables {
  std::int32_t ticks = 0;  // game ticks since the program started; never reset
  std::int32_t kills = 0;  // kills in this game, and the level progress
  std::int32_t lives = 0;
  // Set when a kill brings `kills` to the level's mark, until the level is completed (or
  // START or a life loss sets `kills` anew): kills nested in a kill's splash wait can finish
  // between two ticks, past one mark or both, and the tick would otherwise never see them.
  bool level1MarkPending = false;
  bool level2MarkPending = false;
  void clearLevelMarks() { level1MarkPending = level2MarkPending = false; }

  std::string playerName;  // at most 5 Windows-1252 characters
  ScoreTable scoreTable;

  // The clock readings of a kill's wait, shared by every wait, nested ones included.
  std::uint32_t waitStart = 0;
  std::uint32_t waitLatest = 0;
};

}  // namespace carrots
