// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

// A key of the keyboard as the game sees it, whatever the toolkit. Digits and letters are
// their characters, '0' to '9' and 'A' to 'Z' (a keypad digit is its digit, a letter is the
// same with or without Shift); every other key is Other.
enum class Key : unsigned char { Other = 0, Enter = '\r', Escape = 0x1B, Space = ' ' };

// The key of a digit or an upper-case letter, Other for any other character.
constexpr Key keyOf(char c) {
  const bool digit = c >= '0' && c <= '9';
  const bool letter = c >= 'A' && c <= 'Z';
  return digit || letter ? static_cast<Key>(c) : Key::Other;
}

}  // namespace ui
