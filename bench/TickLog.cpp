// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/TickLog.h"

#include <algorithm>

namespace bench {

int TickLog::addTimer(std::string name, Kind kind) {
  timers_.push_back({std::move(name), kind, {}});
  timers_.back().events.reserve(4096);
  return static_cast<int>(timers_.size()) - 1;
}

void TickLog::enabled(int timer, bool on, std::int64_t ns) {
  timers_[static_cast<std::size_t>(timer)].events.push_back(
      {ns, on ? Event::Type::Enabled : Event::Type::Disabled});
}

void TickLog::ticked(int timer, std::int64_t ns) {
  timers_[static_cast<std::size_t>(timer)].events.push_back({ns, Event::Type::Tick});
}

void TickLog::waited(WaitKind kind, std::int64_t startNs, std::int64_t endNs) {
  waits_.push_back({kind, startNs, endNs});
}

bool TickLog::overlapsWait(std::int64_t fromNs, std::int64_t toNs) const {
  return std::any_of(waits_.begin(), waits_.end(),
                     [&](const Wait& w) { return w.startNs < toNs && w.endNs > fromNs; });
}

int TickLog::waits(WaitKind kind, std::int64_t fromNs, std::int64_t toNs) const {
  return static_cast<int>(std::count_if(waits_.begin(), waits_.end(), [&](const Wait& w) {
    return w.kind == kind && w.startNs >= fromNs && w.startNs < toNs;
  }));
}

// A timer's pace is counted per enabled run, from the enabling (or the window's start) to
// the run's last tick: a run of n ticks at full pace spans n periods exactly, however short
// it is, so shots that fly for a second are not taken for slow.
std::vector<TickLog::TimerFigures> TickLog::figures(std::int64_t fromNs, std::int64_t toNs) const {
  std::vector<TimerFigures> result;
  for (const Timer& timer : timers_) {
    TimerFigures f{timer.name, timer.kind};
    bool running = false;
    std::int64_t runStart = 0;
    std::int64_t lastEvent = 0;
    std::int64_t lastTick = 0;
    long runTicks = 0;
    double runningNs = 0.0;
    auto closeRun = [&] {
      if (runTicks > 0) runningNs += static_cast<double>(lastTick - runStart);
      runTicks = 0;
    };
    for (const Event& e : timer.events) {
      if (e.ns < fromNs || e.ns >= toNs) {
        // Outside the window: only keep track of whether the timer runs.
        if (e.ns >= toNs) break;
        running = e.type != Event::Type::Disabled;
        lastEvent = runStart = e.ns;
        continue;
      }
      switch (e.type) {
        case Event::Type::Enabled:
          closeRun();
          running = true;
          runStart = lastEvent = e.ns;
          break;
        case Event::Type::Disabled:
          closeRun();
          running = false;
          break;
        case Event::Type::Tick: {
          if (!running || runStart < fromNs) {  // a run that began before the window
            closeRun();
            running = true;
            runStart = lastEvent = e.ns;
            break;
          }
          const double gapMs = static_cast<double>(e.ns - lastEvent) / 1e6;
          f.longestGapMs = std::max(f.longestGapMs, gapMs);
          if (!overlapsWait(lastEvent, e.ns))
            f.longestGapOutsideWaitsMs = std::max(f.longestGapOutsideWaitsMs, gapMs);
          ++f.ticks;
          ++runTicks;
          lastTick = lastEvent = e.ns;
          break;
        }
      }
    }
    closeRun();
    f.runningSeconds = runningNs / 1e9;
    f.ticksPerSecond = f.runningSeconds > 0 ? static_cast<double>(f.ticks) / f.runningSeconds : 0;
    result.push_back(f);
  }
  return result;
}

}  // namespace bench
