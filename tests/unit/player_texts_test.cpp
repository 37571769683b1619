// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts the game writes are Windows-1252, as everything it shows and stores.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/PlayerTexts.h"

namespace {

// Why the text is not Windows-1252 the game can show, or "" when it is: a control
// character, one of the five bytes Windows-1252 leaves unassigned, or a character typed
// into the source, which the compiler stores as UTF-8 (a lead byte and its continuations).
std::string faultOf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return "a control character at " + std::to_string(i);
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
      return "a byte Windows-1252 leaves unassigned at " + std::to_string(i);
    const int continuations = byte >= 0xF0 && byte <= 0xF4   ? 3
                              : byte >= 0xE0 && byte <= 0xEF ? 2
                              : byte >= 0xC2 && byte <= 0xDF ? 1
                                                             : 0;
    if (continuations == 0 || i + continuations >= text.size()) continue;
    bool utf8 = true;
    for (int k = 1; k <= continuations; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      utf8 = utf8 && next >= 0x80 && next <= 0xBF;
    }
    if (utf8) return "a UTF-8 character at " + std::to_string(i);
  }
  return "";
}

TEST(PlayerTexts, AreWindows1252WrittenAsAsciiOrEscapes) {
  for (std::string_view text : carrots::kPlayerTexts) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(faultOf(text), "") << "in \"" << text << "\"";
  }
}

// The check itself: what it must let through and what it must catch.
TEST(PlayerTexts, TheCheckTellsWindows1252FromOtherText) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Highscores deleted", true},
      {"caf\xE9 \x80 \xFF", true},  // escaped Windows-1252: an accent, the euro, y diaeresis
      {"\xC3 alone", true},         // a lead byte not followed by continuations
      {"caf\xC3\xA9", false},       // "café" typed: UTF-8
      {"\xE2\x82\xAC 5", false},    // the euro sign typed: UTF-8
      {"tab\there", false},
      {"\x81", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(faultOf(text).empty(), valid) << "\"" << text << "\"";
}

}  // namespace
