// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/Image.h"

namespace carrots {

class Play;

// The level-completion sequence, offering the level named by continueCaption; the level's
// pending mark is cleared once the sequence has run to its end.
void CompleteLevel(Play& play, const std::string& continueCaption, bool& pendingMark);

// Costs a life when the bunny stands at the carrots (Left 32 or less).
void CarrotsReached(Play& play, ui::TImage& bunny);

}  // namespace carrots
