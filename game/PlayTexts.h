// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace carrots {

// Every caption and prompt that the play writes while a game runs and ends (the window's
// starting captions are app/FormDefinition.cpp, its messages app/PlayerTexts.h). The text is
// Windows-1252: plain ASCII, any other character as its escaped byte ("caf\xE9"), never
// typed, which the compiler would store as UTF-8. kPlayTexts lists them all for their test.

// --- the counters: "07/100" once the last level's mark is passed shows "250/???"
inline constexpr char kNoMarkText[] = "???";
inline constexpr char kLivesText[] = " Lives";  // after "2/3"

// --- the name prompt of a completed level and of a lost life
inline constexpr char kNamePromptCaption[] = "Highscore";
inline constexpr char kNamePromptText[] = "Naam invoeren (5 characters)";
inline constexpr char kLevelDoneNamePreset[] = "Dadir Irazez";
inline constexpr char kLifeLostNamePreset[] = "Anonymous";

// --- the main menu after a game or a level: START becomes REPLAY, and the continue label
// offers the next level. Its caption is also how a lost life knows which level to go back
// to, so the two are compared with these very values.
inline constexpr char kReplayCaption[] = "REPLAY";
inline constexpr char kContinueToLevel2[] = "level 2";
inline constexpr char kContinueToLevel3[] = "Level 3";

// --- a lost life's result: a headline and a line by the kills, numbers inserted
inline constexpr char kNotBadHeadline[] = "Not Bad..";
inline constexpr char kRealKillerHeadline[] = "Great! Your are a real killer, man!";
inline constexpr char kAmazingHeadline[] = "Amazing! Bugs will run away smelling you!";
inline constexpr char kUnbelievableHeadlineStart[] = "Unbelievable.. ";  // then the kills
inline constexpr char kUnbelievableHeadlineEnd[] = " bunnies..";
inline constexpr char kUnbelievableLine[] = "you really played this game that long..?";
inline constexpr char kKilledLineStart[] = "You killed ";   // then the kills
inline constexpr char kKilledLineEnd[] = " bunnies!";       // up to 300 kills
inline constexpr char kKilledManyLineEnd[] = " bunnies!!";  // above 300

// Every text above, for the test that checks them.
inline constexpr auto kPlayTexts = std::to_array<std::string_view>({
    kNoMarkText,
    kLivesText,
    kNamePromptCaption,
    kNamePromptText,
    kLevelDoneNamePreset,
    kLifeLostNamePreset,
    kReplayCaption,
    kContinueToLevel2,
    kContinueToLevel3,
    kNotBadHeadline,
    kRealKillerHeadline,
    kAmazingHeadline,
    kUnbelievableHeadlineStart,
    kUnbelievableHeadlineEnd,
    kUnbelievableLine,
    kKilledLineStart,
    kKilledLineEnd,
    kKilledManyLineEnd,
});

}  // namespace carrots
