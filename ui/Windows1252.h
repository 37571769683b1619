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

// Text in the named encoding (as iconv names it, e.g. "UTF-8" or "ISO-8859-15") as
// Windows-1252, with "?" for what Windows-1252 cannot hold and for bytes that are not
// text in that encoding.
std::string windows1252FromEncoding(std::string_view text, const char* encoding);

// Text in the system's encoding, as file names and the program's arguments come.
std::string windows1252FromSystemText(std::string_view text);

// The lower-case letter of a Windows-1252 character; any other character as it is.
char lowerWindows1252(char c);

}  // namespace ui
