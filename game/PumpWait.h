// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace carrots {

class Play;

// Waits waitMs milliseconds while the window's events go on being handled, so the game runs
// on during a kill. Every wait shares the play's two clock readings: a wait nested inside
// another overwrites them, and the outer wait then ends as soon as the inner one returns.
void PumpWait(Play& play, std::int32_t waitMs);

}  // namespace carrots
