// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/Image.h"
#include "ui/Timer.h"

namespace carrots {

// The shot has come close enough to the bunny to hit it: the shot vanishes back to its rest
// position and the lane's hit counter counts one. Positions only; visibility is not looked at.
void ShotReached(ui::TImage& bunny, ui::TImage& shot, std::int32_t& counter);

// The shot is deep inside the bunny (the bunny stands close to the cannon): it hits as above
// and the shot's flight ends here.
void ShotPassed(ui::TImage& bunny, ui::TImage& shot, ui::TTimer& shotTimer, std::int32_t& counter);

}  // namespace carrots
