// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/Image.h"

namespace carrots {

class TForm1;

// The level-completion sequence, offering the level named by continueCaption.
void CompleteLevel(TForm1& form, const std::string& continueCaption);

// Costs a life when the bunny stands at the carrots (Left 32 or less).
void CarrotsReached(TForm1& form, ui::TImage& bunny);

}  // namespace carrots
