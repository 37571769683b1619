// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard. Every key stands for a click on an element: it acts only while that element
// is shown, and its handler makes every check the click makes (a cannon fires only while a
// bunny of its lane is on the field).
#include "app/GameWindow.h"

namespace carrots {

void GameWindow::keyPressed(ui::Key key) {
  using ui::Key;
  using ui::keyOf;
  if (key >= keyOf('1') && key <= keyOf('4')) {
    performClick(*play_.lanes.at(static_cast<std::size_t>(static_cast<char>(key) - '1')).cannon);
  } else if (key == Key::Space || key == keyOf('P')) {
    // Where the game stands still, play resumes it, and retries a record that failed.
    performClick(play_.gameRuns() ? *play_.pauseSymbol : *play_.playSymbol);
  } else if (key == Key::Enter) {
    performClick(play_.continueLabel->Visible() ? *play_.continueLabel : *play_.startLabel);
  } else if (key == keyOf('N')) {
    performClick(*play_.startLabel);
  } else if (key == keyOf('H')) {
    performClick(*play_.highscoresLabel);
  } else if (key == Key::Escape) {
    performClick(*backLabel);
  }
}

}  // namespace carrots
