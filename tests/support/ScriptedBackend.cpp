// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ScriptedBackend.h"

#include <gtest/gtest.h>

namespace testing_support {

// Answers queue up and are used first in, first out, one per input box, so a test scripts them in
// the order the boxes will open.
void ScriptedBackend::answerInput(std::optional<std::string> text, Action whileOpen) {
  inputAnswers_.push_back({std::move(text), std::move(whileOpen)});
}

void ScriptedBackend::whileNextMessage(Action whileOpen) {
  messageActions_.push_back(std::move(whileOpen));
}

ui::Size ScriptedBackend::textExtent(const ui::Font& font, const std::string& text) {
  // Multiplying before the integer division keeps the precision: five characters at height 11 give
  // 55 / 2 = 27 wide and 154 / 10 = 15 high.
  return {static_cast<int>(text.size()) * font.height / 2, font.height * 14 / 10};
}

void ScriptedBackend::timerEnabledChanged(ui::TTimer& timer) {
  timerLog.push_back((timer.Enabled() ? "+" : "-") + timer.name());
}

std::string ScriptedBackend::inputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& preset) {
  inputs.push_back({caption, prompt, preset});
  // An unscripted box fails the test but still returns the preset, so the caller can run on.
  if (inputAnswers_.empty()) {
    ADD_FAILURE() << "an input box opened that the test did not script: " << prompt;
    return preset;
  }
  // The answer leaves the queue before its action runs, so a box opened by that action takes the
  // next answer, not this one again.
  InputAnswer answer = std::move(inputAnswers_.front());
  inputAnswers_.pop_front();
  if (answer.whileOpen) answer.whileOpen();
  // A cancelled box returns the preset, just as if it had been accepted unchanged.
  return answer.text.value_or(preset);
}

void ScriptedBackend::messageBox(const std::string& caption, const std::string& text,
                                 ui::MessageIcon icon) {
  messages.push_back({caption, text, icon, busyCursors > 0});
  // Unlike an input box, a message without a script is no failure; it is recorded and closes at
  // once.
  if (messageActions_.empty()) return;
  Action whileOpen = std::move(messageActions_.front());
  messageActions_.pop_front();
  if (whileOpen) whileOpen();
}

void ScriptedBackend::setBusy(bool busy) {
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
  clock += clockStep;
  // Swapping the queue out first leaves events posted by these events for the next call, and keeps
  // the loop clear of a deque that is growing.
  std::deque<Action> now;
  now.swap(pending_);
  for (Action& event : now) event();
}

void click(ui::Form& form, int x, int y) {
  form.mousePress(x, y);
  form.mouseRelease(x, y);
}

void doubleClick(ui::Form& form, int x, int y) {
  click(form, x, y);
  form.mousePress(x, y, /*doubleClick=*/true);
  form.mouseRelease(x, y);
}

void clickOn(ui::Control& control) {
  click(control.owner(), control.Left() + control.Width() / 2,
        control.Top() + control.Height() / 2);
}

void tick(ui::TTimer& timer) {
  timer.owner().fireTimer(timer);
}

}  // namespace testing_support
