// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main menu changes of the play: START (or REPLAY), the continue label, and the
// score table HIGHSCORES reads.
#include "game/Play.h"
#include "game/RuleNumbers.h"
#include "scores/ScoreReader.h"

namespace carrots {
namespace {

// What START and the continue label share, in their order; only START then zeroes kills.
void switchToPlayScreen(Play& f) {
  f.pauseSymbol->Show();
  f.pauseCaption->Show();
  f.playSymbol->Show();
  f.playCaption->Show();
  f.killsCounter->Show();
  f.livesCounter->Show();
  f.gameTimer->setEnabled(true);
  for (Bunny* bunny : f.bunniesLaneByLane()) bunny->image->setLeft(kBunnyStartLeft);
  f.killsCounter->Show();
  f.highscoresLabel->Hide();
  f.startLabel->Hide();
  f.exitLabel->Hide();
  f.titleCarrot->Hide();
  f.continueLabel->Hide();
  f.defender->Show();
  for (Lane& lane : f.lanes) lane.cannon->Show();
}

}  // namespace

void Play::startClicked() {
  switchToPlayScreen(*this);
  vars.kills = 0;
  vars.clearLevelMarks();
}

void Play::continueClicked() {
  switchToPlayScreen(*this);
}

const ScoreTable& Play::readScoreTable() {
  vars.scoreTable = ReadScoreRecords();
  return vars.scoreTable;
}

}  // namespace carrots
