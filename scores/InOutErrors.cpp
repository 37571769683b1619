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
    default:
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace

// A removed working folder still answers stat, but with no links left.
bool WorkingFolderIsGone() {
  struct stat folder {};
  if (stat(".", &folder) != 0) return true;
  return folder.st_nlink == 0;
}

void RaiseInOutError(int code) {
  throw ui::InOutError(code, messageFor(code));
}

void RaiseSystemError(int errnum) {
  switch (errnum) {
    case ENOENT:
      RaiseInOutError(WorkingFolderIsGone() ? kInvalidFilename : kFileNotFound);
    case ENOTDIR:
      RaiseInOutError(kInvalidFilename);
    case EMFILE:
    case ENFILE:
      RaiseInOutError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
      RaiseInOutError(kFileAccessDenied);
    case ENOSPC:
    case EDQUOT:
      RaiseInOutError(kDiskFullSystem);
    default:
      RaiseInOutError(errnum);
  }
}

}  // namespace carrots
