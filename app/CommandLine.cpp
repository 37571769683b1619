// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace carrots {
namespace {

// Qt's options that take the next argument as their value (Qt also accepts them with two
// dashes).
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "display",         "geometry",
    "qwindowgeometry", "title",
    "qwindowtitle",    "icon",
    "qwindowicon",     "style",
    "stylesheet"};

// Strips the leading dashes and compares the rest as a whole word, so "-style" and "--style" match
// while "style" does not. A value joined on, as in "-style=x", matches nothing, and the argument
// after it is still read.
bool takesValue(std::string_view argument) {
  // Two dashes are tested first: "--style" also starts with "-", and taking off only one would
  // leave "-style", which is not in the list.
  if (argument.starts_with("--"))
    argument.remove_prefix(2);
  else if (argument.starts_with("-"))
    argument.remove_prefix(1);
  else
    return false;
  return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), argument) !=
         kQtOptionsWithValue.end();
}

TerminalAnswer usageError(const std::string& what) {
  return {kUsageError, "", "carrots: " + what + "\n" + usage()};
}

}  // namespace

std::string usage() {
  return "Usage: carrots [OPTION]...\n"
         "Defend the carrots against the bunnies: an arcade game.\n"
         "\n"
         "  -h, --help        show this help and exit\n"
         "  -v, --version     show the version and exit\n"
         "      --fullscreen  start in full screen (F11 switches it on and off)\n"
         "\n"
         "Qt's own options (-display, -platform, -geometry and the others) work as in any\n"
         "Qt program. The scores are kept in file1.txt in the current folder.\n";
}

std::string versionLine() {
  return std::string("carrots ") + CARROTS_VERSION + "\n";
}

// The first help or version option wins. Anything else is passed over without complaint, since
// readStartOptions is where unknown options are refused.
std::optional<TerminalAnswer> answerBeforeStart(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-h" || argument == "--help") return TerminalAnswer{0, usage(), ""};
    if (argument == "-v" || argument == "--version") return TerminalAnswer{0, versionLine(), ""};
    // Steps over the value: with "-title" "-h", i goes from 0 to 1 here and to 2 in the loop, so
    // "-h" stays a title. If the option comes last, the loop just ends.
    if (takesValue(argument)) ++i;
  }
  return std::nullopt;
}

std::variant<StartOptions, TerminalAnswer> readStartOptions(
    const std::vector<std::string>& arguments) {
  StartOptions options;
  for (const std::string& argument : arguments) {
    // The first argument that is not accepted ends the reading. A lone "-" or an empty string
    // counts as an unexpected argument, not as an option.
    if (argument == "--fullscreen")
      options.fullScreen = true;
    else if (argument.starts_with("-") && argument.size() > 1)
      return usageError("unknown option '" + argument + "'");
    else
      return usageError("unexpected argument '" + argument + "'");
  }
  return options;
}

std::vector<std::string> argumentsOf(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

int deliver(const TerminalAnswer& answer) {
  std::fputs(answer.out.c_str(), stdout);
  // Flushed before standard error is written, so the two texts keep their order when both go to
  // one terminal.
  std::fflush(stdout);
  std::fputs(answer.err.c_str(), stderr);
  return answer.status;
}

}  // namespace carrots
