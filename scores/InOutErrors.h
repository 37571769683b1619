// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace carrots {

// Raises ui::InOutError with the run-time error code and its message ("File not found",
// "Disk full", ... and "I/O error <code>" for codes without a message of their own).
[[noreturn]] void RaiseInOutError(int code);

// What the game was doing with the score file when the system refused: the same system
// error means a different thing while opening, reading or writing.
enum class FileStep { Opening, Reading, Writing };

// The run-time error code of a system error number (never EINTR, which callers retry).
// This is the one place where system errors become the game's error codes.
int InOutErrorCode(int errnum, FileStep step);

// Raises the input/output error that matches a system error number.
[[noreturn]] void RaiseSystemError(int errnum, FileStep step);

// True when the working folder has been removed while the game runs: the file name
// carries no folder, so a missing path then means a missing folder, not a missing file.
bool WorkingFolderIsGone();

// Error codes of the score file's operations.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kWriteFault = 29;
inline constexpr int kReadFault = 30;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kSharingViolation = 32;  // another program holds the file
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
inline constexpr int kDiskFullSystem = 112;  // no room left to create the file

}  // namespace carrots
