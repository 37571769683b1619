// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cannons and shots: firing, and the flight of a shot with its hit tests.
#include <cstdint>

#include "game/HitTests.h"
#include "game/Int32.h"
#include "game/KillBunny.h"
#include "game/Play.h"
#include "game/RuleNumbers.h"

namespace carrots {

// A cannon fires only while one of its lane's bunnies is on the field. A click while the
// shot flies only moves the defender: enabling a running timer changes nothing.
void Play::cannonClicked(Lane& lane) {
  if (!lane.firstBunny.image->Visible() && !lane.secondBunny.image->Visible()) return;
  defender->setTop(lane.traits.firingTop);
  lane.shotTimer->setEnabled(true);
}

// Each test sees the shot where the tests before it left it: after a hit it is back at rest.
void Play::shotTimerTicked(Lane& lane) {
  defender->Show();
  lane.shot->Show();
  const std::int32_t step = vars.kills < kLevel1Kills ? kShotStepSlow : kShotStepFast;
  lane.shot->setLeft(wrappingAdd(lane.shot->Left(), step));

  const auto passed = [&](Bunny& bunny) {
    ShotPassed(*bunny.image, *lane.shot, *lane.shotTimer, lane.hits);
  };
  const auto reached = [&](Bunny& bunny) { ShotReached(*bunny.image, *lane.shot, lane.hits); };
  const auto kill = [&](Bunny& bunny) { KillBunny(*this, lane, bunny); };

  switch (lane.traits.hitOrder) {
    case HitOrder::BunnyByBunny:
      passed(lane.firstBunny);
      reached(lane.firstBunny);
      kill(lane.firstBunny);
      passed(lane.secondBunny);
      reached(lane.secondBunny);
      kill(lane.secondBunny);
      break;
    case HitOrder::PassTestsFirst:
      passed(lane.firstBunny);
      passed(lane.secondBunny);
      reached(lane.firstBunny);
      kill(lane.firstBunny);
      reached(lane.secondBunny);
      kill(lane.secondBunny);
      break;
  }
}

}  // namespace carrots
