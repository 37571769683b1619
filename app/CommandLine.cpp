// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "ui/TerminalText.h"

namespace carrots {
namespace {

// Qt's options that take the next argument as their value, those of its X11 platform among
// them, and those that stand alone (Qt also accepts them with two dashes). The command line
// is read before Qt starts, so that a wrong one is refused even where no display opens.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "display",
                                                                  "geometry",
                                                                  "qwindowgeometry",
                                                                  "title",
                                                                  "qwindowtitle",
                                                                  "icon",
                                                                  "qwindowicon",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "session",
                                                                  "name",
                                                                  "visual"};
// The names stand without dashes because optionName strips them before any lookup.
constexpr std::array<std::string_view, 5> kQtOptionsAlone = {"reverse", "widgetcount",
                                                             "testability", "nograb", "dograb"};
// Qt's options that also take their value after an equals sign.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its dashes, or nothing for an argument that is no option.
std::optional<std::string_view> optionName(std::string_view argument) {
  // The two-dash test has to come first: "--style" starts with "-" too, and taking off a single
  // dash would leave "-style", which matches no table.
  if (argument.starts_with("--"))
    argument.remove_prefix(2);
  else if (argument.starts_with("-"))
    argument.remove_prefix(1);
  else
    return std::nullopt;
  // A bare "-" or "--" gives an empty name rather than nothing, and that matches no table entry.
  // The view points into the caller's text, so it must not outlive it.
  return argument;
}

template <std::size_t N>
bool named(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Only a value in the next argument counts here. "-style=fusion" has the name "style=fusion",
// which is not in the table, so the argument after it is left alone; isQtOptionAlone accepts that
// form.
bool takesValue(std::string_view argument) {
  const auto name = optionName(argument);
  return name && named(kQtOptionsWithValue, *name);
}

bool isQtOptionAlone(std::string_view argument) {
  const auto name = optionName(argument);
  if (!name) return false;
  // The equals forms are matched by prefix alone, so whatever follows the sign, even nothing, is
  // left for Qt to judge.
  return named(kQtOptionsAlone, *name) ||
         std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                     [&](std::string_view prefix) { return name->starts_with(prefix); });
}

// Standard output stays empty, so a script that captures it never mistakes the usage text for a
// result.
TerminalAnswer usageError(const std::string& what) {
  return {kUsageError, "", "carrots: " + what + "\n" + usage()};
}

// The quotes make even an empty argument visible in the message, as ''.
std::string quoted(const std::string& argument) {
  return "'" + ui::terminalSafe(argument) + "'";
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
         "Qt program.\n"
         "\n"
         "The installed carrots and the desktop menu keep the scores in file1.txt in\n"
         "$XDG_DATA_HOME/carrots, or ~/.local/share/carrots; the game in its build folder\n"
         "(./build/carrots) keeps them in file1.txt in the current folder.\n";
}

std::string versionLine() {
  return std::string("carrots ") + CARROTS_VERSION + "\n";
}

// The first question found wins, so "-v --help" prints the version. Other arguments are not
// checked here: "--bogus --help" still shows the help.
std::optional<TerminalAnswer> answerBeforeStart(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-h" || argument == "--help") return TerminalAnswer{0, usage(), ""};
    if (argument == "-v" || argument == "--version") return TerminalAnswer{0, versionLine(), ""};
    // Skips the value, so in "-title --help" the second word is a title and no question. If the
    // option stands last, the index merely runs past the end and the loop stops; readStartOptions
    // reports the lack.
    if (takesValue(argument)) ++i;
  }
  return std::nullopt;
}

// Stops at the first wrong argument. It has no case for --help or --version and would refuse them
// as unknown, so answerBeforeStart has to be asked first.
std::variant<StartOptions, TerminalAnswer> readStartOptions(
    const std::vector<std::string>& arguments) {
  StartOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--fullscreen") {
      options.fullScreen = true;
    } else if (takesValue(argument)) {
      // Tested before the index moves on. The value itself is not examined: "-title --fullscreen"
      // sets a title and leaves full screen off.
      if (i + 1 == arguments.size())
        return usageError("Qt's option " + quoted(argument) + " needs a value");
      ++i;
    } else if (isQtOptionAlone(argument)) {
      continue;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      // A lone "-" is too short for this case and is reported as an unexpected argument, while
      // "--" counts as an unknown option.
      return usageError("unknown option " + quoted(argument));
    } else {
      return usageError("unexpected argument " + quoted(argument));
    }
  }
  return options;
}

// Starting at 1 leaves out the program's name, and an argc of 0 or 1 gives an empty list.
std::vector<std::string> argumentsOf(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// Output is buffered, so a full disk may show only at the flush; both calls must succeed before
// the answer counts as written.
int deliver(const TerminalAnswer& answer) {
  // An answer that could not be written is no answer: a script must not take it as given.
  const bool written = std::fputs(answer.out.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  std::fputs(answer.err.c_str(), stderr);
  // A failed write replaces the answer's own status, even that of a usage error.
  if (!written) {
    std::fputs("carrots: write error\n", stderr);
    return 1;
  }
  return answer.status;
}

}  // namespace carrots
