// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/FileHandle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "scores/InOutErrors.h"
#include "scores/ScoreFile.h"

namespace carrots {
namespace {

using Clock = std::chrono::steady_clock;

constexpr mode_t kNewFileMode = 0666;                // narrowed by the umask
constexpr auto kLockWait = std::chrono::seconds(2);  // then "I/O error 32"
constexpr auto kLockPoll = std::chrono::milliseconds(1);
// After writing the file a game leaves it alone this long, so that another game polling
// for it gets its turn even when this one writes record after record.
constexpr auto kHandOver = 2 * kLockPoll;

Clock::time_point lastWriteClosed;  // when this game last closed the file after writing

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

// Polls rather than blocks, so the wait is bounded without a signal to interrupt it. The
// game's window is not served meanwhile: the wait is short and comes between two events.
void lockWithin(const FileHandle& file, int operation, Clock::time_point deadline) {
  for (;;) {
    if (flock(file.fd(), operation | LOCK_NB) == 0) return;
    const int errnum = errno;
    switch (errnum) {
      case EINTR:
        continue;
      case EWOULDBLOCK:
        if (Clock::now() >= deadline) RaiseInOutError(kSharingViolation);
        std::this_thread::sleep_for(kLockPoll);
        continue;
      case ENOLCK:
      case EOPNOTSUPP:
      case ENOSYS:
      case EINVAL:
        return;  // this file system cannot lock: go on as the game did without locks
      default:
        RaiseSystemError(errnum, FileStep::Opening);
    }
  }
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
  const int operation = (flags & O_ACCMODE) == O_RDONLY ? LOCK_SH : LOCK_EX;
  std::this_thread::sleep_until(lastWriteClosed + kHandOver);
  const Clock::time_point deadline = Clock::now() + kLockWait;
  for (;;) {
    const int fd = openScoreFileDescriptor(flags);
    if (fd < 0) {
      const int errnum = errno;
      if (mayBeMissing && errnum == ENOENT && !WorkingFolderIsGone()) return FileHandle();
      RaiseSystemError(errnum, FileStep::Opening);
    }
    FileHandle file(fd, operation == LOCK_EX);
    acceptPlainFileOnly(file);
    lockWithin(file, operation, deadline);
    if (stillCarriesTheName(file)) return file;
    if (Clock::now() >= deadline) RaiseInOutError(kSharingViolation);
  }
}

}  // namespace

FileHandle::~FileHandle() {
  close();
}

void FileHandle::close() noexcept {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (handsOver_) lastWriteClosed = Clock::now();
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    handsOver_ = other.handsOver_;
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
