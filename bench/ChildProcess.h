// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/LineReader.h"

namespace bench {

// A program started by a bench with its standard output piped back, ended and reaped by it.
class ChildProcess {
 public:
  // Starts `argv` in `workingDir` with `environment` added to this process's environment
  // (entries "NAME=value"). Throws std::runtime_error when it cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               const std::string& workingDir);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The monotonic time just before the program was started.
  std::int64_t startedNs() const { return startedNs_; }
  // The next line the program writes, without its line end; nothing if it writes none within
  // `timeoutMs` or closes its output.
  std::optional<std::string> readLine(int timeoutMs);
  // Ends the program with SIGTERM and waits for it; its peak resident memory in MB.
  double terminateAndReap();
  // The CPU time, user and system, the program used until it ended.
  double cpuMs() const { return cpuMs_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  LineReader lines_;
  std::int64_t startedNs_ = 0;
  double cpuMs_ = 0.0;
};

// The median of a non-empty list.
double median(std::vector<double> values);

}  // namespace bench
