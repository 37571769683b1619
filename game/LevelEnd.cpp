// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Level completion, life loss and game over.
#include "game/LevelEnd.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "app/Unit1.h"
#include "game/Int32.h"
#include "game/Playfield.h"
#include "scores/ScoreFile.h"

namespace carrots {
namespace {

constexpr std::int32_t kFullLives = 3;

// The modal name prompt. Cancel or closing it gives back the preset.
void askPlayerName(TForm1& f, const std::string& preset) {
  const std::string answer =
      f.application().InputBox("Highscore", "Naam invoeren (5 characters)", preset);
  f.vars.playername = answer.substr(0, kNameLength);
}

// The headline and line that a life loss shows for this many kills; none for 200 or fewer
// and for exactly 300, 500 and 800, which leave the last texts standing.
std::optional<std::pair<std::string, std::string>> resultTexts(std::int32_t kills) {
  const std::string n = std::to_string(kills);
  if (kills > 200 && kills < 300) return {{"Not Bad..", "You killed " + n + " bunnies!"}};
  if (kills > 300 && kills < 500)
    return {{"Great! Your are a real killer, man!", "You killed " + n + " bunnies!!"}};
  if (kills > 500 && kills < 800)
    return {{"Amazing! Bugs will run away smelling you!", "You killed " + n + " bunnies!!"}};
  if (kills > 800)
    return {{"Unbelievable.. " + n + " bunnies..", "you really played this game that long..?"}};
  return std::nullopt;
}

// The main menu after a game or a level: what both endings show and hide alike.
void showMainMenu(TForm1& f) {
  f.Label4->setCaption("REPLAY");
  f.Label4->Show();
  f.Label5->Show();
  f.Label1->Show();
}

void hidePlayControls(TForm1& f) {
  for (TLabel* label : {f.Label13, f.Label14, f.Label15, f.Label16}) label->Hide();
  for (TImage* element : {f.fighter, f.button1, f.button2, f.button3, f.button4}) element->Hide();
  f.Image6->Show();
}

}  // namespace

void CompleteLevel(TForm1& f, const std::string& continueCaption) {
  f.formtimer->setEnabled(false);
  for (TTimer* timer : f.bunnyTimers()) timer->setEnabled(false);
  f.Label7->Show();
  f.Label8->Show();
  for (TImage* bunny : f.bunniesLaneByLane()) bunny->Hide();

  // Shots keep flying while the prompt is open, so kills is read again after it.
  askPlayerName(f, "Dadir Irazez");
  AppendScoreRecord(f.vars.playername, f.vars.ticks, f.vars.kills);

  showMainMenu(f);
  f.Label17->setCaption(continueCaption);
  f.Label17->Show();
  f.Label3->Hide();
  f.Label7->Hide();
  f.Label8->Hide();
  hidePlayControls(f);
  f.vars.kills = wrappingAdd(f.vars.kills, 1);
}

void CarrotsReached(TForm1& f, ui::TImage& bunny) {
  if (bunny.Left() > kCarrotsLeft) return;

  for (TTimer* timer : f.bunnyTimers()) timer->setEnabled(false);
  f.formtimer->setEnabled(false);
  f.Label9->Show();
  f.Label10->Show();
  if (const auto texts = resultTexts(f.vars.kills)) {
    f.Label9->setCaption(texts->first);
    f.Label10->setCaption(texts->second);
  }

  askPlayerName(f, "Anonymous");
  AppendScoreRecord(f.vars.playername, f.vars.ticks, f.vars.kills);

  f.Label9->Hide();
  f.Label10->Hide();
  for (TImage* b : f.bunniesLaneByLane()) {
    b->Hide();
    b->setLeft(kBunnyStartLeft);
  }
  showMainMenu(f);
  for (TLabel* label : {f.Label7, f.Label8, f.Label3}) label->Hide();
  f.Label18->Hide();
  hidePlayControls(f);

  f.vars.lives = wrappingSub(f.vars.lives, 1);
  // A continuation goes back to the mark of the last completed level, so that its first
  // tick completes that level again.
  const std::string& offered = f.Label17->Caption();
  if (f.vars.lives > 0 && offered == "level 2") {
    f.Label17->Show();
    f.vars.kills = kLevel1Kills;
  } else if (f.vars.lives > 0 && offered == "Level 3") {
    f.Label17->Show();
    f.vars.kills = kLevel2Kills;
  } else if (f.vars.lives <= 0) {
    f.vars.kills = 0;
    f.vars.lives = kFullLives;
    f.Label17->Hide();
  }
}

}  // namespace carrots
