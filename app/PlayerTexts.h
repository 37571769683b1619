// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace carrots {

// The messages of the window's own screens (what the play writes is game/PlayTexts.h). The
// text is Windows-1252: plain ASCII, any other character as its escaped byte ("caf\xE9"),
// never typed. kScreenTexts lists them all for their test.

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
