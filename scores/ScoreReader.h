// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/FileHandle.h"

namespace carrots {

// One record as read back: the name keeps its trailing blanks.
struct ScoreRecord {
  std::string name;
  std::int32_t time = 0;
  std::int32_t kills = 0;
};

// A number field of a record line: an optional sign, then decimal digits, or hexadecimal
// ones after "$" or "0x"; the value must fit 32 bits. Anything else gives nothing.
std::optional<std::int32_t> ParseScoreInteger(std::string_view text);

// Reads the score file front to back through a fixed buffer, so that a line of any length
// costs no memory. Reading never changes the file.
class ScoreReader {
 public:
  // Opens the score file for reading; nothing when it does not exist. Raises otherwise.
  static std::optional<ScoreReader> OpenIfPresent();

  bool eof();
  // Drops everything up to and including the next LF (or to the end of the file).
  void skipLine();
  // The lines left from here on: an unterminated last line counts, an empty rest does not.
  std::int64_t countLines();
  // Back to the first byte.
  void rewind();

  // Name (up to 5 characters, stopping at a line end), time, kills (a number missing from
  // the line is taken from the next one; 0 at the end of the file), then the rest of the
  // line is skipped. A field that is not a number raises "Invalid numeric input", but only
  // once the line has been skipped.
  ScoreRecord ReadScoreRecord();

 private:
  explicit ScoreReader(FileHandle file) : file_(std::move(file)) {}

  // The byte `ahead` places after the current one, or -1 past the end of the file.
  int peek(std::size_t ahead = 0);
  bool atLineEnd();
  std::optional<std::int32_t> readInteger();
  // The record of a line that lies whole in the buffer with both numbers on it, read straight
  // from the buffer; nothing, with nothing consumed, for any other line.
  std::optional<ScoreRecord> readRecordInBuffer();

  static constexpr std::size_t kBufferSize = std::size_t{64} * 1024;  // bytes

  FileHandle file_;
  std::vector<char> buffer_ = std::vector<char>(kBufferSize);
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool endOfFileSeen_ = false;  // asking the system again at the end costs a call per byte
};

// What the score board reads: every record line after the two heading lines, one record
// per line counted. A missing file, or one of fewer than 2 lines, holds no records.
std::vector<ScoreRecord> ReadScoreRecords();

}  // namespace carrots
