// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "scores/FileLock.h"
#include "scores/InOutErrors.h"
#include "scores/ScoreFile.h"

namespace carrots {
namespace {

constexpr mode_t kNewFileMode = 0666;                // narrowed by the umask
constexpr auto kLockWait = std::chrono::seconds(2);  // then "I/O error 32"

int openScoreFileDescriptor(int flags) {
  int fd;
  do {
    fd = ::open(kScoreFileName, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

void acceptPlainFileOnly(const FileHandle& file) {
  struct stat info {};
  if (fstat(file.fd(), &info) != 0) RaiseSystemError(errno, FileStep::Opening);
  if (!S_ISREG(info.st_mode)) RaiseInOutError(kFileAccessDenied);
}

// A game whose failed first record removed the file it had created (see ScoreFile.cpp)
// may have done so while this handle waited for the lock; the lock is then on a file that
// no longer carries the name, and the name must be opened afresh.
bool stillCarriesTheName(const FileHandle& file) {
  struct stat opened {};
  struct stat named {};
  if (fstat(file.fd(), &opened) != 0) RaiseSystemError(errno, FileStep::Opening);
  if (opened.st_nlink == 0 || stat(kScoreFileName, &named) != 0) return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens and locks; a handle that is not open when the file is missing and `mayBeMissing`.
FileHandle openAndLock(int flags, bool mayBeMissing) {
  const bool exclusive = (flags & O_ACCMODE) != O_RDONLY;
  WaitOutHandOver();
  const LockClock::time_point deadline = LockClock::now() + kLockWait;
  for (;;) {
    const int fd = openScoreFileDescriptor(flags);
    if (fd < 0) {
      const int errnum = errno;
      if (mayBeMissing && errnum == ENOENT && !WorkingFolderIsGone()) return FileHandle();
      RaiseSystemError(errnum, FileStep::Opening);
    }
    FileHandle file(fd);
    acceptPlainFileOnly(file);
    LockScoreFile(file.fd(), exclusive, deadline);
    file.markLocked();
    if (stillCarriesTheName(file)) return file;
    if (LockClock::now() >= deadline) RaiseInOutError(kSharingViolation);
  }
}

}  // namespace

FileHandle::~FileHandle() {
  close();
}

void FileHandle::close() noexcept {
  if (fd_ < 0) return;
  if (locked_) NoteWaitingGames(fd_);
  ::close(fd_);
  fd_ = -1;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    locked_ = other.locked_;
    other.fd_ = -1;
  }
  return *this;
}

FileHandle OpenScoreFile(int flags) {
  return openAndLock(flags, false);
}

FileHandle OpenScoreFileIfPresent(int flags) {
  return openAndLock(flags, true);
}

void WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    if (written > 0 || n == 0) RaiseInOutError(kDiskFull);  // a short write
    RaiseSystemError(errno, FileStep::Writing);
  }
}

std::size_t ReadAt(int fd, char* buffer, std::size_t size, off_t offset) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = pread(fd, buffer + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseSystemError(errno, FileStep::Reading);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

void CutTo(int fd, off_t length) {
  while (ftruncate(fd, length) != 0)
    if (errno != EINTR) RaiseSystemError(errno, FileStep::Writing);
}

void SyncToDisk(int fd) {
  while (fsync(fd) != 0)
    if (errno != EINTR) RaiseSystemError(errno, FileStep::Writing);
}

void SyncWorkingFolder() {
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  ::close(folder);
}

}  // namespace carrots
