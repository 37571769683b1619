// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window at its designed size against frames stored from it: however the drawing
// changes inside, every pixel the player sees at 100 % and 200 % stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>
#include <string>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "tests/qt/ShownGameWindow.h"

#ifndef CARROTS_STORED_FRAMES
#error "CARROTS_STORED_FRAMES must name the folder of the stored frames"
#endif
#ifndef CARROTS_NEW_FRAMES
#error "CARROTS_NEW_FRAMES must name the folder a differing frame is written to"
#endif

namespace {

using qt_testing::settle;
using qt_testing::sharedBackend;

// What the window shows now, one pixel per device pixel.
QImage shownDevicePixels() {
  settle();
  QImage image = sharedBackend().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  return image;
}

struct Screen {
  const char* name;
  std::function<void(carrots::GameWindow&)> setUp;
};

// The play field over the menu: opaque and transparent pictures at odd places, whose edges
// fall between device pixels at other scales, and the play's labels. Not the kills counter:
// Qt shades the edges of its large caption in one of two ways, 1,601 pixels apart, depending
// on which texts it drew just before, whatever the window does.
void showPlayField(carrots::GameWindow& window) {
  carrots::Play& game = window.play();
  int left = 905;
  for (carrots::Lane& lane : game.lanes) {
    lane.cannon->Show();
    lane.firstBunny.image->setLeft(left);
    lane.firstBunny.image->Show();
    lane.shot->setLeft(left / 3 + 7);
    lane.shot->Show();
    left -= 97;
  }
  game.defender->Show();
  game.splash->setLeft(611);
  game.splash->Show();
  game.livesCounter->setCaption("2");
  game.livesCounter->Show();
  game.pauseSymbol->Show();
  game.pauseCaption->Show();
}

const Screen kScreens[] = {
    {"menu", [](carrots::GameWindow&) {}},
    {"play", showPlayField},
};

class DesignedFrame : public qt_testing::ShownGameWindow {};

TEST_F(DesignedFrame, EveryPixelIsTheStoredFramesAtThisScale) {
  const double ratio = sharedBackend().window()->devicePixelRatioF();
  ASSERT_TRUE(ratio == 1.0 || ratio == 2.0);
  // The first labels Qt draws in a process shade their edges a little unlike every later
  // one's: one frame of each screen before the compared ones.
  for (const Screen& screen : kScreens) {
    screen.setUp(*form);
    shownDevicePixels();
    TearDown();
    SetUp();
  }
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    TearDown();
    SetUp();
    screen.setUp(*form);
    const QImage shown = shownDevicePixels();
    const std::string file =
        std::string(screen.name) + "-" + std::to_string(static_cast<int>(ratio)) + "x.png";
    const QImage stored = QImage(QString::fromStdString(CARROTS_STORED_FRAMES "/" + file))
                              .convertToFormat(QImage::Format_RGB32);
    long differing = static_cast<long>(shown.width()) * shown.height();
    if (stored.size() == shown.size()) {
      differing = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
          differing += shown.pixel(x, y) != stored.pixel(x, y) ? 1 : 0;
    }
    if (differing != 0) {
      QDir().mkpath(CARROTS_NEW_FRAMES);
      shown.save(QString::fromStdString(CARROTS_NEW_FRAMES "/" + file));
    }
    EXPECT_FALSE(stored.isNull()) << "no stored frame " << file;
    EXPECT_EQ(shown.size(), stored.size());
    EXPECT_EQ(differing, 0) << "pixels unlike the stored frame; this one is in "
                            << CARROTS_NEW_FRAMES "/" + file;
  }
}

}  // namespace
