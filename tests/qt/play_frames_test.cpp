// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play field as the player sees it, frame after frame: bunnies walking in every lane, a
// shot flying, a kill's splash shown over a bunny and taken away again with it. Each frame is
// painted the way play paints it, only where something changed: through Qt into the window's
// backing store, or on an X server straight onto the window. What that leaves must be, pixel
// for pixel, what one fresh paint of the same state shows, also after the window was resized,
// and covered and uncovered. Run at the display scale of this process (QT_SCALE_FACTOR), and
// at a ratio of 1 also drawn smaller to fit a 1280 x 720 screen.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "ui/qt/window/WindowWidget.h"

namespace {

using qt_testing::runUntil;
using qt_testing::settle;
using qt_testing::sharedBackend;

// The window as drawn on a 1280 x 720 screen: 720 of its 763 rows.
constexpr double kFitScale = 720.0 / 763.0;

// Counts the window's paints and keeps the largest share of the window one of them covered.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !listening) return false;
    ++paints;
    const auto* widget = static_cast<QWidget*>(watched);
    qint64 covered = 0;
    for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
      covered += qint64{r.width()} * r.height();
    const double share =
        static_cast<double>(covered) / (qint64{widget->width()} * widget->height());
    largestShare = std::max(largestShare, share);
    return false;
  }
  bool listening = true;  // not while the test itself grabs the window
  int paints = 0;
  double largestShare = 0.0;
};

bool onX11() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What the X server shows in the window, in device pixels.
QImage screenPixels() {
  QWidget* window = sharedBackend().window();
  QImage pixels =
      window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1.0);
  return pixels;
}

// What the partial paints have left in the window's backing store, in device pixels.
QImage backingStorePixels() {
  QWidget* window = sharedBackend().window();
  QBackingStore* store = window->backingStore();
  if (store == nullptr) return {};
  const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
  if (image == nullptr) return {};
  QImage pixels = image->convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1.0);
  return pixels;
}

// The whole window painted afresh, in device pixels.
QImage freshPixels() {
  QImage pixels = sharedBackend().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1.0);
  return pixels;
}

struct Difference {
  int pixels = 0;
  QRect where;
};

Difference compare(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (lineA[x] != lineB[x]) {
        ++d.pixels;
        d.where |= QRect(x, y, 1, 1);
      }
  }
  return d;
}

class PlayFrames : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<carrots::GameWindow> form;
  PaintCounter counter;

  void open(double fitScale) {
    form = std::make_unique<carrots::GameWindow>(app);
    sharedBackend().attach(*form);
    auto& window = static_cast<ui::qt::WindowWidget&>(*sharedBackend().window());
    window.setFitScale(fitScale);
    sharedBackend().show();
    settle();
    // START, then the pause symbol: the play field, its timers stopped, so that only the
    // steps below change it.
    for (const QPoint at : {QPoint(560, 140), QPoint(48, 648)}) {
      form->mousePress(at.x(), at.y());
      form->mouseRelease(at.x(), at.y());
    }
    paintFrame();
    window.installEventFilter(&counter);
  }
  void TearDown() override {
    if (sharedBackend().window() != nullptr) sharedBackend().window()->removeEventFilter(&counter);
    sharedBackend().detach();
    form.reset();
  }

  ui::qt::WindowWidget& window() const {
    return static_cast<ui::qt::WindowWidget&>(*sharedBackend().window());
  }

  // Lets the window paint what changed, as the event loop does during play.
  void paintFrame() {
    const int before = counter.paints;
    const std::uint64_t presentedBefore = window().framesPresented().frames;
    QElapsedTimer clock;
    clock.start();
    while (counter.paints == before && window().framesPresented().frames == presentedBefore &&
           clock.elapsed() < 2000)
      QGuiApplication::processEvents(QEventLoop::AllEvents, 5);
    settle();
  }

  // What the window shows now: on an X server what the server has, else what the backing
  // store holds.
  QImage keptPixels() const {
    if (!onX11()) return backingStorePixels();
    // The frames go to the server on a connection of their own, the grab on Qt's.
    window().waitUntilFramesShown();
    QGuiApplication::sync();
    return screenPixels();
  }

  // Compares what the window shows with a fresh paint; false where they differ.
  bool keptAsFresh() {
    const QImage kept = keptPixels();
    counter.listening = false;
    const QImage fresh = freshPixels();
    counter.listening = true;
    EXPECT_FALSE(kept.isNull()) << "nothing to read the window's pixels from";
    if (kept.isNull()) return false;
    EXPECT_EQ(kept.size(), fresh.size());
    if (kept.size() != fresh.size()) return false;
    const Difference d = compare(kept, fresh);
    EXPECT_EQ(d.pixels, 0) << "differing pixels within x " << d.where.left() << ".."
                           << d.where.right() << ", y " << d.where.top() << ".."
                           << d.where.bottom();
    return d.pixels == 0;
  }

  std::vector<ui::TImage*> bunnies() const {
    std::vector<ui::TImage*> all;
    for (const carrots::Lane& lane : form->play().lanes) {
      all.push_back(lane.firstBunny.image);
      all.push_back(lane.secondBunny.image);
    }
    return all;
  }

  // Plays a scene of frames and checks after each that the backing store holds what a fresh
  // paint gives; returns how many frames were painted.
  int playAndCompare() {
    std::vector<ui::TImage*> walking = bunnies();
    for (std::size_t i = 0; i < walking.size(); ++i) {
      walking[i]->setLeft(760 + static_cast<int>(i % 2) * 190);
      walking[i]->Show();
    }
    ui::TImage& shot = *form->play().lanes[1].shot;
    shot.setLeft(150);
    shot.Show();
    ui::TImage& victim = *form->play().lanes[2].firstBunny.image;
    ui::TImage& splash = *form->play().splash;
    int frames = 0;
    for (int step = 0; step < 14; ++step) {
      SCOPED_TRACE("frame " + std::to_string(step));
      // Steps of odd sizes put the moving edges on every phase of the device pixels.
      for (std::size_t i = 0; i < walking.size(); ++i)
        if (walking[i]->Visible())
          walking[i]->setLeft(walking[i]->Left() - 3 - static_cast<int>(i % 3));
      shot.setLeft(shot.Left() + 23);
      if (step == 4) {  // the kill: the splash where the bunny stands
        splash.setLeft(victim.Left());
        splash.setTop(victim.Top());
        splash.Show();
      }
      if (step == 7) {  // and after it, splash, bunny and shot gone
        splash.Hide();
        victim.Hide();
        shot.Hide();
        victim.setLeft(904);
      }
      if (step == 9) {  // a new shot
        shot.setLeft(150);
        shot.Show();
      }
      paintFrame();
      ++frames;
      if (!keptAsFresh()) break;
    }
    return frames;
  }

  // On an X server: the frames went straight to the window, and once another window has
  // lain over it and gone again, the window still shows the play as it is.
  void checkStraightFramesSurviveCovering() {
    if (!onX11()) return;
    EXPECT_GT(window().framesPresented().frames, 10u);
    QWidget cover;
    cover.setWindowFlag(Qt::X11BypassWindowManagerHint);
    cover.setGeometry(QRect(window().mapToGlobal(QPoint(300, 100)), QSize(500, 400)));
    cover.show();
    settle();
    cover.hide();
    QGuiApplication::sync();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200) QGuiApplication::processEvents(QEventLoop::AllEvents, 5);
    settle();
    SCOPED_TRACE("after the window was covered and uncovered");
    keptAsFresh();
  }
};

TEST_F(PlayFrames, PaintedWhereTheyChangedEqualAFreshPaintAtThisScale) {
  open(1.0);
  EXPECT_GT(playAndCompare(), 10);
  // A whole window painted each frame would pass the comparison without trying it.
  EXPECT_LT(counter.largestShare, 0.5);
  checkStraightFramesSurviveCovering();
}

TEST_F(PlayFrames, PaintedWhereTheyChangedEqualAFreshPaintDrawnSmallerToFit) {
  if (QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0)
    GTEST_SKIP() << "drawn smaller to fit only where the display scale is 100 %";
  open(kFitScale);
  EXPECT_GT(playAndCompare(), 10);
  EXPECT_LT(counter.largestShare, 0.5);
  checkStraightFramesSurviveCovering();
}

// Resized larger than the picture, smaller than it and back, the window repaints all of
// itself once; the frames after that, painted where they changed, still leave what a fresh
// paint shows.
TEST_F(PlayFrames, PaintedWhereTheyChangedEqualAFreshPaintAfterResizes) {
  open(1.0);
  const QSize designed = window().size();
  // The larger size stays on the X server's screen at 200 %, where the grab can see it.
  for (const QSize size : {designed + QSize(36, 40), QSize(900, 560), designed}) {
    SCOPED_TRACE("resized to " + std::to_string(size.width()) + " x " +
                 std::to_string(size.height()));
    window().resize(size);
    ASSERT_TRUE(runUntil([&] { return window().size() == size; }));
    settle();
    counter.largestShare = 0.0;  // not the resize's own paint of the whole window
    EXPECT_GT(playAndCompare(), 10);
    EXPECT_LT(counter.largestShare, 0.5);
  }
}

}  // namespace
