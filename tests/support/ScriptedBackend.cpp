// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ScriptedBackend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// Answers are used up in the order they were queued, one for each input box.
void ScriptedBackend::answerInput(std::optional<std::string> text, Action whileOpen) {
  inputAnswers_.push_back({std::move(text), std::move(whileOpen)});
}

// Goes to the next message box without an action, whatever its text. Unlike input boxes, message
// boxes need no script.
void ScriptedBackend::whileNextMessage(Action whileOpen) {
  messageActions_.push_back(std::move(whileOpen));
}

// Multiplies before dividing, in whole pixels rounded down: "GO!" at height 27 is 81 / 2 = 40 wide
// and 378 / 10 = 37 high.
ui::Size ScriptedBackend::textExtent(const ui::Font& font, const std::string& text) {
  return {static_cast<int>(text.size()) * font.height / 2, font.height * 14 / 10};
}

namespace {

constexpr ui::GameClock::Nanoseconds kNsPerMs = 1'000'000;

ui::GameClock::Nanoseconds nanoseconds(std::uint32_t ms) {
  return ui::GameClock::Nanoseconds{ms} * kNsPerMs;
}

}  // namespace

// Reports the nested loop's end from the destructor, so early returns and exceptions cannot leave
// it open. Copying is deleted because a copy would report the end twice.
class ScriptedBackend::NestedLoop {
 public:
  explicit NestedLoop(ui::GameClock& clock) : clock_(clock) { clock_.nestedLoopStarts(); }
  ~NestedLoop() { clock_.nestedLoopEnds(); }
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;

 private:
  ui::GameClock& clock_;
};

void ScriptedBackend::timerEnabledChanged(ui::TTimer& timer) {
  // Logged before the check for a clock, so the log fills in scripts of either kind.
  timerLog.push_back((timer.Enabled() ? "+" : "-") + timer.name());
  if (clockForm_ == nullptr) return;
  if (timer.Enabled())
    gameClock_.enable(&timer, nanoseconds(static_cast<std::uint32_t>(timer.Interval())),
                      nanoseconds(clock));
  else
    gameClock_.disable(&timer);
}

void ScriptedBackend::playOnClock(ui::Form& form) {
  // Set first, as timerEnabledChanged() ignores the clock without it. Timers already running are
  // entered as enabled from now and so appear in the log once more.
  clockForm_ = &form;
  gameClock_.clear();
  for (ui::TTimer* timer : form.timers())
    if (timer->Enabled()) timerEnabledChanged(*timer);
}

std::optional<std::uint32_t> ScriptedBackend::clockNextDue() const {
  const std::optional<ui::GameClock::Nanoseconds> next = gameClock_.nextDue();
  if (!next) return std::nullopt;
  // Rounds up to whole ms: a timer due at 1'000'001 ns wakes at 2 ms, since at 1 ms it would not
  // be due yet.
  return static_cast<std::uint32_t>((*next + kNsPerMs - 1) / kNsPerMs);
}

void ScriptedBackend::wake(std::uint32_t at) {
  // Moved before anything fires, so handlers that ask tickCount() see the moment of the wake-up.
  clock = at;
  gameClock_.wake(nanoseconds(at), [this](ui::GameClock::TimerId id) {
    for (ui::TTimer* timer : clockForm_->timers())
      if (timer == id) {
        // Returns straight after firing, since the handler may change the list being walked.
        fire(*timer);
        return;
      }
  });
}

void ScriptedBackend::step() {
  if (clockForm_ == nullptr) {
    ADD_FAILURE() << "a step of a script that does not play on the clock";
    return;
  }
  // An overdue timer fires at the present time: one due at 90 with the clock at 100 wakes at 100,
  // so time never runs backwards here.
  if (const std::optional<std::uint32_t> next = clockNextDue())
    wake(std::max(*next, clock));
  else
    clock += kIdleStepMs;
}

void ScriptedBackend::keepOpenFor(std::uint32_t ms) {
  if (clockForm_ == nullptr) {
    ADD_FAILURE() << "a box kept open by a script that does not play on the clock";
    return;
  }
  const NestedLoop nested(gameClock_);
  const std::uint32_t end = clock + ms;
  // The next due moment is asked for again after each wake-up, as handlers may start or stop
  // timers. The end is included: from 100 for 50 ms, a timer due at 150 still fires.
  for (std::optional<std::uint32_t> next = clockNextDue(); next && *next <= end;
       next = clockNextDue())
    wake(std::max(*next, clock));
  clock = end;
}

std::string ScriptedBackend::inputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& preset) {
  inputs.push_back({caption, prompt, preset});
  if (inputAnswers_.empty()) {
    ADD_FAILURE() << "an input box opened that the test did not script: " << prompt;
    return preset;
  }
  // Taken off the queue before the action runs, so a box opened by that action gets the following
  // answer.
  InputAnswer answer = std::move(inputAnswers_.front());
  inputAnswers_.pop_front();
  whileBoxOpen(answer.whileOpen);
  return answer.text.value_or(preset);
}

void ScriptedBackend::messageBox(const std::string& caption, const std::string& text,
                                 ui::MessageIcon icon) {
  messages.push_back({caption, text, icon, busyCursors > 0});
  if (messageActions_.empty()) return;
  Action whileOpen = std::move(messageActions_.front());
  messageActions_.pop_front();
  whileBoxOpen(whileOpen);
}

// A box runs an event loop of its own: on the clock, a click there starts its timer as a
// click outside any handler does.
void ScriptedBackend::whileBoxOpen(const Action& whileOpen) {
  if (!whileOpen) return;
  // The optional keeps the nested loop open until the action has returned, and stays empty for
  // scripts that do not use the clock.
  std::optional<NestedLoop> nested;
  if (clockForm_ != nullptr) nested.emplace(gameClock_);
  whileOpen();
}

void ScriptedBackend::setBusy(bool busy) {
  // A count, so that nested uses work: the cursor is gone only when the last one is reset.
  if (busy) {
    ++busyCursors;
    ++busyCursorsShown;
  } else {
    EXPECT_GT(busyCursors, 0) << "the busy cursor was reset more often than set";
    --busyCursors;
  }
}

void ScriptedBackend::processMessages() {
  EXPECT_EQ(busyCursors, 0) << "events dispatched under the busy cursor";
  ++processMessagesCalls;
  if (clockForm_ != nullptr) {
    processOnClock();
    return;
  }
  clock += clockStep;
  std::deque<Action> now;
  // Swapped out first, so an event posted by a handler waits for the next pass and cannot disturb
  // the loop.
  now.swap(pending_);
  for (Action& event : now) event();
}

// As on the window: the pending events run, then the pass waits for the clock's next wake-up
// or, sooner, the end of the wait that pumps (a kill's wait); without an end, clockStep passes.
void ScriptedBackend::processOnClock() {
  const NestedLoop nested(gameClock_);
  std::deque<Action> now;
  now.swap(pending_);
  for (Action& event : now) event();
  const std::optional<std::uint32_t> end = clockForm_->application().pumpEnd();
  // The signed difference stays right when the 32-bit clock wraps: an end of 5 seen from
  // 4294967290 is 11 ms ahead. The end is read after the events, which may have changed it.
  if (end && static_cast<std::int32_t>(*end - clock) <= 0) return;
  const std::uint32_t until = end ? *end : clock + clockStep;
  const std::optional<std::uint32_t> next = clockNextDue();
  // With the clock at 100, a step of 1 and no end, a timer due at 110 does not fire and the time
  // becomes 101.
  if (next && static_cast<std::int32_t>(*next - until) <= 0)
    wake(std::max(*next, clock));
  else
    clock = until;
}

void click(ui::Form& form, int x, int y) {
  form.mousePress(x, y);
  form.mouseRelease(x, y);
}

void doubleClick(ui::Form& form, int x, int y) {
  click(form, x, y);
  // The second press carries the double-click flag in place of a plain press, as the window's own
  // events do.
  form.mousePress(x, y, /*doubleClick=*/true);
  form.mouseRelease(x, y);
}

void clickOn(ui::Control& control) {
  // Sent by position through the owning form, so the form's routing decides which element receives
  // it.
  click(control.owner(), control.Left() + control.Width() / 2,
        control.Top() + control.Height() / 2);
}

void tick(ui::TTimer& timer) {
  timer.owner().fireTimer(timer);
}

}  // namespace testing_support
