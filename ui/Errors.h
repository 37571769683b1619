// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// An error raised underneath a handler. It ends the running handler and is shown by the
// application's default error display; the game itself catches none.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The input/output error of a file operation, with its run-time error code.
class InOutError : public Error {
 public:
  InOutError(int code, const std::string& message) : Error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace ui
