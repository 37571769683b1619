// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace bench {

// Reads the lines another program writes to a pipe, waiting for each no longer than told.
// Does not own the pipe's end.
class LineReader {
 public:
  explicit LineReader(int fd = -1) : fd_(fd) {}
  void setFd(int fd) { fd_ = fd; }
  // The next line, without its line end; nothing if none comes within `timeoutMs` or the
  // writer closes its end.
  std::optional<std::string> readLine(int timeoutMs);

 private:
  int fd_;
  std::string buffered_;
};

}  // namespace bench
