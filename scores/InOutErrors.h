// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace carrots {

// Raises ui::InOutError with the run-time error code and its message ("File not found",
// "Disk full", ... and "I/O error <code>" for codes without a message of their own).
[[noreturn]] void RaiseInOutError(int code);

// Raises the input/output error that matches an operating-system error number.
[[noreturn]] void RaiseSystemError(int errnum);

// True when the working folder has been removed while the game runs: the file name
// carries no folder, so a missing path then means a missing folder, not a missing file.
bool WorkingFolderIsGone();

// Error codes of the score file's operations.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
inline constexpr int kDiskFullSystem = 112;  // the disk refused every byte of a write

}  // namespace carrots
