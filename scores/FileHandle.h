// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string_view>

namespace carrots {

// The one open handle on the score file during an operation; closed again when the
// operation ends, also when it ends with an error. Closing it also lets go of its lock.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_), locked_(other.locked_) {
    other.fd_ = -1;
  }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The handle holds the score file's lock: closing it looks for games waiting for it.
  void markLocked() { locked_ = true; }

 private:
  void close() noexcept;

  int fd_ = -1;
  bool locked_ = false;  // by this game, through FileLock
};

// Opens the score file with open(2) flags and locks it (shared when read-only, exclusive
// otherwise), so that two games or a player's flock(1) script never write it at once and a
// reader never sees half a record. A lock held elsewhere is waited for about 2 s, then
// "I/O error 32" is raised with nothing changed; a file system that cannot lock is used
// without the lock. Only a plain file is accepted (code 5 otherwise), so that nothing can
// hang on a pipe or device, or read one without end. Raises the input/output error.
FileHandle OpenScoreFile(int flags);

// Like OpenScoreFile, but a score file that does not exist (in a working folder that does)
// gives a handle that is not open instead of an error.
FileHandle OpenScoreFileIfPresent(int flags);

// Writes every byte or raises: fewer bytes taken than asked is "Disk full" (101).
void WriteAll(int fd, std::string_view bytes);

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
std::size_t ReadAt(int fd, char* buffer, std::size_t size, off_t offset);

// Cuts the file to `length` bytes, or raises.
void CutTo(int fd, off_t length);

// Makes what was written reach the disk, or raises.
void SyncToDisk(int fd);

// Makes a newly created file's entry in the working folder reach the disk. Some file
// systems cannot sync a folder; the file's own data is synced either way.
void SyncWorkingFolder();

}  // namespace carrots
