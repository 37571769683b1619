// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace carrots {

// The messages of the window's own screens. What the play writes is game/PlayTexts.h, the
// captions the window starts with are its definition's data (app/FormDefinition.cpp) and the
// score file's error messages its own table (scores/InOutErrors.cpp).
//
// The game's text is Windows-1252: plain ASCII, any other character as its escaped
// Windows-1252 byte ("caf\xE9"), never typed. The player-texts test checks every text listed
// in kScreenTexts below, and that the list names every text of this file.

// --- the score board's messages
inline constexpr char kConfirmClearMessage[] =
    "Are you sure? You really wanna delete all highscores?";
inline constexpr char kCheckEitherBoxMessage[] = "You have to check either box";
inline constexpr char kScoresDeletedMessage[] = "Highscores deleted";

// Every text above, for the test that checks them.
inline constexpr auto kScreenTexts = std::to_array<std::string_view>({
    kConfirmClearMessage,
    kCheckEitherBoxMessage,
    kScoresDeletedMessage,
});

}  // namespace carrots
