// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two orders in which the play goes through the bunnies.
#include "game/Play.h"

namespace carrots {

std::array<Bunny*, kBunnyCount> Play::bunniesLaneByLane() {
  std::array<Bunny*, kBunnyCount> bunnies{};
  for (std::size_t i = 0; i < kLaneCount; ++i) {
    bunnies[2 * i] = &lanes[i].firstBunny;
    bunnies[2 * i + 1] = &lanes[i].secondBunny;
  }
  return bunnies;
}

std::array<Bunny*, kBunnyCount> Play::firstBunniesThenSecond() {
  std::array<Bunny*, kBunnyCount> bunnies{};
  for (std::size_t i = 0; i < kLaneCount; ++i) {
    bunnies[i] = &lanes[i].firstBunny;
    bunnies[kLaneCount + i] = &lanes[i].secondBunny;
  }
  return bunnies;
}

}  // namespace carrots
