// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "bench/LineReader.h"

namespace bench {

// One xdotool that stays running and takes its commands a line at a time on standard input,
// so that a run's clicks and keys come from one X client through XTest rather than from a
// new process each. What it prints comes back through readLine.
class InputClient {
 public:
  // Throws std::runtime_error when xdotool cannot be started.
  InputClient();
  ~InputClient();
  InputClient(const InputClient&) = delete;
  InputClient& operator=(const InputClient&) = delete;

  // Sends one command line, such as "mousemove --window 123 10 20 click 1"; it runs at once.
  void send(const std::string& command);
  // The next line xdotool prints; nothing if it prints none within `timeoutMs`.
  std::optional<std::string> readLine(int timeoutMs);
  // The window of process `pid` that is shown, once there is one; throws after `timeoutMs`.
  std::string visibleWindowOf(pid_t pid, int timeoutMs);

 private:
  pid_t pid_ = -1;
  int commands_ = -1;
  int output_ = -1;
  LineReader lines_;
};

}  // namespace bench
