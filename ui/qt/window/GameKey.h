// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

#include "ui/Key.h"

namespace ui::qt {

// The game's key for a key event: Return and the keypad's Enter are Enter, a keypad digit is
// its digit. A key held with Ctrl, Alt or Meta is the desktop's shortcut, no game key.
Key gameKey(const QKeyEvent& event);

}  // namespace ui::qt
