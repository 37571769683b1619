// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start values of the game variables and the game tick.
#include "game/GameTick.h"

#include <array>

#include "app/Unit1.h"
#include "game/Int32.h"
#include "game/LevelEnd.h"
#include "game/Playfield.h"

namespace carrots {
namespace {

constexpr std::int32_t kSpawnPeriod = 200;  // ticks between two releases of one bunny

}  // namespace

void SpawnDue(ui::TTimer& timer, std::int32_t now, std::int32_t due) {
  if (now == due) timer.setEnabled(true);
}

std::string killsCounterText(std::int32_t kills) {
  const std::string n = std::to_string(kills);
  if (kills < 10) return "0" + n + "/100";
  if (kills < 100) return n + "/100";
  if (kills < 200) return n + "/200";
  return n + "/???";
}

std::string livesCounterText(std::int32_t lives) {
  return std::to_string(lives) + "/3 Lives";
}

void TForm1::FormCreate() {
  vars.lives = 3;
  vars.spawntime1 = 100;
  vars.spawntime11 = 200;
  vars.spawntime2 = 150;
  vars.spawntime21 = 200;
  vars.spawntime3 = 250;
  vars.spawntime31 = 150;
  vars.spawntime4 = 250;
  vars.spawntime41 = 100;
  vars.hits1 = vars.hits2 = vars.hits3 = vars.hits4 = 0;
  munition1->setTop(64);
  munition2->setTop(208);
  munition3->setTop(352);
  munition4->setTop(496);
}

void TForm1::formtimerTimer() {
  vars.ticks = wrappingAdd(vars.ticks, 1);
  Label18->setCaption(livesCounterText(vars.lives));
  Label3->setCaption(killsCounterText(vars.kills));

  const std::array<std::pair<TTimer*, std::int32_t*>, 8> schedule = {{
      {Timergegner1, &vars.spawntime1},
      {Timergegner11, &vars.spawntime11},
      {Timergegner2, &vars.spawntime2},
      {Timergegner21, &vars.spawntime21},
      {Timergegner3, &vars.spawntime3},
      {Timergegner31, &vars.spawntime31},
      {Timergegner4, &vars.spawntime4},
      {Timergegner41, &vars.spawntime41},
  }};
  for (const auto& [timer, spawntime] : schedule) SpawnDue(*timer, vars.ticks, *spawntime);
  for (const auto& [timer, spawntime] : schedule)
    if (*spawntime == vars.ticks) *spawntime = wrappingAdd(*spawntime, kSpawnPeriod);

  if (vars.kills == kLevel1Kills) CompleteLevel(*this, "level 2");
  if (vars.kills == kLevel2Kills) CompleteLevel(*this, "Level 3");

  for (TImage* bunny : {gegner1, gegner2, gegner3, gegner4, gegner11, gegner21, gegner31, gegner41})
    CarrotsReached(*this, *bunny);
}

}  // namespace carrots
