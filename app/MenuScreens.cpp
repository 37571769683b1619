// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu's EXIT; START and the continue label are the play's (game/MainMenu.cpp).
#include "app/GameWindow.h"

namespace carrots {

void GameWindow::exitClicked() {
  application().Terminate();
}

}  // namespace carrots
