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

// A timer's pace is counted per enabled run, from its first tick to its last: a run of n ticks
// at full pace spans n - 1 periods exactly, however short it is, so shots that fly for a second
// are not taken for slow. The first step is apart: a timer started between two ticks of the
// game's clock (a shot fired) takes it on the clock's next tick but one, 10 to 20 ms after.
std::vector<TickLog::TimerFigures> TickLog::figures(std::int64_t fromNs, std::int64_t toNs) const {
  std::vector<TimerFigures> result;
  for (const Timer& timer : timers_) {
    TimerFigures f;
    f.name = timer.name;
    f.kind = timer.kind;
    bool running = false;
    std::int64_t enabledAt = 0;
    bool firstStepToCome = false;
    std::int64_t runStart = 0;
    std::int64_t lastTick = 0;
    long runTicks = 0;
    double runningNs = 0.0;
    auto closeRun = [&] {
      if (runTicks > 0) runningNs += static_cast<double>(lastTick - runStart);
      runTicks = 0;
    };
    for (const Event& e : timer.events) {
      if (e.ns >= toNs) break;
      const bool inside = e.ns >= fromNs;
      switch (e.type) {
        case Event::Type::Enabled:
          closeRun();
          running = true;
          enabledAt = e.ns;
          firstStepToCome = inside;
          runStart = -1;  // until the run's first tick inside the window
          break;
        case Event::Type::Disabled:
          closeRun();
          running = false;
          break;
        case Event::Type::Tick: {
          if (!inside) break;
          if (firstStepToCome) {
            f.firstStepsMs.push_back(static_cast<double>(e.ns - enabledAt) / 1e6);
            firstStepToCome = false;
          }
          if (!running || runStart < 0) {  // the run's first tick, or one from before the window
            closeRun();
            running = true;
            runStart = lastTick = e.ns;
            break;
          }
          const double gapMs = static_cast<double>(e.ns - lastTick) / 1e6;
          f.longestGapMs = std::max(f.longestGapMs, gapMs);
          if (!overlapsWait(lastTick, e.ns))
            f.longestGapOutsideWaitsMs = std::max(f.longestGapOutsideWaitsMs, gapMs);
          ++f.ticks;
          ++runTicks;
          lastTick = e.ns;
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
