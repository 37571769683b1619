// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "scores/InOutErrors.h"
#include "scores/ScoreFile.h"

namespace carrots {
namespace {

constexpr unsigned char kLastBlank = 32;      // codes 0 to 32 separate numbers
constexpr std::size_t kMaxNumberLength = 32;  // characters of one number field
constexpr int kHeadingLines = 2;

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than either base, so the check against the base refuses the character.
  return 99;
}

}  // namespace

// The sign comes before the base prefix: "-$1F" gives -31, while "$-1F" is refused because "-" is
// no digit.
std::optional<std::int32_t> ParseScoreInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  // One more than the largest int32, so that "-2147483648" parses; the same digits without the
  // minus are refused after the loop.
  constexpr std::int64_t kLargestMagnitude = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (char c : text) {
    const int digit = digitValue(c);
    if (digit >= base) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checked after each digit, so the next step starts from 2^31 at most and cannot overflow 64
    // bits, however long the text.
    if (magnitude > kLargestMagnitude) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<ScoreReader> ScoreReader::OpenIfPresent() {
  // Read-only, so the lock is shared; the reader owns the handle and keeps the lock until it is
  // destroyed.
  FileHandle file = OpenScoreFileIfPresent(O_RDONLY);
  if (!file.isOpen()) return std::nullopt;
  return ScoreReader(std::move(file));
}

// Looks at a byte without consuming it, or gives -1 past the end. A refill moves the unread bytes
// to the front, so pointers into the buffer do not survive a call. With pos_ 10 and end_ 11,
// peek(1) moves one byte down and reads on from index 1.
int ScoreReader::peek(std::size_t ahead) {
  while (end_ - pos_ <= ahead) {
    if (endOfFileSeen_) return -1;
    if (pos_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
      end_ -= pos_;
      pos_ = 0;
    }
    const ssize_t n = ::read(file_.fd(), buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseSystemError(errno, FileStep::Reading);
    if (n == 0) {
      endOfFileSeen_ = true;
      return -1;
    }
    end_ += static_cast<std::size_t>(n);
  }
  // Through unsigned char, so that a byte 0xFF gives 255 and not the -1 of the end.
  return static_cast<unsigned char>(buffer_[pos_ + ahead]);
}

bool ScoreReader::eof() {
  return peek() < 0;
}

bool ScoreReader::atLineEnd() {
  const int c = peek();
  return c == '\n' || (c == '\r' && peek(1) == '\n');
}

void ScoreReader::skipLine() {
  while (peek() >= 0) {
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', end_ - pos_);
    if (lf != nullptr) {
      pos_ += static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1;
      return;
    }
    pos_ = end_;
  }
}

std::int64_t ScoreReader::countLines() {
  std::int64_t lineEnds = 0;
  bool unterminatedRest = false;
  while (peek() >= 0) {
    const char* from = buffer_.data() + pos_;
    const char* to = buffer_.data() + end_;
    lineEnds += std::count(from, to, '\n');
    // Only the last chunk's answer survives. "a\nb" and "a\nb\n" both count as 2 lines, an empty
    // file as 0.
    unterminatedRest = to[-1] != '\n';
    pos_ = end_;
  }
  return lineEnds + (unterminatedRest ? 1 : 0);
}

void ScoreReader::rewind() {
  if (lseek(file_.fd(), 0, SEEK_SET) < 0) RaiseSystemError(errno, FileStep::Reading);
  // The buffered bytes belong to the old position and must go together with it.
  pos_ = end_ = 0;
  endOfFileSeen_ = false;
}

std::optional<std::int32_t> ScoreReader::readInteger() {
  int c = peek();
  while (c >= 0 && c <= kLastBlank) {
    ++pos_;
    c = peek();
  }
  if (c < 0) return 0;  // the end of the file reads as 0
  std::string run;
  // A longer run is split: its 33rd character stays unread and begins the next number.
  while (c > kLastBlank && run.size() < kMaxNumberLength) {
    run.push_back(static_cast<char>(c));
    ++pos_;
    c = peek();
  }
  return ParseScoreInteger(run);
}

// The quick way for a line that lies whole in the buffer. Until the record is certain pos_ stays
// put, so after nullopt ReadScoreRecord can start again from the same byte.
std::optional<ScoreRecord> ScoreReader::readRecordInBuffer() {
  const char* const begin = buffer_.data() + pos_;
  const auto* const lineEnd = static_cast<const char*>(std::memchr(begin, '\n', end_ - pos_));
  if (lineEnd == nullptr) return std::nullopt;
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= kLastBlank; };
  const char* p = begin;
  // The name is a fixed width, blanks included: "Al" followed by its 25 spaces gives "Al" and
  // three spaces, and the other 22 are skipped before the time.
  while (static_cast<std::size_t>(p - begin) < kNameLength && p != lineEnd &&
         !(*p == '\r' && p + 1 == lineEnd))
    ++p;
  ScoreRecord record;
  record.name.assign(begin, p);
  std::optional<std::int32_t> numbers[2];
  for (auto& number : numbers) {
    while (p != lineEnd && isBlank(*p)) ++p;
    if (p == lineEnd) return std::nullopt;  // the number comes from a later line
    // The scan below needs no test for lineEnd, since LF is itself a blank and stops it.
    const char* const start = p;
    while (!isBlank(*p) && static_cast<std::size_t>(p - start) < kMaxNumberLength) ++p;
    number = ParseScoreInteger(std::string_view(start, static_cast<std::size_t>(p - start)));
  }
  // Moved on before the error is raised, as the slow way does with skipLine, so both leave the
  // reader at the next line.
  pos_ = static_cast<std::size_t>(lineEnd - buffer_.data()) + 1;
  if (!numbers[0] || !numbers[1]) RaiseInOutError(kInvalidNumericInput);
  record.time = *numbers[0];
  record.kills = *numbers[1];
  return record;
}

ScoreRecord ScoreReader::ReadScoreRecord() {
  // The peek also fills an empty buffer, which readRecordInBuffer does not do itself.
  if (peek() >= 0) {
    if (std::optional<ScoreRecord> record = readRecordInBuffer()) return std::move(*record);
  }
  ScoreRecord record;
  while (record.name.size() < kNameLength && peek() >= 0 && !atLineEnd()) {
    record.name.push_back(buffer_[pos_]);
    ++pos_;
  }
  const std::optional<std::int32_t> time = readInteger();
  const std::optional<std::int32_t> kills = readInteger();
  // Drops whatever follows the kills; if a number came from a later line, the rest of that line
  // goes.
  skipLine();
  if (!time || !kills) RaiseInOutError(kInvalidNumericInput);
  record.time = *time;
  record.kills = *kills;
  return record;
}

std::vector<ScoreRecord> ReadScoreRecords() {
  std::optional<ScoreReader> reader = ScoreReader::OpenIfPresent();
  if (!reader) return {};
  // Counting consumes the whole file, hence the rewind before the records are read.
  const std::int64_t lines = reader->countLines();
  if (lines < kHeadingLines) return {};
  reader->rewind();
  for (int i = 0; i < kHeadingLines; ++i) reader->skipLine();
  std::vector<ScoreRecord> records;
  constexpr std::int64_t kLargestReservation = 1 << 24;  // records; beyond, grow as read
  // At least two lines are certain here, so the difference cannot go negative and turn into a huge
  // size.
  records.reserve(static_cast<std::size_t>(std::min(lines - kHeadingLines, kLargestReservation)));
  for (std::int64_t i = kHeadingLines; i < lines; ++i) records.push_back(reader->ReadScoreRecord());
  return records;
}

}  // namespace carrots
