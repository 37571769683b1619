// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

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

// Where the file's first LF is, if anywhere. Only the first line is read, never the records.
std::optional<off_t> firstLineEnd(int fd, off_t length) {
  std::array<char, 4096> chunk{};
  for (off_t offset = 0; offset < length;) {
    const std::size_t n = ReadAt(fd, chunk.data(), chunk.size(), offset);
    if (n == 0) break;
    const void* lf = std::memchr(chunk.data(), '\n', n);
    if (lf != nullptr) return offset + (static_cast<const char*>(lf) - chunk.data());
    offset += static_cast<off_t>(n);
  }
  return std::nullopt;
}

// What goes before the record so that it lands on line 3 or later, as its own line: the
// board takes the first two lines for headings whatever they hold. An empty file gets
// both heading lines; a file of one line gets that line ended, then the second heading
// line; a longer file whose last line has no line end gets one.
std::string mendBeforeRecord(int fd, off_t length) {
  if (length == 0) return headingLines();
  const std::optional<off_t> lf = firstLineEnd(fd, length);
  std::string mend;
  if (!lf) mend.append(kLineEnd);
  if (!lf || *lf == length - 1) return mend.append(kHeadingLine2).append(kLineEnd);
  char last = 0;
  if (ReadAt(fd, &last, 1, length - 1) == 1 && last != '\n') mend.append(kLineEnd);
  return mend;
}

// A first record that failed leaves no file behind where there was none; waiting games
// notice that their locked file lost its name and open the name afresh.
void removeIfStillOurs(const FileHandle& file) {
  struct stat opened {};
  struct stat named {};
  if (fstat(file.fd(), &opened) == 0 && stat(kScoreFileName, &named) == 0 &&
      opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
    ::unlink(kScoreFileName);
}

// Appends under the exclusive lock, in append mode, so that nothing but this record
// can come between the length read here and the write. On failure the file is cut back
// to that length.
void appendLocked(const FileHandle& file, const std::string& line, bool wasMissing) {
  const int fd = file.fd();
  struct stat info {};
  if (fstat(fd, &info) != 0) RaiseSystemError(errno, FileStep::Opening);
  const off_t oldLength = info.st_size;
  const std::string bytes = mendBeforeRecord(fd, oldLength) + line;
  try {
    WriteAll(fd, bytes);
    SyncToDisk(fd);
  } catch (...) {
    if (ftruncate(fd, oldLength) == 0) fsync(fd);
    if (wasMissing && oldLength == 0) removeIfStillOurs(file);
    throw;
  }
  if (wasMissing) SyncWorkingFolder();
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
// own close (which ignores the result) is enough. A missing file is created without
// O_EXCL: another game may create it at the same moment, and both then share it through
// the lock.
void AppendScoreRecord(const std::string& name, std::int32_t time, std::int32_t kills) {
  const std::string line = ScoreRecordLine(name, time, kills);
  FileHandle file = OpenScoreFileIfPresent(O_RDWR | O_APPEND);
  const bool wasMissing = !file.isOpen();
  if (wasMissing) file = OpenScoreFile(O_RDWR | O_APPEND | O_CREAT);
  appendLocked(file, line, wasMissing);
}

// The headings are written over the start of the file before it is cut to their length.
// Cutting first frees the file's blocks, and on a full disk another program may take them
// before the headings are in, which left an empty file. In a file that begins with the
// headings, the write puts back the bytes that are there: a file system that overwrites in
// place (tmpfs, ext4) needs no new block for that, and one that copies on write (btrfs)
// fails the write or the sync for want of one, with the old bytes still in place. So
// whichever step fails, such a file keeps its old bytes or holds exactly the headings.
// Not truncated by the open, which comes before the lock.
void CreateScoreFile() {
  const FileHandle file = OpenScoreFile(O_WRONLY | O_CREAT);
  const std::string headings = headingLines();
  WriteAll(file.fd(), headings);  // from the first byte: the file was just opened
  SyncToDisk(file.fd());
  CutTo(file.fd(), static_cast<off_t>(headings.size()));
  SyncToDisk(file.fd());
  SyncWorkingFolder();
}

}  // namespace carrots
