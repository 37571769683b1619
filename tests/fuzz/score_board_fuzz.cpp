// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the score file, read into the score board by a click on HIGHSCORES: the board
// shows exactly the records that the reading rules give, most kills first, or the error
// "Invalid numeric input." with the board hidden. Never a crash, a hang or a leak.
//
// The rules are written out a second time here, independently of scores/, as the oracle.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameWindow.h"
#include "scores/BoardOrder.h"
#include "tests/fuzz/FuzzWorkingFolder.h"
#include "tests/support/ScriptedBackend.h"

namespace {

constexpr std::size_t kNameLength = 5;     // characters
constexpr std::size_t kNumberLength = 32;  // characters of one number field, at most
constexpr unsigned char kLastBlank = 32;   // codes 0 to 32 separate numbers

struct Record {
  std::string name;
  std::int32_t time = 0;
  std::int32_t kills = 0;
};

struct Expected {
  bool invalidNumber = false;
  std::vector<Record> records;
};

// An optional sign, then decimal digits, or hexadecimal ones after "$" or "0x"; 32 bits.
std::optional<std::int32_t> parseNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("$")) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * base + digit;
    if (value > (std::int64_t{1} << 31)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

Expected readByTheRules(std::string_view bytes) {
  std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (!bytes.empty() && bytes.back() != '\n') ++lines;
  Expected expected;
  if (lines < 2) return expected;  // no records: the empty board

  std::size_t pos = 0;
  const auto skipLine = [&] {
    const std::size_t lf = bytes.find('\n', pos);
    pos = lf == std::string_view::npos ? bytes.size() : lf + 1;
  };
  const auto atLineEnd = [&] {
    return bytes[pos] == '\n' ||
           (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n');
  };
  const auto number = [&]() -> std::optional<std::int32_t> {
    while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) <= kLastBlank) ++pos;
    if (pos == bytes.size()) return 0;
    const std::size_t start = pos;
    while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) > kLastBlank &&
           pos - start < kNumberLength)
      ++pos;
    return parseNumber(bytes.substr(start, pos - start));
  };

  skipLine();
  skipLine();
  for (std::size_t i = 2; i < lines; ++i) {
    Record record;
    while (record.name.size() < kNameLength && pos < bytes.size() && !atLineEnd())
      record.name += bytes[pos++];
    const std::optional<std::int32_t> time = number();
    const std::optional<std::int32_t> kills = number();
    skipLine();
    if (!time || !kills) return {true, {}};
    record.time = *time;
    record.kills = *kills;
    expected.records.push_back(record);
  }
  return expected;
}

std::vector<std::string> boardLines(std::vector<Record> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const Record& a, const Record& b) { return a.kills > b.kills; });
  std::vector<std::string> lines;
  for (const Record& r : records)
    lines.push_back(carrots::BoardLine(r.name, std::to_string(r.time), std::to_string(r.kills)));
  return lines;
}

const fuzzing::WorkingFolder& workingFolder() {
  static const fuzzing::WorkingFolder folder;
  return folder;
}

[[noreturn]] void mismatch(const char* what) {
  workingFolder().fail(what);
}

// The game window, made once; it lives for the whole run, as the window does.
struct Board {
  testing_support::ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  carrots::GameWindow form{app};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Board* const board = new Board;
  const fuzzing::InWorkingFolder here(workingFolder());
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream("file1.txt", std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  board->backend.messages.clear();
  testing_support::clickOn(*board->form.play().highscoresLabel);  // HIGHSCORES

  const Expected expected = readByTheRules(bytes);
  const auto& messages = board->backend.messages;
  if (expected.invalidNumber) {
    if (messages.size() != 1 || messages[0].text != "Invalid numeric input." ||
        messages[0].icon != ui::MessageIcon::Error)
      mismatch("a field that is not a number was not reported");
    if (board->form.boardText->Visible()) mismatch("the board shows after an error");
  } else {
    if (!messages.empty()) mismatch(("unexpected message: " + messages[0].text).c_str());
    if (!board->form.boardText->Visible()) mismatch("the board is not shown");
    if (board->form.boardText->lines() != boardLines(expected.records))
      mismatch("the board's lines differ from the records of the reading rules");
  }

  testing_support::clickOn(*board->form.backLabel);  // BACK
  if (!board->form.boardText->lines().empty()) mismatch("BACK left lines in the board");
  return 0;
}
