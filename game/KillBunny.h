// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/Image.h"
#include "ui/Timer.h"

namespace carrots {

class TForm1;

// Kills the bunny once its lane's hit counter shows a hit (1 or more): stops the bunny and
// the shot, shows the splash at the bunny for a moment while the game runs on, beeps, counts
// the kill and parks the bunny hidden at 904 until its next release. Clears the counter.
void KillBunny(TForm1& form, ui::TImage& bunny, ui::TTimer& bunnyTimer, ui::TTimer& shotTimer,
               ui::TImage& shot, std::int32_t& counter, ui::TImage& splash);

}  // namespace carrots
