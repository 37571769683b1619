// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "ui/Image.h"
#include "ui/Timer.h"

namespace carrots {

// A bunny: its picture on the field, its movement timer, and the game tick at which the
// release schedule next enables that timer.
struct Bunny {
  ui::TImage* image = nullptr;
  ui::TTimer* timer = nullptr;
  std::int32_t releaseTime = 0;
};

// The order of a shot's hit tests against its lane's two bunnies: the upper two lanes test
// each bunny in turn, the lower two run both pass tests first.
enum class HitOrder { BunnyByBunny, PassTestsFirst };

// What differs from lane to lane.
struct LaneTraits {
  int shotTop;    // px, the shot's Top, set when the window is created
  int firingTop;  // px, the defender's Top when this lane's cannon fires
  HitOrder hitOrder;
  std::int32_t firstRelease, secondRelease;  // the release schedule's start values
};

// Lanes 1 to 4, top to bottom.
inline constexpr std::array<LaneTraits, 4> kLaneTraits = {{
    {64, 56, HitOrder::BunnyByBunny, 100, 200},
    {208, 184, HitOrder::BunnyByBunny, 150, 200},
    {352, 320, HitOrder::PassTestsFirst, 250, 150},
    {496, 472, HitOrder::PassTestsFirst, 250, 100},
}};
inline constexpr std::size_t kLaneCount = kLaneTraits.size();
inline constexpr std::size_t kBunnyCount = 2 * kLaneCount;  // two bunnies a lane

// One lane of the play field: its cannon, its shot with the shot's timer and hit counter,
// and its two bunnies. The second bunny lies above the cannons in drawing order, the first
// below them.
struct Lane {
  ui::TImage* cannon = nullptr;
  ui::TImage* shot = nullptr;
  ui::TTimer* shotTimer = nullptr;
  std::int32_t hits = 0;  // hits of the shot in flight not yet turned into a kill
  Bunny firstBunny;
  Bunny secondBunny;
  LaneTraits traits{};
};

}  // namespace carrots
