// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace carrots {

// What the game is to do when it starts.
struct StartOptions {
  bool fullScreen = false;
};

// An answer given on the terminal instead of a game: what goes to standard output and
// standard error, and the program's exit status.
struct TerminalAnswer {
  int status = 0;
  std::string out;
  std::string err;
  friend bool operator==(const TerminalAnswer&, const TerminalAnswer&) = default;
};

inline constexpr int kUsageError = 2;

// The text of --help.
std::string usage();
// The text of --version.
std::string versionLine();

// The questions a program answers before it opens anything: --help and --version (also
// -h, -v), wherever they stand. `arguments` leaves out the program's name; the value after
// one of Qt's options that take one is not read as an option of the game.
std::optional<TerminalAnswer> answerBeforeStart(const std::vector<std::string>& arguments);

// The game's own options, read before Qt starts: Qt's options are passed over with their
// values, anything else is refused (shown with its control characters escaped), and so is
// one of Qt's options that lacks its value.
std::variant<StartOptions, TerminalAnswer> readStartOptions(
    const std::vector<std::string>& arguments);

// The arguments after the program's name, as strings.
std::vector<std::string> argumentsOf(int argc, const char* const* argv);

// Prints the answer and gives its exit status; 1 when standard output could not be written.
int deliver(const TerminalAnswer& answer);

}  // namespace carrots
