// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the play asks of the window: the name prompt, the score record, the event pump and
// the pause symbol.
#include "app/GameWindow.h"
#include "scores/ScoreFile.h"
#include "ui/BusyCursor.h"

namespace carrots {

std::string GameWindow::askName(const std::string& caption, const std::string& prompt,
                                const std::string& preset) {
  return application().InputBox(caption, prompt, preset);
}

// The write waits up to 2 s for another game holding the file, and syncs to disk, all
// without serving the window.
void GameWindow::recordScore(const std::string& name, std::int32_t ticks, std::int32_t kills) {
  const ui::BusyCursor busy(application());
  AppendScoreRecord(name, ticks, kills);
}

std::uint32_t GameWindow::clockMs() {
  return application().tickCount();
}

void GameWindow::handlePendingEvents(std::uint32_t waitEnd) {
  application().ProcessMessagesUntil(waitEnd);
}

void GameWindow::beep() {
  application().beep();
}

bool GameWindow::boxOpen() {
  return application().modalBoxOpen();
}

void GameWindow::clickPauseSymbol() {
  performClick(*play_.pauseSymbol);
}

}  // namespace carrots
