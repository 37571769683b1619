// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score board and the clearing of the scores.
#include "app/GameWindow.h"
#include "scores/BoardOrder.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreReader.h"

namespace carrots {
namespace {

// One row per record in file order: name, time and kills as text. The kills are emptied
// once the record's board line is written, as every row's line is by the time the board
// shows.
ScoreTable scoreTableOf(const std::vector<ScoreRecord>& records) {
  ScoreTable table;
  table.reserve(records.size());
  for (const ScoreRecord& r : records) table.push_back({r.name, std::to_string(r.time), ""});
  return table;
}

}  // namespace

// A missing file or one without record lines is an empty score list, not an error: the
// board shows empty, as after the scores were cleared.
void GameWindow::highscoresClicked() {
  clearScoresLabel->Show();
  highscoresLabel->Hide();
  startLabel->Hide();
  exitLabel->Hide();
  backLabel->Show();
  continueLabel->Hide();
  const std::vector<ScoreRecord> records = ReadScoreRecords();
  vars.scoreTable = scoreTableOf(records);
  boardText->setLines(BoardLines(records));
  boardText->Show();
  boardHeading->Show();
}

void GameWindow::backClicked() {
  highscoresLabel->Show();
  startLabel->Show();
  exitLabel->Show();
  backLabel->Hide();
  boardText->Hide();
  boardHeading->Hide();
  clearScoresLabel->Hide();
  boardText->clear();
}

void GameWindow::clearScoresClicked() {
  boardText->Hide();
  boardHeading->Hide();
  backLabel->Hide();
  clearScoresLabel->Hide();
  application().ShowMessage("Are you sure? You really wanna delete all highscores?");
  goLabel->Show();
  yesTickBox->Show();
  noTickBox->Show();
}

// The file is rewritten before "Highscores deleted" shows, so a failed rewrite never
// reports success; it leaves the confirmation up with its error shown.
void GameWindow::goClicked() {
  const bool yes = yesTickBox->Checked();
  const bool no = noTickBox->Checked();
  if (yes == no) {
    application().ShowMessage("You have to check either box");
    return;
  }
  if (yes) {
    CreateScoreFile();
    application().ShowMessage("Highscores deleted");
  }
  boardText->Show();
  boardHeading->Show();
  backLabel->Show();
  clearScoresLabel->Show();
  if (yes) boardText->clear();
  yesTickBox->Hide();
  noTickBox->Hide();
  goLabel->Hide();
}

}  // namespace carrots
