// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// What happened to the game's timers during a run, stamped with the monotonic clock: when
// each was enabled and disabled and when each ticked, and the intervals in which a handler
// waited (a kill's busy wait, or a modal prompt) while other timers went on ticking.
class TickLog {
 public:
  enum class Kind { GameTick, Bunny, Shot };
  enum class WaitKind { Kill, Prompt };

  // Registers a timer; the returned index names it in the other calls.
  int addTimer(std::string name, Kind kind);
  void enabled(int timer, bool on, std::int64_t ns);
  void ticked(int timer, std::int64_t ns);
  void waited(WaitKind kind, std::int64_t startNs, std::int64_t endNs);

  // Figures for one timer over [fromNs, toNs).
  struct TimerFigures {
    std::string name;
    Kind kind;
    long ticks = 0;               // after each run's first
    double runningSeconds = 0.0;  // from each run's first tick to its last
    double ticksPerSecond = 0.0;  // 0 when the timer never completed a period
    double longestGapMs = 0.0;    // between two successive ticks of one enabled run
    double longestGapOutsideWaitsMs = 0.0;
    std::vector<double> firstStepsMs;  // from each enabling to its run's first tick
  };
  std::vector<TimerFigures> figures(std::int64_t fromNs, std::int64_t toNs) const;
  int waits(WaitKind kind, std::int64_t fromNs, std::int64_t toNs) const;

 private:
  struct Event {
    std::int64_t ns;
    enum class Type { Enabled, Disabled, Tick } type;
  };
  struct Timer {
    std::string name;
    Kind kind;
    std::vector<Event> events;
  };
  struct Wait {
    WaitKind kind;
    std::int64_t startNs, endNs;
  };
  bool overlapsWait(std::int64_t fromNs, std::int64_t toNs) const;

  std::vector<Timer> timers_;
  std::vector<Wait> waits_;
};

}  // namespace bench
