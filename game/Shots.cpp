// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cannons and shots: firing, and the flight of a shot with its hit tests.
#include <cstdint>

#include "app/Unit1.h"
#include "game/HitTests.h"
#include "game/Int32.h"
#include "game/KillBunny.h"
#include "game/Playfield.h"

namespace carrots {
namespace {

constexpr std::int32_t kShotStepSlow = 5;  // px per tick
constexpr std::int32_t kShotStepFast = 7;  // px per tick

// The upper two lanes test each bunny in turn; the lower two run both pass tests first.
enum class HitOrder { BunnyByBunny, PassTestsFirst };

// What one lane's cannon and shot work with.
struct Lane {
  ui::TImage& firstBunny;
  ui::TTimer& firstBunnyTimer;
  ui::TImage& secondBunny;
  ui::TTimer& secondBunnyTimer;
  ui::TImage& shot;
  ui::TTimer& shotTimer;
  std::int32_t& hits;
  int firingTop;  // px, the defender's Top when this lane fires
  HitOrder order;
};

Lane lane1(TForm1& f) {
  return {*f.gegner1,     *f.Timergegner1, *f.gegner11, *f.Timergegner11,      *f.munition1,
          *f.Timershoot1, f.vars.hits1,    56,          HitOrder::BunnyByBunny};
}
Lane lane2(TForm1& f) {
  return {*f.gegner2,     *f.Timergegner2, *f.gegner21, *f.Timergegner21,      *f.munition2,
          *f.Timershoot2, f.vars.hits2,    184,         HitOrder::BunnyByBunny};
}
Lane lane3(TForm1& f) {
  return {*f.gegner3,     *f.Timergegner3, *f.gegner31, *f.Timergegner31,        *f.munition3,
          *f.Timershoot3, f.vars.hits3,    320,         HitOrder::PassTestsFirst};
}
Lane lane4(TForm1& f) {
  return {*f.gegner4,     *f.Timergegner4, *f.gegner41, *f.Timergegner41,        *f.munition4,
          *f.Timershoot4, f.vars.hits4,    472,         HitOrder::PassTestsFirst};
}

// A cannon fires only while one of its lane's bunnies is on the field. A click while the
// shot flies only moves the defender: enabling a running timer changes nothing.
void fire(TForm1& f, const Lane& lane) {
  if (!lane.firstBunny.Visible() && !lane.secondBunny.Visible()) return;
  f.fighter->setTop(lane.firingTop);
  lane.shotTimer.setEnabled(true);
}

// Each call sees the shot where the calls before it left it: after a hit it is back at rest.
void shotStep(TForm1& f, const Lane& lane) {
  f.fighter->Show();
  lane.shot.Show();
  const std::int32_t step = f.vars.kills < kLevel1Kills ? kShotStepSlow : kShotStepFast;
  lane.shot.setLeft(wrappingAdd(lane.shot.Left(), step));

  const auto passed = [&](ui::TImage& bunny) {
    ShotPassed(bunny, lane.shot, lane.shotTimer, lane.hits);
  };
  const auto reached = [&](ui::TImage& bunny) { ShotReached(bunny, lane.shot, lane.hits); };
  const auto kill = [&](ui::TImage& bunny, ui::TTimer& bunnyTimer) {
    KillBunny(f, bunny, bunnyTimer, lane.shotTimer, lane.shot, lane.hits, *f.bloed);
  };

  switch (lane.order) {
    case HitOrder::BunnyByBunny:
      passed(lane.firstBunny);
      reached(lane.firstBunny);
      kill(lane.firstBunny, lane.firstBunnyTimer);
      passed(lane.secondBunny);
      reached(lane.secondBunny);
      kill(lane.secondBunny, lane.secondBunnyTimer);
      break;
    case HitOrder::PassTestsFirst:
      passed(lane.firstBunny);
      passed(lane.secondBunny);
      reached(lane.firstBunny);
      kill(lane.firstBunny, lane.firstBunnyTimer);
      reached(lane.secondBunny);
      kill(lane.secondBunny, lane.secondBunnyTimer);
      break;
  }
}

}  // namespace

void TForm1::button1Click() {
  fire(*this, lane1(*this));
}
void TForm1::button2Click() {
  fire(*this, lane2(*this));
}
void TForm1::button3Click() {
  fire(*this, lane3(*this));
}
void TForm1::button4Click() {
  fire(*this, lane4(*this));
}
void TForm1::Timershoot1Timer() {
  shotStep(*this, lane1(*this));
}
void TForm1::Timershoot2Timer() {
  shotStep(*this, lane2(*this));
}
void TForm1::Timershoot3Timer() {
  shotStep(*this, lane3(*this));
}
void TForm1::Timershoot4Timer() {
  shotStep(*this, lane4(*this));
}

}  // namespace carrots
