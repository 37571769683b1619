// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score board's screen: showing the board, going back, and clearing the scores.
#include "app/GameWindow.h"
#include "app/PlayerTexts.h"
#include "scores/BoardOrder.h"
#include "scores/ScoreFile.h"
#include "ui/BusyCursor.h"

namespace carrots {

// A missing file or one without record lines is an empty score list, not an error: the
// board shows empty, as after the scores were cleared.
void GameWindow::highscoresClicked() {
  clearScoresLabel->Show();
  play_.highscoresLabel->Hide();
  play_.startLabel->Hide();
  play_.exitLabel->Hide();
  backLabel->Show();
  play_.continueLabel->Hide();
  {
    // A long file takes seconds to read, order and show in the text box (which fills its
    // lines as it is shown), and the window serves nothing meanwhile.
    const ui::BusyCursor busy(application());
    boardText->setLines(BoardLines(play_.readScoreTable()));
    boardText->Show();
  }
  boardHeading->Show();
}

void GameWindow::backClicked() {
  play_.highscoresLabel->Show();
  play_.startLabel->Show();
  play_.exitLabel->Show();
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
  application().ShowMessage(kConfirmClearMessage);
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
    application().ShowMessage(kCheckEitherBoxMessage);
    return;
  }
  if (yes) {
    {
      const ui::BusyCursor busy(application());
      CreateScoreFile();
    }
    application().ShowMessage(kScoresDeletedMessage);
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
