// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/Image.h"

namespace carrots {

// One step of a walking bunny: shows it and moves it left, faster from level 2 on. There is
// no lower bound; the game tick's carrot check is what stops a bunny at the carrots.
void MoveBunny(ui::TImage& bunny, std::int32_t kills);

}  // namespace carrots
