// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace carrots {

// The one open handle on the score file during an operation; closed again when the
// operation ends, also when it ends with an error.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// Opens the score file with open(2) flags; raises the input/output error on failure. Only a
// plain file is accepted: a folder, pipe or device carrying the name is refused (code 5),
// so that nothing can hang on it or be read from it without end.
FileHandle OpenScoreFile(int flags);

// Like OpenScoreFile, but a score file that does not exist (in a working folder that does)
// gives a handle that is not open instead of an error.
FileHandle OpenScoreFileIfPresent(int flags);

// Writes every byte or raises: fewer bytes taken than asked is "Disk full" (101).
void WriteAll(int fd, std::string_view bytes);

// Makes what was written reach the disk, or raises.
void SyncToDisk(int fd);

// Makes a newly created file's entry in the working folder reach the disk. Some file
// systems cannot sync a folder; the file's own data is synced either way.
void SyncWorkingFolder();

}  // namespace carrots
