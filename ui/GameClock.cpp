// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GameClock.h"

#include <algorithm>

namespace ui {

// Keeps the running timers, each with the time it is next due, and fires the due ones when woken.
// Enabling a timer adds an entry and disabling erases it, so being in the list means running.
// wake() stacks the due time of the handler it runs in firingFor_, and firstDue() reads the top to
// time a timer enabled from that handler.
GameClock::Timer* GameClock::find(TimerId timer) {
  const auto found = std::find_if(timers_.begin(), timers_.end(),
                                  [timer](const Timer& t) { return t.id == timer; });
  return found == timers_.end() ? nullptr : &*found;
}

bool GameClock::running(TimerId timer) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [timer](const Timer& t) { return t.id == timer; });
}

GameClock::Timer* GameClock::earliest() {
  Timer* first = nullptr;
  for (Timer& t : timers_)
    if (first == nullptr || t.due < first->due ||
        (t.due == first->due && t.enabledOrder < first->enabledOrder))
      first = &t;
  return first;
}

std::optional<GameClock::Nanoseconds> GameClock::nextDue() const {
  std::optional<Nanoseconds> next;
  for (const Timer& t : timers_)
    if (!next || t.due < *next) next = t.due;
  return next;
}

GameClock::Nanoseconds GameClock::firstDue(Nanoseconds interval, Nanoseconds now) const {
  // Counts from the handler's due time and not from now, so lateness does not add up: enabled at
  // 103 in a handler due at 100, an interval of 10 gives 110.
  if (!firingFor_.empty() && firingFor_.back() && *firingFor_.back() + interval > now)
    return *firingFor_.back() + interval;
  const Nanoseconds notBefore = now + interval;
  if (!grid_) return notBefore;
  const Timer* beat = nullptr;
  for (const Timer& t : timers_)
    if (t.interval == interval && (beat == nullptr || t.due < beat->due)) beat = &t;
  if (beat == nullptr) return notBefore;
  if (beat->due >= notBefore) return beat->due;
  // Rounds up to the first beat at least a full interval away: with now 100, interval 10 and a
  // beat at 105, one step gives 115.
  const Nanoseconds steps = (notBefore - beat->due + interval - 1) / interval;
  return beat->due + steps * interval;
}

void GameClock::enable(TimerId timer, Nanoseconds interval, Nanoseconds now) {
  if (running(timer)) return;
  // At least 1, because firstDue() divides by it.
  interval = std::max<Nanoseconds>(interval, 1);
  timers_.push_back(Timer{timer, interval, firstDue(interval, now), nextOrder_++, false});
}

void GameClock::disable(TimerId timer) {
  std::erase_if(timers_, [timer](const Timer& t) { return t.id == timer; });
}

void GameClock::wake(Nanoseconds now, const std::function<void(TimerId)>& fire) {
  // Only the timers due as the wake-up begins fire in it; each moves past `now` as it fires.
  auto due =
      std::count_if(timers_.begin(), timers_.end(), [now](const Timer& t) { return t.due <= now; });
  while (due-- > 0) {
    Timer* next = earliest();
    if (next == nullptr || next->due > now) break;
    const Nanoseconds firedFor = next->due;
    // Due at 100 with interval 10, a timer woken at 103 is next due at 110, but woken at 125 at
    // 135, the missed beats being dropped.
    next->due = firedFor + next->interval > now ? firedFor + next->interval : now + next->interval;
    if (next->firing) continue;  // its handler is still running further out
    next->firing = true;
    const TimerId id = next->id;
    const std::uint64_t run = next->enabledOrder;
    struct Firing {
      GameClock& clock;
      TimerId id;
      std::uint64_t run;
      ~Firing() {
        clock.firingFor_.pop_back();
        // A handler may disable and re-enable its own timer; the new run has another enabledOrder,
        // and its flag must stay untouched.
        if (Timer* same = clock.find(id); same != nullptr && same->enabledOrder == run)
          same->firing = false;
      }
    };
    firingFor_.emplace_back(firedFor);
    const Firing firing{*this, id, run};
    fire(id);  // may enable, disable or nest a wake-up: `next` may be gone
  }
}

}  // namespace ui
