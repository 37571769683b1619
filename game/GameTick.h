// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "ui/Timer.h"

namespace carrots {

// Enables the timer when the current tick is the due tick.
void ReleaseDue(ui::TTimer& timer, std::int32_t now, std::int32_t due);

// The kills counter's caption: "07/100", "42/100", "150/200", "250/???".
std::string killsCounterText(std::int32_t kills);
// The lives counter's caption: "2/3 Lives".
std::string livesCounterText(std::int32_t lives);

}  // namespace carrots
