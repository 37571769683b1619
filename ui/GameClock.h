// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// The toolkit's scheduler of its timers: every game timer on one clock, so that the process
// wakes once for all timers due together instead of once per timer. The clock only keeps the
// due times and knows no time of its own; its backend tells it the time. The window's backend
// sets one system timer to nextDue() and calls wake() when it fires; the scripted backends
// move a virtual time on to nextDue() and wake the clock there, so that a scripted game fires
// its handlers in the order the window does.
//
// The order at a wake-up: every timer due by then fires once, earliest due first; timers due
// at the same moment fire in the order they were enabled (the game tick before the bunnies
// its tick released, those before a shot fired later). A timer that fired is next due one
// interval after the due time it fired for, or one interval after the wake-up where that is
// not in the future any more: a late wake-up never fires a burst to catch up.
//
// A timer enabled by a handler during a wake-up is due one interval after the due time that
// handler fires for, so it shares the wake-ups of the timer that enabled it. A timer enabled
// at any other moment (a click) is due one interval later, or, with the grid on, at the first
// due time of the running timers of its interval that lies at least one interval ahead.
//
// A handler may run a nested event loop (a kill's wait, a modal box); the wake-ups inside it
// fire every timer due there except the ones whose handlers are still running further out,
// which skip that moment and move on, as the timers of the event loop itself behave. The
// outer wake-up then goes on with what is still due at its own moment. What such a loop
// handles besides the clock's wake-ups (a click) is not the outer handler's doing: a timer it
// enables starts as one enabled outside any handler, never sooner than one interval on.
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
