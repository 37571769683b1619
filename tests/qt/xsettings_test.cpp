// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's settings as its settings manager publishes them on the X server, and the
// sound settings the bell takes from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/qt/sound/SoundSettings.h"
#include "ui/qt/sound/XSettings.h"

namespace {

using ui::qt::parseXSettings;
using ui::qt::SoundSettings;
using ui::qt::soundSettingsFrom;
using ui::qt::XSettings;

// The bytes of a string literal, zero bytes included, without its terminating zero.
template <std::size_t N>
std::vector<std::uint8_t> bytes(const char (&text)[N]) {
  return {text, text + N - 1};
}

// Four settings as a settings manager on a little-endian machine publishes them: a string,
// a colour, and two integers. Names and strings are padded to 4 bytes.
const std::vector<std::uint8_t> kLittleEndian = bytes(
    "\x00\x00\x00\x00"
    "\x2a\x00\x00\x00"  // serial
    "\x04\x00\x00\x00"  // four settings
    // Net/SoundThemeName = "ubuntu"
    "\x01\x00\x12\x00"
    "Net/SoundThemeName\0\0"
    "\x07\x00\x00\x00"
    "\x06\x00\x00\x00"
    "ubuntu\0\0"
    // Gtk/FgColor, a colour
    "\x02\x00\x0b\x00"
    "Gtk/FgColor\0"
    "\x00\x00\x00\x00"
    "\xff\xff\x00\x00\x00\x00\xff\xff"
    // Net/EnableEventSounds = 0
    "\x00\x00\x15\x00"
    "Net/EnableEventSounds\0\0\0"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    // Net/DoubleClickTime = 400
    "\x00\x00\x13\x00"
    "Net/DoubleClickTime\0"
    "\x00\x00\x00\x00"
    "\x90\x01\x00\x00");

// The same settings from a big-endian machine.
const std::vector<std::uint8_t> kBigEndian = bytes(
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x2a"
    "\x00\x00\x00\x04"
    "\x01\x00\x00\x12"
    "Net/SoundThemeName\0\0"
    "\x00\x00\x00\x07"
    "\x00\x00\x00\x06"
    "ubuntu\0\0"
    "\x02\x00\x00\x0b"
    "Gtk/FgColor\0"
    "\x00\x00\x00\x00"
    "\xff\xff\x00\x00\x00\x00\xff\xff"
    "\x00\x00\x00\x15"
    "Net/EnableEventSounds\0\0\0"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x13"
    "Net/DoubleClickTime\0"
    "\x00\x00\x00\x00"
    "\x00\x00\x01\x90");

TEST(XSettings, ReadsStringsAndIntegersInEitherByteOrderAndSkipsColours) {
  for (const auto* fixture : {&kLittleEndian, &kBigEndian}) {
    SCOPED_TRACE(fixture == &kLittleEndian ? "little-endian" : "big-endian");
    const auto settings = parseXSettings(*fixture);
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->strings,
              (std::map<std::string, std::string>{{"Net/SoundThemeName", "ubuntu"}}));
    EXPECT_EQ(settings->integers, (std::map<std::string, std::int32_t>{
                                      {"Net/EnableEventSounds", 0}, {"Net/DoubleClickTime", 400}}));
  }
}

TEST(XSettings, PropertyCutShortAnywhereGivesNothing) {
  for (std::size_t size = 0; size < kLittleEndian.size(); ++size)
    EXPECT_FALSE(parseXSettings({kLittleEndian.data(), size}).has_value()) << size << " bytes";
}

TEST(XSettings, UnknownByteOrderOrTypeGivesNothing) {
  auto badOrder = kLittleEndian;
  badOrder[0] = 2;
  EXPECT_FALSE(parseXSettings(badOrder).has_value());
  auto badType = kLittleEndian;
  badType[12] = 3;  // the first setting's type
  EXPECT_FALSE(parseXSettings(badType).has_value());
}

TEST(XSettings, AnEmptyListAndANegativeInteger) {
  const auto empty = parseXSettings(bytes("\0\0\0\0\0\0\0\0\0\0\0\0"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->integers.empty() && empty->strings.empty());
  const auto negative =
      parseXSettings(bytes("\0\0\0\0\0\0\0\0\x01\0\0\0"
                           "\0\0\x04\0Gtk/\0\0\0\0\xff\xff\xff\xff"));
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(negative->integers.at("Gtk/"), -1);
}

TEST(SoundSettings, TakenFromTheDesktopWhereItSaysAndFreedesktopOtherwise) {
  struct Case {
    const char* what;
    XSettings published;
    SoundSettings expected;
  };
  const Case cases[] = {
      {"nothing published", {}, {true, "freedesktop"}},
      {"a theme", {{}, {{"Net/SoundThemeName", "ubuntu"}}}, {true, "ubuntu"}},
      {"an empty theme name", {{}, {{"Net/SoundThemeName", ""}}}, {true, "freedesktop"}},
      {"sounds off", {{{"Net/EnableEventSounds", 0}}, {}}, {false, "freedesktop"}},
      {"sounds on", {{{"Net/EnableEventSounds", 1}}, {}}, {true, "freedesktop"}},
      {"other settings only",
       {{{"Net/DoubleClickTime", 0}}, {{"Net/ThemeName", "Adwaita"}}},
       {true, "freedesktop"}},
  };
  for (const Case& c : cases) {
    const SoundSettings got = soundSettingsFrom(c.published);
    EXPECT_EQ(got.eventSounds, c.expected.eventSounds) << c.what;
    EXPECT_EQ(got.themeName, c.expected.themeName) << c.what;
  }
  EXPECT_EQ(soundSettingsFrom(*parseXSettings(kLittleEndian)), (SoundSettings{false, "ubuntu"}));
}

}  // namespace
