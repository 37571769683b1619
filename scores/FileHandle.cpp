// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "scores/InOutErrors.h"
#include "scores/ScoreFile.h"

namespace carrots {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask

int openScoreFileDescriptor(int flags) {
  int fd;
  do {
    fd = ::open(kScoreFileName, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

FileHandle acceptPlainFileOnly(int fd) {
  FileHandle file(fd);
  struct stat info {};
  if (fstat(fd, &info) != 0) RaiseSystemError(errno);
  if (!S_ISREG(info.st_mode)) RaiseInOutError(kFileAccessDenied);
  return file;
}

}  // namespace

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileHandle OpenScoreFile(int flags) {
  const int fd = openScoreFileDescriptor(flags);
  if (fd < 0) RaiseSystemError(errno);
  return acceptPlainFileOnly(fd);
}

FileHandle OpenScoreFileIfPresent(int flags) {
  const int fd = openScoreFileDescriptor(flags);
  if (fd >= 0) return acceptPlainFileOnly(fd);
  const int errnum = errno;
  if (errnum == ENOENT && !WorkingFolderIsGone()) return FileHandle();
  RaiseSystemError(errnum);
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
    if (written > 0 || n == 0) RaiseInOutError(kDiskFull);
    RaiseSystemError(errno);
  }
}

void SyncToDisk(int fd) {
  if (fsync(fd) != 0) RaiseSystemError(errno);
}

void SyncWorkingFolder() {
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  ::close(folder);
}

}  // namespace carrots
