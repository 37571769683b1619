// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/ProcessCounters.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/XServerCpu.h"

namespace bench {
namespace {

// voluntary_ctxt_switches and nonvoluntary_ctxt_switches of a status file, added up.
long contextSwitches(const std::filesystem::path& status) {
  std::ifstream file(status);
  std::string line;
  long switches = 0;
  while (std::getline(file, line)) {
    for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
      const std::string prefix = key;
      // The prefix must sit at the very start of the line. "nonvoluntary_ctxt_switches:" contains
      // the other key, so a search anywhere in the line would add the involuntary count twice.
      if (line.rfind(prefix, 0) == 0) switches += std::stol(line.substr(prefix.size()));
    }
  }
  return switches;
}

}  // namespace

ProcessCounters ProcessCounters::read(pid_t pid) {
  const std::filesystem::path process = "/proc/" + std::to_string(pid);
  ProcessCounters counters;
  std::string stat;
  // If the file cannot be opened, `stat` stays empty, no ')' is found and `running` ends up false.
  std::getline(std::ifstream(process / "stat"), stat);
  // The state follows the command name, which may hold blanks; Z and X are an ended process.
  const auto close = stat.rfind(')');
  // The last ')' is the one that closes the name, since the name may hold brackets too. In "12 (a
  // b) S 1" it is at index 7, so the state is at 9.
  counters.running = close != std::string::npos && close + 2 < stat.size() &&
                     stat[close + 2] != 'Z' && stat[close + 2] != 'X';
  counters.cpuSeconds = scheduledCpuSeconds(pid);
  counters.mainThreadSwitches = contextSwitches(process / "status");
  std::error_code error;
  // With `error` passed in, a process that has gone gives an empty listing here instead of an
  // exception.
  for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
    const std::string tid = task.path().filename();
    if (tid.find_first_not_of("0123456789") != std::string::npos) continue;
    counters.threadSwitches[static_cast<pid_t>(std::stol(tid))] =
        contextSwitches(task.path() / "status");
  }
  return counters;
}

ProcessRates ratesBetween(const ProcessCounters& from, const ProcessCounters& to, double seconds) {
  long all = 0;
  for (const auto& [tid, switches] : to.threadSwitches) {
    const auto before = from.threadSwitches.find(tid);
    // A thread missing from `from` started in between, so its whole count belongs to the interval.
    // With {7: 10} before and {7: 15, 9: 3} after, the sum is 5 + 3 = 8, or 4 per second over 2
    // seconds.
    all += switches - (before == from.threadSwitches.end() ? 0 : before->second);
  }
  ProcessRates rates;
  rates.cpuShare = (to.cpuSeconds - from.cpuSeconds) / seconds;
  rates.mainThreadWakeUps =
      static_cast<double>(to.mainThreadSwitches - from.mainThreadSwitches) / seconds;
  rates.allThreadsWakeUps = static_cast<double>(all) / seconds;
  return rates;
}

}  // namespace bench
