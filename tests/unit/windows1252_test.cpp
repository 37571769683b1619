// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ui/Windows1252.h"

namespace {

TEST(Windows1252, RoundTripsEveryCharacterItCanHold) {
  const std::pair<std::string, std::string> cases[] = {
      {"Tom", "Tom"},
      {"J\xF6rg", "J\xC3\xB6rg"},        // ö
      {"\x80", "\xE2\x82\xAC"},          // euro sign
      {"\x9F", "\xC5\xB8"},              // Ÿ
      {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},  // Š š
  };
  for (const auto& [cp1252, utf8] : cases) {
    EXPECT_EQ(ui::utf8FromWindows1252(cp1252), utf8);
    EXPECT_EQ(ui::windows1252FromUtf8(utf8), cp1252);
  }
}

TEST(Windows1252, ACharacterItCannotHoldBecomesAQuestionMark) {
  EXPECT_EQ(ui::windows1252FromUtf8("a\xE2\x98\x83z"), "a?z");  // snowman
  EXPECT_EQ(ui::windows1252FromUtf8("\xF0\x9F\x90\xB0"), "?");  // rabbit face
  EXPECT_EQ(ui::windows1252FromUtf8("\xC3"), "?");              // cut short
  EXPECT_EQ(ui::windows1252FromUtf8("\xC3(x"), "?(x");          // bad continuation
}

// File names come in the system's encoding; the game's text is Windows-1252.
TEST(Windows1252, TextInAnotherEncodingIsDecodedFirst) {
  struct Case {
    const char* encoding;
    std::string text;
    std::string cp1252;
  };
  const Case cases[] = {
      {"UTF-8", "M\xC3\xB6hren", "M\xF6hren"},
      {"ISO-8859-15", "M\xF6hren \xA4", "M\xF6hren \x80"},  // the euro sign moves
      {"ISO-8859-2", "\xA9t\xECp\xE1n", "\x8At?p\xE1n"},    // Ě has no place
      {"ANSI_X3.4-1968", "M\xC3\xB6hren", "M??hren"},       // bytes ASCII does not have
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::windows1252FromEncoding(c.text, c.encoding), c.cp1252) << c.encoding;
}

TEST(Windows1252, LowerCaseFollowsItsOwnLetters) {
  const std::string upper = "AZ\xC0\xC9\xD6\xDE\x8A\x8C\x8E\x9F";
  const std::string lower = "az\xE0\xE9\xF6\xFE\x9A\x9C\x9E\xFF";
  for (std::size_t i = 0; i < upper.size(); ++i)
    EXPECT_EQ(ui::lowerWindows1252(upper[i]), lower[i]) << i;
  for (const char other : std::string("az09.\xD7\xDF\xF6\x80?"))  // × and ß have no case
    EXPECT_EQ(ui::lowerWindows1252(other), other);
}

}  // namespace
