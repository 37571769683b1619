// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// The toolkit's scheduler: every game timer on one clock, so that the process wakes once for
// all timers due together. It keeps due times only; the backend tells it the time (the
// window's real clock, or a scripted game's virtual one) and calls wake() at nextDue().
//
// Contract, named case by case in game_clock_test: due timers fire once per wake-up, earliest
// first, ties in the order of enabling (the tick before the bunnies it released); a late
// wake-up never fires a burst. A timer enabled inside a handler shares the wake-ups of the one
// that enabled it; one enabled by a click starts on the running timers' grid. In a nested loop
// (a kill's wait, a modal box) the handlers still running further out skip their moment.
class GameClock {
 public:
  using Nanoseconds = std::int64_t;
  using TimerId = const void*;

  // Puts a timer of the same interval started outside a handler on the running timers' grid.
  void setGrid(bool on) { grid_ = on; }

  // Starts a timer; a running timer goes on unchanged.
  void enable(TimerId timer, Nanoseconds interval, Nanoseconds now);
  // Stops a timer; one due at the running wake-up that has not fired yet does not fire.
  void disable(TimerId timer);
  void clear() { timers_.clear(); }
  bool running(TimerId timer) const;
  std::optional<Nanoseconds> nextDue() const;
  // Fires every timer due at `now` once, in the order above.
  void wake(Nanoseconds now, const std::function<void(TimerId)>& fire);
  // A handler's nested event loop starts and ends.
  void nestedLoopStarts() { firingFor_.emplace_back(std::nullopt); }
  void nestedLoopEnds() { firingFor_.pop_back(); }

 private:
  struct Timer {
    TimerId id;
    Nanoseconds interval;
    Nanoseconds due;
    std::uint64_t enabledOrder;  // also tells one run of a timer from a later one
    bool firing;
  };

  Timer* find(TimerId timer);
  Timer* earliest();
  Nanoseconds firstDue(Nanoseconds interval, Nanoseconds now) const;

  std::vector<Timer> timers_;
  // The due times of the handlers running now, innermost last; none for a nested loop.
  std::vector<std::optional<Nanoseconds>> firingFor_;
  std::uint64_t nextOrder_ = 0;
  bool grid_ = true;
};

}  // namespace ui
