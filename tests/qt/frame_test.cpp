// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's frames during play: painted no more often than the screen refreshes, and what
// the partial paints leave on screen is exactly what a whole fresh frame shows.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

#include "tests/qt/QtFixture.h"
#include "tests/support/SmallWindow.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace {

using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;

// The Qt environment is set up once for the whole program, by window_test.cpp.

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A small play field: a background, bunnies walking in three lanes on timers of their own, a
// shot flying through them and a counter whose caption changes on every tick.
class PlayField : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(700, 460)};
  ui::TImage& background =
      form.add<ui::TImage>("sky", ui::Rect{0, -8, 1208, 748}, true, "background.jpg", false);
  std::vector<ui::TImage*> walkers;
  std::vector<ui::TTimer*> timers;
  ui::TLabel& counter = form.add<ui::TLabel>("counter", ui::Rect{20, 400, 0, 0}, true, "0",
                                             ui::Font{"Comic Sans MS", 27, {}, {}, false});
  int ticks = 0;

  void SetUp() override {
    for (int lane = 0; lane < 3; ++lane) {
      auto& bunny =
          form.add<ui::TImage>("bunny" + std::to_string(lane), ui::Rect{560, lane * 130, 161, 145},
                               true, "bunny.bmp", true);
      auto& timer = form.add<ui::TTimer>("walk" + std::to_string(lane), 10);
      timer.setOnTimer([&bunny, lane] { bunny.setLeft(bunny.Left() - 2 - lane); });
      walkers.push_back(&bunny);
      timers.push_back(&timer);
    }
    auto& shot = form.add<ui::TImage>("shot", ui::Rect{0, 150, 105, 41}, true, "shot.bmp", true);
    auto& shotTimer = form.add<ui::TTimer>("fly", 10);
    shotTimer.setOnTimer([this, &shot] {
      shot.setLeft(shot.Left() + 5);
      counter.setCaption(std::to_string(++ticks));
    });
    timers.push_back(&shotTimer);
    showOnScreen(form);
  }
  void TearDown() override {
    for (ui::TTimer* t : timers) t->setEnabled(false);
    sharedBackend().detach();
  }
};

TEST_F(PlayField, PaintsNoMoreOftenThanTheScreenRefreshesAndLeavesWhatAFreshFrameShows) {
  QWidget* window = sharedBackend().window();
  PaintCounter counter;
  window->installEventFilter(&counter);
  QElapsedTimer clock;
  clock.start();
  for (ui::TTimer* t : timers) t->setEnabled(true);
  while (clock.elapsed() < 400) QGuiApplication::processEvents(QEventLoop::AllEvents, 2);
  for (ui::TTimer* t : timers) t->setEnabled(false);
  // The last changes reach the screen with the next frame.
  while (clock.elapsed() < 500) QGuiApplication::processEvents(QEventLoop::AllEvents, 2);
  settle();
  window->removeEventFilter(&counter);
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;

  ASSERT_GT(ticks, 5) << "the timers did not run";
  ASSERT_GT(counter.paints, 1) << "the window was not painted while they did";
  const double refreshHz =
      window->screen()->refreshRate() > 0 ? window->screen()->refreshRate() : 60.0;
  EXPECT_LE(counter.paints, seconds * refreshHz + 2)
      << counter.paints << " paints in " << seconds << " s";

  // What the partial paints left on screen, against the whole window painted afresh.
  const QImage onScreen =
      window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(onScreen.size(), fresh.size());
  EXPECT_TRUE(onScreen == fresh);
}

}  // namespace
