// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

#include "scores/InOutErrors.h"

namespace carrots {
namespace {

constexpr auto kLockPoll = std::chrono::milliseconds(1);
constexpr auto kHandOver = 3 * kLockPoll;       // long enough for a waiting game's next poll
constexpr off_t kWaitingSign = off_t{1} << 40;  // a byte far beyond any score file

LockClock::time_point handOverEnds;  // this game leaves the file alone until then

// A byte-range lock of the given type on the waiting sign's byte.
struct flock waitingSign(int type) {
  struct flock sign {};
  sign.l_type = static_cast<short>(type);
  sign.l_whence = SEEK_SET;
  sign.l_start = kWaitingSign;
  sign.l_len = 1;
  return sign;
}

// A waiting sign: read or write, whichever the file's open mode allows.
bool showWaiting(int fd) {
  const int mode = fcntl(fd, F_GETFL);
  if (mode < 0) return false;
  struct flock sign = waitingSign((mode & O_ACCMODE) == O_WRONLY ? F_WRLCK : F_RDLCK);
  return fcntl(fd, F_OFD_SETLK, &sign) == 0;
}

// Taken down before each try: where flock(2) is built on byte-range locks (NFS), the sign
// would stand in this game's own way.
void withdrawWaiting(int fd) {
  struct flock sign = waitingSign(F_UNLCK);
  fcntl(fd, F_OFD_SETLK, &sign);
}

}  // namespace

void LockScoreFile(int fd, bool exclusive, LockClock::time_point deadline) {
  const int operation = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  bool waiting = false;
  for (;;) {
    if (waiting) withdrawWaiting(fd);
    waiting = false;
    if (flock(fd, operation) == 0) return;
    const int errnum = errno;
    switch (errnum) {
      case EINTR:
        continue;
      case EWOULDBLOCK:
        if (LockClock::now() >= deadline) RaiseInOutError(kSharingViolation);
        waiting = showWaiting(fd);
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

void WaitOutHandOver() {
  std::this_thread::sleep_until(handOverEnds);
}

void NoteWaitingGames(int fd) {
  struct flock probe = waitingSign(F_WRLCK);
  if (fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK)
    handOverEnds = LockClock::now() + kHandOver;
}

}  // namespace carrots
