// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/ChildProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "bench/ProcessStats.h"

namespace bench {

// Forks a program with its standard output on a pipe, hands its lines out through a LineReader,
// and takes its resource use when it is reaped. pid_ stays positive until terminateAndReap has
// waited for the child, so the destructor can follow an explicit call without signalling twice.
// cpuMs_ stays 0 until then.
ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment,
                           const std::string& workingDir) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot create a pipe");
  startedNs_ = monotonicNs();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (chdir(workingDir.c_str()) != 0) _exit(126);
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  // While the parent held this write end, the pipe would never report end of file after the child
  // exits.
  close(pipeEnds[1]);
  output_ = pipeEnds[0];
  lines_.setFd(output_);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) terminateAndReap();
  if (output_ >= 0) close(output_);
}

std::optional<std::string> ChildProcess::readLine(int timeoutMs) {
  return lines_.readLine(timeoutMs);
}

double ChildProcess::terminateAndReap() {
  if (pid_ <= 0) return 0.0;
  kill(pid_, SIGTERM);
  int status = 0;
  rusage usage{};
  // A signal can interrupt the wait, so EINTR retries; wait4 reports this child's usage alone.
  while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  cpuMs_ = (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1000.0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // For 1, 2, 3, 4 n is 4, giving (2 + 3) / 2 = 2.5.
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace bench
