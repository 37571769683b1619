// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <map>

namespace bench {

// What a running process has spent so far, read from /proc: its CPU time and how often each
// of its threads was switched out, voluntarily (it went to sleep) or not. Every switch ends a
// stretch of running, so the counts say how often the process wakes up.
struct ProcessCounters {
  bool running = false;                  // false once it has ended, or if it cannot be seen
  double cpuSeconds = 0;                 // run by the scheduler, every thread alive when read
  long mainThreadSwitches = 0;           // the thread the process began with
  std::map<pid_t, long> threadSwitches;  // every thread alive when read, by thread id

  static ProcessCounters read(pid_t pid);
};

// The change between two readings of one process, per second of `seconds`.
struct ProcessRates {
  double cpuShare = 0;  // of one core
  double mainThreadWakeUps = 0;
  double allThreadsWakeUps = 0;  // threads that ended in between are not counted
};

ProcessRates ratesBetween(const ProcessCounters& from, const ProcessCounters& to, double seconds);

}  // namespace bench
