// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace launcher {

// The folder the game plays in when started from the desktop: "carrots" in the player's
// data folder, $XDG_DATA_HOME or else ~/.local/share. A relative or empty XDG_DATA_HOME is
// ignored, as the XDG base directory rules ask. `xdgDataHome` may be null (unset).
std::filesystem::path scoresFolder(const char* xdgDataHome, const std::filesystem::path& home);

// The player's home: $HOME when it is an absolute path, else the home of the user database.
// Empty when neither is known.
std::filesystem::path homeFolder(const char* homeVariable);

// Creates the folder and every missing folder above it with mode 0700; a folder that is
// already there is left as it is. Returns why the game cannot keep its scores there, or an
// empty text when it can (the folder exists and the player may write and enter it).
std::string makeScoresFolder(const std::filesystem::path& folder);

}  // namespace launcher
