// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bunnies' movement.
#include "game/Bunnies.h"

#include "app/Unit1.h"
#include "game/Int32.h"
#include "game/Playfield.h"

namespace carrots {
namespace {

constexpr std::int32_t kBunnyStepSlow = 2;  // px per move
constexpr std::int32_t kBunnyStepFast = 4;  // px per move

}  // namespace

void MoveBunny(ui::TImage& bunny, std::int32_t kills) {
  bunny.Show();
  const std::int32_t step = kills < kLevel1Kills ? kBunnyStepSlow : kBunnyStepFast;
  bunny.setLeft(wrappingSub(bunny.Left(), step));
}

// Each handler reads kills afresh, so a kill that reaches 100 speeds up the very next move.
void TForm1::Timergegner1Timer() {
  gegner1->Show();
  MoveBunny(*gegner1, vars.kills);
}
void TForm1::Timergegner2Timer() {
  gegner2->Show();
  MoveBunny(*gegner2, vars.kills);
}
void TForm1::Timergegner3Timer() {
  gegner3->Show();
  MoveBunny(*gegner3, vars.kills);
}
void TForm1::Timergegner4Timer() {
  gegner4->Show();
  MoveBunny(*gegner4, vars.kills);
}
void TForm1::Timergegner11Timer() {
  gegner11->Show();
  MoveBunny(*gegner11, vars.kills);
}
void TForm1::Timergegner21Timer() {
  gegner21->Show();
  MoveBunny(*gegner21, vars.kills);
}
void TForm1::Timergegner31Timer() {
  gegner31->Show();
  MoveBunny(*gegner31, vars.kills);
}
void TForm1::Timergegner41Timer() {
  gegner41->Show();
  MoveBunny(*gegner41, vars.kills);
}

}  // namespace carrots
