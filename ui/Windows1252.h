// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace ui {

// The character of one Windows-1252 byte, which always lies in Unicode's first 64K characters:
// a whole score board goes to the text box without a detour through UTF-8.
char16_t utf16FromWindows1252(char byte);

// The game's text is 8-bit Windows-1252 (the score file, names, captions); the desktop
// speaks UTF-8. A character that Windows-1252 cannot hold becomes "?".
std::string utf8FromWindows1252(std::string_view text);
std::string windows1252FromUtf8(std::string_view text);

}  // namespace ui
