// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "scores/FileHandle.h"
#include "scores/InOutErrors.h"

namespace carrots {
namespace {

constexpr std::size_t kGapBeforeTime = 25;   // spaces
constexpr std::size_t kGapBeforeKills = 31;  // spaces
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kDelete = 127;

std::string headingLines() {
  std::string text;
  text.append(kHeadingLine1).append(kLineEnd).append(kHeadingLine2).append(kLineEnd);
  return text;
}

// Appends to an existing file: a line end first when its last line has none, so the
// record never merges into that line, and the heading lines first when the file is empty,
// since the board takes the first two lines for headings whatever they hold. On failure
// the file is cut back to its old length.
void appendToExistingFile(const FileHandle& file, const std::string& line) {
  const int fd = file.fd();
  const off_t oldLength = lseek(fd, 0, SEEK_END);
  if (oldLength < 0) RaiseSystemError(errno);
  std::string bytes;
  if (oldLength == 0) bytes = headingLines();
  if (oldLength > 0) {
    char last = 0;
    const ssize_t n = pread(fd, &last, 1, oldLength - 1);
    if (n < 0) RaiseSystemError(errno);
    if (n == 1 && last != '\n') bytes.append(kLineEnd);
  }
  bytes += line;
  try {
    WriteAll(fd, bytes);
    SyncToDisk(fd);
  } catch (...) {
    if (ftruncate(fd, oldLength) == 0) fsync(fd);
    throw;
  }
}

// Creates the missing file with its heading lines and the record; on failure the file is
// removed again, leaving things as they were. Returns false when another program created
// the file first.
bool appendToNewFile(const std::string& line) {
  const int fd = ::open(kScoreFileName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0 && errno == EEXIST) return false;
  if (fd < 0) RaiseSystemError(errno);
  const FileHandle file(fd);
  try {
    WriteAll(fd, headingLines() + line);
    SyncToDisk(fd);
  } catch (...) {
    ::unlink(kScoreFileName);
    throw;
  }
  SyncWorkingFolder();
  return true;
}

}  // namespace

std::string ScoreRecordLine(const std::string& name, std::int32_t time, std::int32_t kills) {
  std::string line = name.substr(0, kNameLength);
  for (char& c : line) {
    const auto code = static_cast<unsigned char>(c);
    if (code < kFirstPrintable || code == kDelete) c = '?';
  }
  line.append(kGapBeforeTime, ' ');
  line += std::to_string(time);
  line.append(kGapBeforeKills, ' ');
  line += std::to_string(kills);
  line.append(kLineEnd);
  return line;
}

// Once the data is synced, a failing close can no longer lose the record, so the handle's
// own close (which ignores the result) is enough.
void AppendScoreRecord(const std::string& name, std::int32_t time, std::int32_t kills) {
  const std::string line = ScoreRecordLine(name, time, kills);
  // Two tries: the file may appear between the two opens. A name that is neither a file
  // nor free (a dangling link) ends as a missing file rather than looping.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const FileHandle file = OpenScoreFileIfPresent(O_RDWR);
    if (file.isOpen()) {
      appendToExistingFile(file, line);
      return;
    }
    if (appendToNewFile(line)) return;
  }
  RaiseInOutError(kFileNotFound);
}

void CreateScoreFile() {
  const FileHandle file = OpenScoreFile(O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(file.fd(), headingLines());
  SyncToDisk(file.fd());
  SyncWorkingFolder();
}

}  // namespace carrots
