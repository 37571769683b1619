// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/InOutErrors.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "ui/Errors.h"

namespace carrots {
namespace {

std::string messageFor(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found";
    case kInvalidFilename:
      return "Invalid filename";
    case kTooManyOpenFiles:
      return "Too many open files";
    case kFileAccessDenied:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case kDiskFull:
      return "Disk full";
    case kInvalidNumericInput:
      return "Invalid numeric input";
    // Codes such as 31, 32 and 112 end here, so a lock waited for too long reads "I/O error 32".
    default:
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace

// A removed working folder still answers stat, but with no links left.
bool WorkingFolderIsGone() {
  struct stat folder {};
  // A folder that stat cannot look at, for whatever reason, counts as gone too.
  if (stat(".", &folder) != 0) return true;
  return folder.st_nlink == 0;
}

void RaiseInOutError(int code) {
  throw ui::InOutError(code, messageFor(code));
}

// errnum is a copy, so the stat made for ENOENT may overwrite errno without changing the result.
int InOutErrorCode(int errnum, FileStep step) {
  switch (errnum) {
    case ENOENT:
      return WorkingFolderIsGone() ? kInvalidFilename : kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kFileAccessDenied;
    case ENOSPC:
    case EDQUOT:
      // A full disk has two codes: 112 while opening, shown as "I/O error 112", and 101 once the
      // file is open, shown as "Disk full".
      return step == FileStep::Opening ? kDiskFullSystem : kDiskFull;
    case EFBIG:
      return step == FileStep::Writing ? kDiskFull : kGeneralFailure;
    case EIO:
      if (step == FileStep::Reading) return kReadFault;
      if (step == FileStep::Writing) return kWriteFault;
      return kGeneralFailure;
    // Numbers not listed, ENOMEM for one, become 31, so callers need no check of their own before
    // passing errno on.
    default:
      return kGeneralFailure;
  }
}

void RaiseSystemError(int errnum, FileStep step) {
  RaiseInOutError(InOutErrorCode(errnum, step));
}

}  // namespace carrots
