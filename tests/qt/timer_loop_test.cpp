// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window's timers and the kill's wait in real time: the wait lasts its 25 ms and
// sleeps through them, and the timers keep their step inside waits and modal boxes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/GameWindow.h"
#include "game/PumpWait.h"
#include "tests/qt/QtFixture.h"
#include "tests/qt/ShownGameWindow.h"
#include "tests/support/SmallWindow.h"
#include "ui/Timer.h"

namespace {

using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;

// Times this thread gave up the processor: each sleep in the event loop is one.
long sleepsSoFar() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

class KillWait : public qt_testing::ShownGameWindow {
 protected:
  void TearDown() override {
    form->play().gameTimer->setEnabled(false);
    ShownGameWindow::TearDown();
  }

  struct Measured {
    double ms;
    long sleeps;
  };
  Measured timedWait() {
    settle();
    QElapsedTimer clock;
    const long before = sleepsSoFar();
    clock.start();
    carrots::PumpWait(form->play(), 25);
    return {static_cast<double>(clock.nsecsElapsed()) / 1e6, sleepsSoFar() - before};
  }
};

TEST_F(KillWait, LastsItsTimeAndSleepsInsteadOfLookingEveryMillisecond) {
  for (const bool ticking : {false, true}) {
    form->play().gameTimer->setEnabled(ticking);
    std::vector<Measured> waits;
    for (int i = 0; i < 7; ++i) waits.push_back(timedWait());
    std::sort(waits.begin(), waits.end(), [](auto& a, auto& b) { return a.ms < b.ms; });
    // A wait can never end early; late only as far as a busy machine makes it.
    EXPECT_GE(waits.front().ms, 24.0) << "ticking " << ticking;
    EXPECT_LE(waits[3].ms, 40.0) << "median, ticking " << ticking;
    long fewest = waits.front().sleeps;
    for (const Measured& w : waits) fewest = std::min(fewest, w.sleeps);
    // A wait that woke every millisecond to look would sleep about 25 times; one that sleeps
    // until the game tick or its end, 1 to 4 times.
    EXPECT_LE(fewest, 8) << "ticking " << ticking;
  }
}

TEST_F(KillWait, TheGameTickKeepsItsPaceThroughWaits) {
  int ticksBefore = form->play().vars.ticks;
  form->play().gameTimer->setEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 300) carrots::PumpWait(form->play(), 25);
  form->play().gameTimer->setEnabled(false);
  const double perSecond = (form->play().vars.ticks - ticksBefore) * 1000.0 / clock.elapsed();
  // 100 a second at the timer's step; the wide bounds are for busy machines.
  EXPECT_GE(perSecond, 80.0);
  EXPECT_LE(perSecond, 101.0);
}

// A small window with two timers of 10 ms, as the game's tick and a bunny.
class TwoTimers : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(300, 200)};
  ui::TTimer& opener = form.add<ui::TTimer>("opener", 10);
  ui::TTimer& walker = form.add<ui::TTimer>("walker", 10);
  void SetUp() override { showOnScreen(form); }
  void TearDown() override {
    opener.setEnabled(false);
    walker.setEnabled(false);
    sharedBackend().detach();
  }
};

TEST_F(TwoTimers, AModalBoxOpenedByAHandlerLetsTheOtherTimersTickButNotItsOwnAgain) {
  int openerFired = 0, walkerFired = 0, walkerWhileOpen = 0;
  bool inOpener = false, reentered = false;
  opener.setOnTimer([&] {
    reentered = reentered || inOpener;
    inOpener = true;
    if (++openerFired == 1) {
      QTimer::singleShot(200, [] {
        if (auto* box = QApplication::activeModalWidget()) box->close();
      });
      const int before = walkerFired;
      sharedBackend().messageBox("carrots", "open", ui::MessageIcon::None);
      walkerWhileOpen = walkerFired - before;
    }
    inOpener = false;
  });
  walker.setOnTimer([&] { ++walkerFired; });
  opener.setEnabled(true);
  walker.setEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_FALSE(reentered) << "the opener's handler ran inside itself";
  EXPECT_GT(walkerWhileOpen, 5) << "the walker stood still while the box was open";
  EXPECT_GT(openerFired, 3) << "the opener did not go on after its box closed";
}

TEST_F(TwoTimers, ATimerEnabledByAHandlerTicksInTheSameWakeUpsAsIt) {
  // Each pass of the event dispatcher begins with its awake signal.
  int pass = 0;
  const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                           &QAbstractEventDispatcher::awake, [&] { ++pass; });
  std::vector<int> openerPasses, walkerPasses;
  opener.setOnTimer([&] {
    openerPasses.push_back(pass);
    walker.setEnabled(true);
  });
  walker.setOnTimer([&] { walkerPasses.push_back(pass); });
  opener.setEnabled(true);
  // Until the walker ticked a few times; the limit only guards against a hang.
  QElapsedTimer clock;
  clock.start();
  while (walkerPasses.size() < 20 && clock.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  opener.setEnabled(false);
  walker.setEnabled(false);
  QObject::disconnect(connection);
  ASSERT_GT(walkerPasses.size(), 5u);
  int together = 0;
  for (const int w : walkerPasses)
    together += std::count(openerPasses.begin(), openerPasses.end(), w);
  EXPECT_EQ(together, static_cast<int>(walkerPasses.size()));
}

}  // namespace
