// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the player can see is Windows-1252, as everything the game shows and stores:
// the captions the window starts with, what the play and the screens write, and the score
// file's error messages. The lists of texts are checked complete against their sources.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/FormDefinition.h"
#include "app/PlayerTexts.h"
#include "game/PlayTexts.h"
#include "scores/InOutErrors.h"
#include "ui/Errors.h"

namespace {

namespace fs = std::filesystem;

// Why the text is not Windows-1252 the game can show, or "" when it is: a control
// character, one of the five bytes Windows-1252 leaves unassigned, or a character typed
// into the source, which the compiler stores as UTF-8 (a lead byte and its continuations).
std::string faultOf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return "a control character at " + std::to_string(i);
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
      return "a byte Windows-1252 leaves unassigned at " + std::to_string(i);
    const int continuations = byte >= 0xF0 && byte <= 0xF4   ? 3
                              : byte >= 0xE0 && byte <= 0xEF ? 2
                              : byte >= 0xC2 && byte <= 0xDF ? 1
                                                             : 0;
    if (continuations == 0 || i + continuations >= text.size()) continue;
    bool utf8 = true;
    for (int k = 1; k <= continuations; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      utf8 = utf8 && next >= 0x80 && next <= 0xBF;
    }
    if (utf8) return "a UTF-8 character at " + std::to_string(i);
  }
  return "";
}

// The sources' root, from this file's own place in tests/unit/.
fs::path sourceRoot() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

std::string readSource(const fs::path& relative) {
  std::ifstream in(sourceRoot() / relative, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << relative;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of a C++ string literal's body: its escapes (\xE9, \", \\, \n) decoded.
std::string unescape(std::string_view body) {
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      text += body[i];
      continue;
    }
    const char c = body[++i];
    if (c == 'x') {
      std::size_t digits = 0;
      while (i + 1 + digits < body.size() &&
             std::isxdigit(static_cast<unsigned char>(body[i + 1 + digits])))
        ++digits;
      text += static_cast<char>(std::stoi(std::string(body.substr(i + 1, digits)), nullptr, 16));
      i += digits;
    } else {
      text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
  }
  return text;
}

// Every text a header of texts defines (`constexpr char kName[] = "..." "...";`), adjacent
// literals joined as the compiler joins them.
std::multiset<std::string> textsDefinedIn(const std::string& source) {
  static const std::regex definition(
      R"re(constexpr\s+char\s+\w+\[\]\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);)re");
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  std::multiset<std::string> texts;
  for (std::sregex_iterator d(source.begin(), source.end(), definition), end; d != end; ++d) {
    const std::string literals = (*d)[1];
    std::string text;
    for (std::sregex_iterator l(literals.begin(), literals.end(), literal); l != end; ++l)
      text += unescape((*l)[1].str());
    texts.insert(text);
  }
  return texts;
}

// The score file's error messages, as the player sees them for every code.
std::vector<std::string> inOutErrorMessages() {
  std::vector<std::string> messages;
  for (int code = 0; code < 256; ++code) {
    try {
      carrots::RaiseInOutError(code);
    } catch (const ui::InOutError& error) {
      messages.emplace_back(error.what());
    }
  }
  return messages;
}

// Every caption, prompt and message the player can see.
std::vector<std::string> everyPlayerText() {
  std::vector<std::string> texts(carrots::kPlayTexts.begin(), carrots::kPlayTexts.end());
  texts.insert(texts.end(), carrots::kScreenTexts.begin(), carrots::kScreenTexts.end());
  for (const carrots::ElementDefinition& e : carrots::elementDefinitions())
    if (e.kind == carrots::ElementKind::Label || e.kind == carrots::ElementKind::CheckBox)
      texts.emplace_back(e.shows);
  texts.push_back(carrots::windowProperties().caption);
  for (std::string& message : inOutErrorMessages()) texts.push_back(std::move(message));
  return texts;
}

TEST(PlayerTexts, AreWindows1252WrittenAsAsciiOrEscapes) {
  for (const std::string& text : everyPlayerText()) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(faultOf(text), "") << "in \"" << text << "\"";
  }
}

// A text added to a header of texts but left out of its list would go unchecked.
TEST(PlayerTexts, EachListNamesEveryTextOfItsHeader) {
  const struct {
    const char* header;
    std::vector<std::string_view> listed;
  } headers[] = {
      {"game/PlayTexts.h", {carrots::kPlayTexts.begin(), carrots::kPlayTexts.end()}},
      {"app/PlayerTexts.h", {carrots::kScreenTexts.begin(), carrots::kScreenTexts.end()}},
  };
  for (const auto& [header, listed] : headers) {
    const std::multiset<std::string> defined = textsDefinedIn(readSource(header));
    EXPECT_EQ(defined, std::multiset<std::string>(listed.begin(), listed.end())) << header;
  }
}

// The texts live in the headers of texts and the window's definition: a caption, message or
// prompt written as a literal where it is used would escape every check above.
TEST(PlayerTexts, NoCodeWritesALiteralText) {
  static const std::regex literalText(
      R"re(\b(setCaption|ShowMessage|InputBox|askName)\s*\(\s*")re");
  for (const char* folder : {"app", "game"}) {
    for (const auto& entry : fs::directory_iterator(sourceRoot() / folder)) {
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number)
        EXPECT_FALSE(std::regex_search(line, literalText))
            << entry.path().filename() << ":" << number << ": " << line;
    }
  }
}

// The source readers above, on fixtures: joined literals, escapes, and what is no text.
TEST(PlayerTexts, TheSourceReaderFindsEveryDefinedText) {
  const std::string header = R"src(
inline constexpr char kA[] = "plain";
inline constexpr char kB[] =
    "joined " "over"
    " lines";
inline constexpr char kC[] = "caf\xE9 \"quoted\"";  // a comment "not a text"
inline constexpr int kD = 3;
inline constexpr auto kList = std::to_array<std::string_view>({kA, kB});
)src";
  EXPECT_EQ(textsDefinedIn(header),
            (std::multiset<std::string>{"plain", "joined over lines", "caf\xE9 \"quoted\""}));
  EXPECT_EQ(unescape(R"(a\\b\x41)"), "a\\bA");
}

// The check itself: what it must let through and what it must catch.
TEST(PlayerTexts, TheCheckTellsWindows1252FromOtherText) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Highscores deleted", true},
      {"caf\xE9 \x80 \xFF", true},  // escaped Windows-1252: an accent, the euro, y diaeresis
      {"\xC3 alone", true},         // a lead byte not followed by continuations
      {"caf\xC3\xA9", false},       // "café" typed: UTF-8
      {"\xE2\x82\xAC 5", false},    // the euro sign typed: UTF-8
      {"tab\there", false},
      {"\x81", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(faultOf(text).empty(), valid) << "\"" << text << "\"";
}

}  // namespace
