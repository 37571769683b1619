// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what is answered before anything opens, and what the game accepts of
// the arguments Qt leaves over.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

namespace {

using carrots::TerminalAnswer;

// Which answer, if any, a list of arguments gets; None means the start goes on.
enum class Early { None, Help, Version };

struct EarlyCase {
  std::vector<std::string> arguments;
  Early expected;
};

// A request for help or the version counts wherever it stands, even after an unknown option, while
// unknown options by themselves get no answer at this stage. The exception is the argument right
// after an option that takes a value: in "-title --help" the second word is a title, but in
// "-platform offscreen -h" the value is used up and -h counts.
TEST(CommandLine, AnswersHelpAndVersionBeforeStarting) {
  const std::vector<EarlyCase> cases = {
      {{}, Early::None},
      {{"--fullscreen"}, Early::None},
      {{"--bogus"}, Early::None},
      {{"-h"}, Early::Help},
      {{"--help"}, Early::Help},
      {{"-v"}, Early::Version},
      {{"--version"}, Early::Version},
      {{"--fullscreen", "--help"}, Early::Help},
      {{"--bogus", "-v"}, Early::Version},
      {{"--help", "--version"}, Early::Help},
      {{"-platform", "offscreen", "-h"}, Early::Help},
      // The value of one of Qt's options is that option's, even when it looks like ours.
      {{"-title", "--help"}, Early::None},
      {{"--platform", "-v"}, Early::None},
      {{"-display", ":1", "--version"}, Early::Version},
      // Only whole arguments count.
      {{"--helpme"}, Early::None},
      {{"-hv"}, Early::None},
  };
  for (const auto& [arguments, expected] : cases) {
    std::string named;
    for (const std::string& a : arguments) named += " " + a;
    // The whole command line goes into the trace, because a failure inside the loop would
    // otherwise not tell which case it belongs to.
    SCOPED_TRACE("carrots" + named);
    const std::optional<TerminalAnswer> answer = carrots::answerBeforeStart(arguments);
    switch (expected) {
      case Early::None:
        EXPECT_FALSE(answer.has_value());
        break;
      case Early::Help:
        // The assertion must come before the dereference, as reading an empty optional is
        // undefined. It also ends the whole test, so later cases do not run after such a failure.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, (TerminalAnswer{0, carrots::usage(), ""}));
        break;
      case Early::Version:
        ASSERT_TRUE(answer.has_value());
        // The version macro has to expand to a string literal, since it is joined to its
        // neighbours by literal concatenation.
        EXPECT_EQ(*answer, (TerminalAnswer{0, "carrots " CARROTS_EXPECTED_VERSION "\n", ""}));
        break;
    }
  }
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string text = carrots::usage();
  EXPECT_TRUE(text.starts_with("Usage: carrots [OPTION]...\n"));
  // The option spellings are searched for anywhere in the text, so the layout of the usage may
  // change freely as long as these strings stay whole.
  for (const char* option : {"-h, --help", "-v, --version", "--fullscreen", "-platform"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

struct StartCase {
  std::vector<std::string> arguments;
  bool fullScreen;
  // Also selects the expected kind of result: when it is empty, start options must come back,
  // otherwise a terminal answer. The fullScreen value is compared only in the first case.
  std::string complaint;  // none where the game starts
};

TEST(CommandLine, AcceptsFullScreenAndRefusesAnythingElse) {
  // Repeating --fullscreen is harmless, but one bad argument refuses the whole line even after a
  // good one. A leading dash makes the complaint speak of an option, except for a lone "-", which
  // is reported as an unexpected argument like a file name.
  const std::vector<StartCase> cases = {
      {{}, false, ""},
      {{"--fullscreen"}, true, ""},
      {{"--fullscreen", "--fullscreen"}, true, ""},
      {{"--bogus"}, false, "carrots: unknown option '--bogus'\n"},
      {{"--fullscreen", "-x"}, false, "carrots: unknown option '-x'\n"},
      {{"-fullscreen"}, false, "carrots: unknown option '-fullscreen'\n"},
      {{"file1.txt"}, false, "carrots: unexpected argument 'file1.txt'\n"},
      {{"-"}, false, "carrots: unexpected argument '-'\n"},
  };
  for (const auto& [arguments, fullScreen, complaint] : cases) {
    std::string named;
    for (const std::string& a : arguments) named += " " + a;
    SCOPED_TRACE("carrots" + named);
    const auto read = carrots::readStartOptions(arguments);
    if (complaint.empty()) {
      ASSERT_TRUE(std::holds_alternative<carrots::StartOptions>(read));
      EXPECT_EQ(std::get<carrots::StartOptions>(read).fullScreen, fullScreen);
    } else {
      ASSERT_TRUE(std::holds_alternative<TerminalAnswer>(read));
      // A refusal leaves the second field empty and puts the complaint, followed by the usage
      // text, in the third; answers to help and version do the reverse.
      EXPECT_EQ(std::get<TerminalAnswer>(read),
                (TerminalAnswer{carrots::kUsageError, "", complaint + carrots::usage()}));
    }
  }
}

TEST(CommandLine, TakesTheArgumentsAfterTheProgramName) {
  // The count decides where the list ends, not the null pointer: with 3 the two words after the
  // program name are taken, with 1 none, although the array holds more.
  const char* const argv[] = {"/usr/games/carrots", "-platform", "offscreen", nullptr};
  EXPECT_EQ(carrots::argumentsOf(3, argv), (std::vector<std::string>{"-platform", "offscreen"}));
  EXPECT_TRUE(carrots::argumentsOf(1, argv).empty());
}

}  // namespace
