// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace ui {

// Text from outside (an argument, a variable) made safe to echo on a terminal: control
// characters (C0, DEL and C1), bytes that are no valid UTF-8 and the backslash itself are
// written as \xHH, so that nothing given to the program can move the cursor or recolour the
// terminal. Valid UTF-8 text is kept as it is.
std::string terminalSafe(std::string_view text);

}  // namespace ui
