// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/GameClock.h"
#include "ui/Timer.h"

namespace testing_support {

// A backend without a display, for deterministic tests: the clock is virtual, every modal
// box takes its answer from a script, and timers tick only when a test says so, or, for a
// script that plays on the clock, when the virtual time reaches them.
class ScriptedBackend : public ui::Backend {
 public:
  using Action = std::function<void()>;

  struct InputCall {
    std::string caption, prompt, preset;
  };
  struct MessageCall {
    std::string caption, text;
    ui::MessageIcon icon;
    bool busyCursor;  // showing while the box was up
  };

  // --- the virtual clock in ms: moves on by clockStep at every processing of pending events,
  // or, for a script that plays on the clock, as the wake-ups and waits below move it
  std::uint32_t clock = 0;
  std::uint32_t clockStep = 1;

  // --- playing on the clock: the form's timers fire from the toolkit's clock as on the
  // window, earliest due first, at the virtual time. Nothing sleeps.
  void playOnClock(ui::Form& form);
  // The next wake-up: the virtual time moves on to the clock's next due moment and every
  // timer due there fires; with no timer running, kIdleStepMs pass and nothing fires.
  void step();
  // For a box's whileOpen: the box stays open for ms of virtual time, in which the clock fires
  // what falls due, as a nested event loop does.
  void keepOpenFor(std::uint32_t ms);
  static constexpr std::uint32_t kIdleStepMs = 10;

  // --- what the game did, for tests to read
  std::vector<InputCall> inputs;
  std::vector<MessageCall> messages;
  int beeps = 0;
  std::atomic<int> busyCursors = 0;  // busy cursors shown now; tests may watch from a thread
  int busyCursorsShown = 0;          // in all
  int processMessagesCalls = 0;
  bool terminated = false;
  std::vector<std::string> timerLog;  // "+name" when enabled, "-name" when disabled
  std::vector<ui::Rect> invalidated;

  // The next input box returns text (OK) or, with nullopt, is cancelled; whileOpen runs
  // while it is open, as ticks would.
  void answerInput(std::optional<std::string> text, Action whileOpen = {});
  // Runs while the next message box is open.
  void whileNextMessage(Action whileOpen);
  // An event that the next processing of pending events handles.
  void post(Action event) { pending_.push_back(std::move(event)); }
  std::size_t pendingEvents() const { return pending_.size(); }
  std::size_t unansweredInputs() const { return inputAnswers_.size(); }

  // Text is measured as 0.5 em per character, 1.4 em high: simple and exact to test.
  ui::Size textExtent(const ui::Font& font, const std::string& text) override;

  void timerEnabledChanged(ui::TTimer& timer) override;
  void invalidate(const ui::Rect& area) override { invalidated.push_back(area); }
  void windowedChanged(ui::Control&) override {}
  std::string inputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void messageBox(const std::string& caption, const std::string& text,
                  ui::MessageIcon icon) override;
  void setBusy(bool busy) override;
  void beep() override { ++beeps; }
  std::uint32_t tickCount() override { return clock; }
  void processMessages() override;
  void terminate() override { terminated = true; }

 protected:
  // A wake-up of the clock at `at` ms; the tracing backend writes it down.
  virtual void wake(std::uint32_t at);
  // The clock fires a timer.
  virtual void fire(ui::TTimer& timer) { timer.owner().fireTimer(timer); }

 private:
  // An event loop run inside a handler, as a kill's wait or an open box runs one.
  class NestedLoop;
  void processOnClock();
  void whileBoxOpen(const Action& whileOpen);
  std::optional<std::uint32_t> clockNextDue() const;

  ui::Form* clockForm_ = nullptr;
  ui::GameClock gameClock_;

  struct InputAnswer {
    std::optional<std::string> text;
    Action whileOpen;
  };
  std::deque<InputAnswer> inputAnswers_;
  std::deque<Action> messageActions_;
  std::deque<Action> pending_;
};

// Clicks through the form's routing, as the player's mouse would.
void click(ui::Form& form, int x, int y);
void doubleClick(ui::Form& form, int x, int y);
// A click in the middle of an element.
void clickOn(ui::Control& control);
// A tick of a timer; nothing happens unless it is enabled.
void tick(ui::TTimer& timer);

}  // namespace testing_support
