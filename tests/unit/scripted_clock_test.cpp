// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scripted backend playing on the toolkit's clock: steps, waits and open boxes at a virtual
// time, firing the timers where the window's clock fires them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ScriptedBackend.h"
#include "tests/support/SmallWindow.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Timer.h"

namespace {

using testing_support::click;
using testing_support::ScriptedBackend;

// Three 10 ms timers defined in one order and, by the tests, enabled in another; every firing
// is written down with the virtual time it came at.
class ScriptedClock : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(400, 300)};
  ui::TImage& button =
      form.add<ui::TImage>("button", ui::Rect{0, 0, 100, 100}, true, "button", false);
  ui::TTimer& first = form.add<ui::TTimer>("first", 10);
  ui::TTimer& second = form.add<ui::TTimer>("second", 10);
  ui::TTimer& third = form.add<ui::TTimer>("third", 10);
  std::vector<std::string> fired;

  void SetUp() override {
    backend.playOnClock(form);
    for (ui::TTimer* t : form.timers())
      t->setOnTimer(
          [this, t] { fired.push_back(t->name() + "@" + std::to_string(backend.clock)); });
  }
  // A kill's wait in `timer`'s handler: events are handled until the clock reads its end.
  void waitsInItsHandler(ui::TTimer& timer, std::uint32_t waitMs) {
    timer.setOnTimer([this, &timer, waitMs] {
      fired.push_back(timer.name() + " waits @" + std::to_string(backend.clock));
      const std::uint32_t start = app.tickCount();
      while (app.tickCount() - start < waitMs) app.ProcessMessagesUntil(start + waitMs);
      fired.push_back(timer.name() + " waited @" + std::to_string(backend.clock));
    });
  }
};

TEST_F(ScriptedClock, AStepWakesAtTheNextDueMomentAndFiresInTheOrderOfEnabling) {
  third.setEnabled(true);
  first.setEnabled(true);
  backend.step();
  backend.step();
  EXPECT_EQ(fired, (std::vector<std::string>{"third@10", "first@10", "third@20", "first@20"}));
}

TEST_F(ScriptedClock, AStepWithNoTimerRunningLetsTimePassAndFiresNothing) {
  backend.step();
  EXPECT_EQ(backend.clock, ScriptedBackend::kIdleStepMs);
  EXPECT_TRUE(fired.empty());
}

TEST_F(ScriptedClock, ATimerEnabledByAClickStartsOnTheGridOfTheRunningOnes) {
  first.setEnabled(true);
  backend.step();
  button.setOnClick([this] { second.setEnabled(true); });
  click(form, 50, 50);
  backend.step();
  EXPECT_EQ(fired, (std::vector<std::string>{"first@10", "first@20", "second@20"}));
}

// A 25 ms wait begun at a due moment holds the wake-ups at 10 and 20 ms after it, as on the
// window: the timers still due at its own moment fire first, in its first pass, and the
// waiting handler's own timer never fires inside it.
TEST_F(ScriptedClock, AWaitInAHandlerFiresWhatFallsDueInItExceptItsOwnTimer) {
  first.setEnabled(true);
  second.setEnabled(true);
  third.setEnabled(true);
  waitsInItsHandler(second, 25);
  backend.step();
  EXPECT_EQ(fired,
            (std::vector<std::string>{"first@10", "second waits @10", "third@10", "first@20",
                                      "third@20", "first@30", "third@30", "second waited @35"}));
  fired.clear();
  backend.step();
  EXPECT_EQ(fired,
            (std::vector<std::string>{"first@40", "second waits @40", "third@40", "first@50",
                                      "third@50", "first@60", "third@60", "second waited @65"}));
}

TEST_F(ScriptedClock, AClickHandledInAWaitStartsItsTimerOnTheGrid) {
  first.setEnabled(true);
  waitsInItsHandler(first, 25);
  button.setOnClick([this] { second.setEnabled(true); });
  backend.post([this] { click(form, 50, 50); });
  backend.step();
  EXPECT_EQ(fired, (std::vector<std::string>{"first waits @10", "second@20", "second@30",
                                             "first waited @35"}));
}

TEST_F(ScriptedClock, ABoxKeptOpenFiresTheOtherTimersForItsTimeAndEndsThere) {
  first.setEnabled(true);
  second.setEnabled(true);
  first.setOnTimer([this] {
    fired.push_back("first opens @" + std::to_string(backend.clock));
    backend.keepOpenFor(1000);
    fired.push_back("first closes @" + std::to_string(backend.clock));
  });
  backend.step();
  ASSERT_EQ(fired.size(), 103u);  // second fires at 10, 20 ... 1010
  EXPECT_EQ(fired.front(), "first opens @10");
  EXPECT_EQ(fired[1], "second@10");
  EXPECT_EQ(fired[2], "second@20");
  EXPECT_EQ(fired[101], "second@1010");
  EXPECT_EQ(fired.back(), "first closes @1010");
  fired.clear();
  first.setEnabled(false);
  backend.step();
  EXPECT_EQ(fired, (std::vector<std::string>{"second@1020"}));
}

}  // namespace
