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

}  // namespace
