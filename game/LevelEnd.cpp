// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Level completion, life loss and game over.
#include "game/LevelEnd.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "game/Int32.h"
#include "game/Play.h"
#include "game/PlayTexts.h"
#include "game/RuleNumbers.h"
#include "scores/ScoreFile.h"  // the name's length

namespace carrots {
namespace {

// The modal name prompt. Cancel or closing it gives back the preset.
void askPlayerName(Play& f, const std::string& preset) {
  const std::string answer = f.host().askName(kNamePromptCaption, kNamePromptText, preset);
  f.vars.playerName = answer.substr(0, kNameLength);
}

// The headline and line that a life loss shows for this many kills; none for the kills
// that lie in no range, which leave the last texts standing.
std::optional<std::pair<std::string, std::string>> resultTexts(std::int32_t kills) {
  const std::string n = std::to_string(kills);
  const std::string killed = kKilledLineStart + n + kKilledLineEnd;
  const std::string killedMany = kKilledLineStart + n + kKilledManyLineEnd;
  if (kills > kNotBadAbove && kills < kRealKillerAbove) return {{kNotBadHeadline, killed}};
  if (kills > kRealKillerAbove && kills < kAmazingAbove) return {{kRealKillerHeadline, killedMany}};
  if (kills > kAmazingAbove && kills < kUnbelievableAbove) return {{kAmazingHeadline, killedMany}};
  if (kills > kUnbelievableAbove)
    return {{kUnbelievableHeadlineStart + n + kUnbelievableHeadlineEnd, kUnbelievableLine}};
  return std::nullopt;
}

// The main menu after a game or a level: what both endings show and hide alike.
void showMainMenu(Play& f) {
  f.startLabel->setCaption(kReplayCaption);
  f.startLabel->Show();
  f.exitLabel->Show();
  f.highscoresLabel->Show();
}

void hidePlayControls(Play& f) {
  for (TLabel* label : {f.pauseSymbol, f.pauseCaption, f.playSymbol, f.playCaption}) label->Hide();
  f.defender->Hide();
  for (Lane& lane : f.lanes) lane.cannon->Hide();
  f.titleCarrot->Show();
}

void appendScoreRecord(Play& f) {
  f.host().recordScore(f.vars.playerName, f.vars.ticks, f.vars.kills);
}

}  // namespace

void CompleteLevel(Play& f, const std::string& continueCaption, bool& pendingMark) {
  f.gameTimer->setEnabled(false);
  for (Bunny* bunny : f.firstBunniesThenSecond()) bunny->timer->setEnabled(false);
  f.levelDoneCheer->Show();
  f.levelDoneText->Show();
  for (Bunny* bunny : f.bunniesLaneByLane()) bunny->image->Hide();

  // Shots keep flying while the prompt is open, so kills is read again after it.
  askPlayerName(f, kLevelDoneNamePreset);
  appendScoreRecord(f);

  showMainMenu(f);
  f.continueLabel->setCaption(continueCaption);
  f.continueLabel->Show();
  f.killsCounter->Hide();
  f.levelDoneCheer->Hide();
  f.levelDoneText->Hide();
  hidePlayControls(f);
  f.vars.kills = wrappingAdd(f.vars.kills, 1);
  pendingMark = false;
}

void CarrotsReached(Play& f, ui::TImage& bunny) {
  if (bunny.Left() > kCarrotsLeft) return;

  for (Bunny* bunny : f.firstBunniesThenSecond()) bunny->timer->setEnabled(false);
  f.gameTimer->setEnabled(false);
  f.resultHeadline->Show();
  f.resultLine->Show();
  if (const auto texts = resultTexts(f.vars.kills)) {
    f.resultHeadline->setCaption(texts->first);
    f.resultLine->setCaption(texts->second);
  }

  askPlayerName(f, kLifeLostNamePreset);
  appendScoreRecord(f);

  f.resultHeadline->Hide();
  f.resultLine->Hide();
  for (Bunny* bunny : f.bunniesLaneByLane()) {
    bunny->image->Hide();
    bunny->image->setLeft(kBunnyStartLeft);
  }
  showMainMenu(f);
  for (TLabel* label : {f.levelDoneCheer, f.levelDoneText, f.killsCounter}) label->Hide();
  f.livesCounter->Hide();
  hidePlayControls(f);

  f.vars.lives = wrappingSub(f.vars.lives, 1);
  // A continuation goes back to the mark of the last completed level, so that its first
  // tick completes that level again.
  const std::string& offered = f.continueLabel->Caption();
  const std::int32_t completedMark = offered == kContinueToLevel2   ? kLevel1Kills
                                     : offered == kContinueToLevel3 ? kLevel2Kills
                                                                    : 0;
  if (f.vars.lives > 0 && completedMark != 0) {
    f.continueLabel->Show();
    f.vars.kills = completedMark;
    f.vars.clearLevelMarks();
  } else if (f.vars.lives <= 0) {
    f.vars.kills = 0;
    f.vars.clearLevelMarks();
    f.vars.lives = kFullLives;
    f.continueLabel->Hide();
  }
}

}  // namespace carrots
