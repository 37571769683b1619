// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what is answered before anything opens, and what the game accepts of
// the arguments Qt leaves over.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
  const std::vector<StartCase> cases = {
      {{}, false, ""},
      {{"--fullscreen"}, true, ""},
      {{"--fullscreen", "--fullscreen"}, true, ""},
      {{"--bogus"}, false, "carrots: unknown option '--bogus'\n"},
      {{"--fullscreen", "-x"}, false, "carrots: unknown option '-x'\n"},
      {{"-fullscreen"}, false, "carrots: unknown option '-fullscreen'\n"},
      {{"file1.txt"}, false, "carrots: unexpected argument 'file1.txt'\n"},
      {{"-"}, false, "carrots: unexpected argument '-'\n"},
      // Qt's options are read before Qt starts: passed over with their values, which may
      // look like ours, and refused alike, as Qt's, where the value is missing.
      {{"-platform", "offscreen", "--fullscreen"}, true, ""},
      {{"--display", ":1", "-geometry", "800x600+0+0", "-title", "--bogus"}, false, ""},
      {{"-session", "s1", "-name", "n", "-style", "fusion", "-stylesheet", "a.qss"}, false, ""},
      {{"-reverse", "--nograb", "-style=fusion", "-qmljsdebugger=port:1"}, false, ""},
      {{"-platform"}, false, "carrots: Qt's option '-platform' needs a value\n"},
      {{"--fullscreen", "-display"}, false, "carrots: Qt's option '-display' needs a value\n"},
      {{"-style"}, false, "carrots: Qt's option '-style' needs a value\n"},
      {{"-geometry", "640x480", "--title"},
       false,
       "carrots: Qt's option '--title' needs a value\n"},
      {{"-platform", "offscreen", "-x"}, false, "carrots: unknown option '-x'\n"},
      // A refused argument is shown, never obeyed: control characters, invalid UTF-8 and the
      // backslash escaped, other text as it is.
      {{"\x1b[31mred"}, false, "carrots: unexpected argument '\\x1B[31mred'\n"},
      {{"--a\x1b]0;title\x07"}, false, "carrots: unknown option '--a\\x1B]0;title\\x07'\n"},
      {{"\xc2\x9b"
        "2J"},
       false,
       "carrots: unexpected argument '\\xC2\\x9B2J'\n"},
      {{"bad\xff\xc3"}, false, "carrots: unexpected argument 'bad\\xFF\\xC3'\n"},
      {{"\xed\xa0\x80"}, false, "carrots: unexpected argument '\\xED\\xA0\\x80'\n"},
      {{"C:\\tmp\n"}, false, "carrots: unexpected argument 'C:\\x5Ctmp\\x0A'\n"},
      {{"Möhre-🥕"}, false, "carrots: unexpected argument 'Möhre-🥕'\n"},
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
      EXPECT_EQ(std::get<TerminalAnswer>(read),
                (TerminalAnswer{carrots::kUsageError, "", complaint + carrots::usage()}));
    }
  }
}

TEST(CommandLine, SaysWhyItCouldNotWriteItsAnswer) {
  // A full device takes nothing: the answer fails, and the status says so. In a child of its
  // own, whose standard output may go to the device.
  const auto answerOnFullDevice = [] {
    if (std::freopen("/dev/full", "w", stdout) == nullptr) std::exit(3);
    std::exit(carrots::deliver({0, carrots::usage(), ""}));
  };
  EXPECT_EXIT(answerOnFullDevice(), testing::ExitedWithCode(1), "^carrots: write error\n$");
}

TEST(CommandLine, TakesTheArgumentsAfterTheProgramName) {
  // The count decides where the list ends, not the null pointer: with 3 the two words after the
  // program name are taken, with 1 none, although the array holds more.
  const char* const argv[] = {"/usr/games/carrots", "-platform", "offscreen", nullptr};
  EXPECT_EQ(carrots::argumentsOf(3, argv), (std::vector<std::string>{"-platform", "offscreen"}));
  EXPECT_TRUE(carrots::argumentsOf(1, argv).empty());
}

}  // namespace
