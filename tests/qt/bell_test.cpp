// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bell that rings on every kill: the sound it asks the sound theme for, the X bell when
// no sound can play, and a game that never waits for either.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "ui/qt/sound/DesktopBell.h"

namespace {

using qt_testing::runUntil;
using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;
using ui::qt::DesktopBell;
using ui::qt::EventSounds;
using ui::qt::SoundSettings;
using Result = EventSounds::Result;

// What the bell asked of the sound theme, shared between a test and the stand-in for
// libcanberra that the bell owns and calls on its own thread.
struct SoundLog {
  // Held by play(), plays() and letGo(), which meet here from the test's thread and the bell's.
  // The tests fill in results and held before the first ring.
  std::mutex mutex;
  std::condition_variable released;
  std::vector<std::string> eventIds;
  std::vector<std::string> themes;
  std::vector<std::thread::id> threads;
  std::map<std::string, Result> results;  // by event id; Started where none is given
  bool held = false;                      // plays wait until the test lets go
  // Set when a play gave up after 20 seconds, so that a test can tell a real release from a
  // timeout.
  bool heldTooLong = false;

  // Counts plays begun, not finished: play() logs its event id before it waits, so a play still
  // held is already included.
  std::size_t plays() {
    const std::lock_guard lock(mutex);
    return eventIds.size();
  }
  // The flag changes under the mutex, so a play between testing it and falling asleep cannot miss
  // the change. The lock is dropped before the notify so that the woken thread can take it at
  // once.
  void letGo() {
    {
      const std::lock_guard lock(mutex);
      held = false;
    }
    released.notify_all();
  }
};

class FakeSounds : public EventSounds {
 public:
  explicit FakeSounds(std::shared_ptr<SoundLog> log) : log_(std::move(log)) {}
  Result play(const std::string& eventId, const std::string& themeName) override {
    // A unique_lock, because wait_for has to give the mutex up while it waits; otherwise plays()
    // and letGo() would block for as long as a play is held.
    std::unique_lock lock(log_->mutex);
    log_->eventIds.push_back(eventId);
    log_->themes.push_back(themeName);
    log_->threads.push_back(std::this_thread::get_id());
    // Like a first play that waits for the sound server to answer.
    if (!log_->released.wait_for(lock, std::chrono::seconds(20), [this] { return !log_->held; }))
      log_->heldTooLong = true;
    const auto result = log_->results.find(eventId);
    return result == log_->results.end() ? Result::Started : result->second;
  }

 private:
  // Shared, so the log can still be read after the bell and this object are gone.
  std::shared_ptr<SoundLog> log_;
};

// A bell on the stand-in, with the desktop settings given and the X bell counted.
struct TestBell {
  std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>();
  int xBells = 0;
  bool xBellOffTheUiThread = false;
  std::unique_ptr<DesktopBell> make(
      SoundSettings settings = {},
      std::chrono::milliseconds holdOff = std::chrono::milliseconds::zero()) {
    return std::make_unique<DesktopBell>(
        std::make_unique<FakeSounds>(log), [settings] { return settings; },
        [this] {
          ++xBells;
          if (QThread::currentThread() != QApplication::instance()->thread())
            xBellOffTheUiThread = true;
        },
        holdOff);
  }
};

// Rings dealt with so far, whatever came of them. One ring counts once even if it tried two
// sounds: with both bells missing from the theme there are two plays, but only fellBack goes up by
// 1.
long rings(const DesktopBell::Counts& c) {
  return c.played + c.fellBack + c.silent;
}

struct BellCase {
  const char* what;
  SoundSettings settings;
  std::map<std::string, Result> results;
  std::vector<std::string> expectedPlays;
  int expectedXBells;
};

// GoogleTest finds this by its name and argument type, and prints the description of a failing
// case instead of the raw bytes of the struct.
void PrintTo(const BellCase& c, std::ostream* out) {
  *out << c.what;
}

class WhatABellPlays : public ::testing::TestWithParam<BellCase> {};

TEST_P(WhatABellPlays, OneRing) {
  const BellCase& c = GetParam();
  TestBell test;
  test.log->results = c.results;
  auto bell = test.make(c.settings);
  bell->ring();
  ASSERT_TRUE(runUntil([&] { return rings(bell->counts()) == 1; }));
  // The count and the X bell are waited for separately, so the test does not depend on which comes
  // first. With 0 expected this passes at once, and the settle() that follows gives an unwanted X
  // bell the chance to show up.
  ASSERT_TRUE(runUntil([&] { return test.xBells >= c.expectedXBells; }));
  settle();
  EXPECT_EQ(test.log->eventIds, c.expectedPlays);
  for (const std::string& theme : test.log->themes) EXPECT_EQ(theme, c.settings.themeName);
  EXPECT_EQ(test.xBells, c.expectedXBells);
  EXPECT_EQ(bell->counts().fellBack, c.expectedXBells);
  EXPECT_FALSE(test.xBellOffTheUiThread);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no error is shown for a bell";
}

const SoundSettings kFreedesktop{true, "freedesktop"};
const SoundSettings kOtherTheme{true, "ubuntu"};
const SoundSettings kSoundsOff{false, "freedesktop"};

// The results steer the fallback: NotInTheme moves on to the next event id and, after the last, to
// the X bell; Failed goes to the X bell without trying "bell"; SwitchedOff ends the ring in
// silence.
INSTANTIATE_TEST_SUITE_P(
    DesktopBell, WhatABellPlays,
    ::testing::Values(
        BellCase{"the window-system bell", kFreedesktop, {}, {"bell-window-system"}, 0},
        BellCase{"in the desktop's theme", kOtherTheme, {}, {"bell-window-system"}, 0},
        BellCase{"the plain bell where the theme has no window-system bell",
                 kOtherTheme,
                 {{"bell-window-system", Result::NotInTheme}},
                 {"bell-window-system", "bell"},
                 0},
        BellCase{"the X bell where the theme has neither",
                 kFreedesktop,
                 {{"bell-window-system", Result::NotInTheme}, {"bell", Result::NotInTheme}},
                 {"bell-window-system", "bell"},
                 1},
        BellCase{"the X bell where no sound can play",
                 kFreedesktop,
                 {{"bell-window-system", Result::Failed}},
                 {"bell-window-system"},
                 1},
        BellCase{"nothing where the sound system is told to be quiet",
                 kFreedesktop,
                 {{"bell-window-system", Result::SwitchedOff}},
                 {"bell-window-system"},
                 0},
        BellCase{"nothing where the desktop has event sounds off", kSoundsOff, {}, {}, 0}),
    [](const ::testing::TestParamInfo<BellCase>& info) {
      // Test names may not hold blanks or punctuation, so only letters and digits are kept: "in
      // the desktop's theme" becomes "inthedesktopstheme". The descriptions must still differ
      // after that, since names have to be unique.
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)) != 0) name += *p;
      return name;
    });

TEST(DesktopBell, RingsWhileTheFirstSoundWaitsForTheServerAllSoundLater) {
  TestBell test;
  test.log->held = true;
  auto bell = test.make();
  for (int i = 0; i < 5; ++i) bell->ring();  // would hang here if ringing waited for a play
  ASSERT_TRUE(runUntil([&] { return test.log->plays() == 1; }));
  // A ring is counted only after its play has returned, so with the first one held the count stays
  // at 0.
  EXPECT_EQ(rings(bell->counts()), 0) << "the first play is still waiting";
  test.log->letGo();
  ASSERT_TRUE(runUntil([&] { return rings(bell->counts()) == 5; }));
  EXPECT_EQ(test.log->plays(), 5U);
  EXPECT_FALSE(test.log->heldTooLong);
  for (const std::thread::id& thread : test.log->threads)
    EXPECT_NE(thread, std::this_thread::get_id()) << "played on the game's own thread";
}

// Where no sound can play, the kills soon after one that found no sound server ring the X
// bell without looking for the server again; once the hold-off is over they look again.
TEST(DesktopBell, AfterASoundFailedTheRingsOfTheHoldOffRingTheXBellWithoutTrying) {
  struct Case {
    std::chrono::milliseconds holdOff;
    std::size_t plays;
  };
  for (const Case& c : {Case{std::chrono::minutes(1), 1}, Case{std::chrono::milliseconds(0), 4}}) {
    SCOPED_TRACE(c.holdOff.count());
    TestBell test;
    test.log->results = {{"bell-window-system", Result::Failed}};
    auto bell = test.make({}, c.holdOff);
    for (int i = 0; i < 4; ++i) bell->ring();
    ASSERT_TRUE(runUntil([&] { return test.xBells == 4; }));
    EXPECT_EQ(test.log->plays(), c.plays);
    EXPECT_EQ(bell->counts().fellBack, 4);
  }
}

TEST(DesktopBell, ATakenDownBellDropsRingsNotYetPlayedAndDoesNotHang) {
  TestBell test;
  test.log->held = true;
  auto bell = test.make();
  for (int i = 0; i < 3; ++i) bell->ring();
  // Makes sure one play is under way before the bell goes; otherwise all three rings might be
  // dropped and the count of 1 below would not hold.
  ASSERT_TRUE(runUntil([&] { return test.log->plays() == 1; }));
  // Needs a thread of its own, since reset() blocks this one until the play is released. The pause
  // lets reset() begin its wait first.
  std::thread letGoSoon([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    test.log->letGo();
  });
  bell.reset();  // waits for the sound being started, then stops
  // A std::thread destroyed while still joinable ends the program.
  letGoSoon.join();
  EXPECT_EQ(test.log->plays(), 1U);
  EXPECT_FALSE(test.log->heldTooLong);
}

// The game window on the real backend, its bell replaced by one on the stand-in.
class KillSounds : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<carrots::GameWindow> form;
  TestBell test;
  void SetUp() override {
    sharedBackend().setBell(test.make());
    form = std::make_unique<carrots::GameWindow>(app);
    showOnScreen(*form);
  }
  // The backend outlives the fixture, so the bell that points into `test` has to be replaced
  // before `test` is destroyed. The form is detached before it is deleted, so the backend is not
  // left showing a dead one.
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
    sharedBackend().setBell(ui::qt::makeDesktopBell());
  }
  void click(const ui::Control& control) { app.dispatch(control.onClick()); }
};

TEST_F(KillSounds, EveryKillAsksForOneBell) {
  click(*form->play().startLabel);
  form->play().vars.ticks =
      95;  // the first bunny of lane 1 and the second of lane 4 come at tick 100
  carrots::Lane& lane1 = form->play().lanes[0];
  carrots::Lane& lane4 = form->play().lanes[3];
  ASSERT_TRUE(runUntil(
      [&] { return lane1.firstBunny.image->Visible() && lane4.secondBunny.image->Visible(); }));
  EXPECT_EQ(test.log->plays(), 0U);
  click(*lane1.cannon);
  ASSERT_TRUE(runUntil([&] { return form->play().vars.kills == 1; }));
  ASSERT_TRUE(runUntil([&] { return test.log->plays() == 1; }));
  click(*lane4.cannon);
  ASSERT_TRUE(runUntil([&] { return form->play().vars.kills == 2; }));
  ASSERT_TRUE(runUntil([&] { return test.log->plays() == 2; }));
  click(*form->play().pauseSymbol);
  settle();
  EXPECT_EQ(test.log->plays(), 2U);
  EXPECT_EQ(test.log->eventIds,
            (std::vector<std::string>{"bell-window-system", "bell-window-system"}));
  EXPECT_EQ(test.xBells, 0);
}

TEST_F(KillSounds, AKillWithoutSoundBeepsTheXBellAndShowsNoError) {
  test.log->results = {{"bell-window-system", Result::Failed}};
  click(*form->play().startLabel);
  form->play().vars.ticks = 95;
  ASSERT_TRUE(runUntil([&] { return form->play().lanes[0].firstBunny.image->Visible(); }));
  click(*form->play().lanes[0].cannon);
  ASSERT_TRUE(runUntil([&] { return test.xBells == 1; }));
  click(*form->play().pauseSymbol);
  settle();
  EXPECT_EQ(form->play().vars.kills, 1);
  EXPECT_EQ(test.xBells, 1);
  EXPECT_FALSE(test.xBellOffTheUiThread);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_FALSE(widget->isVisible() && qobject_cast<QMessageBox*>(widget) != nullptr);
}

}  // namespace
