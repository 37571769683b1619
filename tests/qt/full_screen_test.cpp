// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window in full screen on a 1920 x 1080 screen (3840 x 2160 at a display scale of
// 2): what it shows against the window, where clicks land, the text box and tick boxes, and
// a running game that keeps running through the switch.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameWindow.h"
#include "scores/ScoreFile.h"
#include "tests/qt/QtFixture.h"
#include "tests/support/TempWorkingDir.h"
#include "ui/qt/window/WindowWidget.h"

namespace {

using qt_testing::grabWindow;
using qt_testing::runUntil;
using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;

double displayScale() {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  return factor != nullptr ? std::atof(factor) : 1.0;
}

// The offscreen platform's screen is given by a file of its own, made before Qt starts:
// 1920 x 1080 window pixels at any display scale. One file per process, since the runs at
// each scale go side by side and each wants its own size; it goes when the program ends.
bool useLargeScreen() {
  static QTemporaryFile file(QDir::temp().filePath("carrots-full-screen-test-XXXXXX.json"));
  if (!file.open()) return false;
  const QString path = file.fileName();
  const int width = static_cast<int>(1920 * displayScale());
  const int height = static_cast<int>(1080 * displayScale());
  file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "large",
      "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
      "dpr": 1}]})")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  if (!file.flush()) return false;
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit().constData(), 1);
  return true;
}

const bool largeScreen = useLargeScreen();

class FullScreen : public ::testing::Test {
 protected:
  testing_support::TempWorkingDir dir;
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<carrots::GameWindow> form;

  void SetUp() override {
    ASSERT_TRUE(largeScreen);
    carrots::CreateScoreFile();
    form = std::make_unique<carrots::GameWindow>(app);
    showOnScreen(*form);
    window().activateWindow();
    ASSERT_TRUE(runUntil([&] { return window().isActiveWindow(); }));
  }
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
  }

  static ui::qt::WindowWidget& window() {
    return static_cast<ui::qt::WindowWidget&>(*sharedBackend().window());
  }
  static void pressF11() {
    QTest::simulateEvent(window().windowHandle(), true, Qt::Key_F11, Qt::NoModifier, "", false);
    QTest::simulateEvent(window().windowHandle(), false, Qt::Key_F11, Qt::NoModifier, "", false);
  }
  // F11, then until the window has the screen's size.
  static void enterFullScreen() {
    pressF11();
    ASSERT_TRUE(runUntil(
        [] { return window().view().isFullScreen() && window().size() == QSize(1920, 1080); }));
    settle();
  }
  static ui::qt::GameView picture() { return window().view(); }
  // A real press and release at the window position that shows the middle of a game point,
  // delivered to whichever widget lies there.
  static void clickAtWindow(QPoint at) {
    QWidget* target = window().childAt(at) != nullptr ? window().childAt(at) : &window();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window(), at));
    settle();
  }
  static QPoint windowPointOf(QPoint game) {
    return picture().toWindowExactly(QRect(game, QSize(1, 1))).center();
  }
  static void clickGame(QPoint game) { clickAtWindow(windowPointOf(game)); }
  static QPoint middleOf(const ui::Control& c) {
    return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2};
  }
};

TEST_F(FullScreen, F11FillsTheScreenAtItsScaleAndBackRestoresTheWindow) {
  const QRect normal = window().geometry();
  enterFullScreen();
  EXPECT_TRUE(window().isFullScreen());
  EXPECT_NEAR(picture().scale(), 1.4595, 0.0001);
  const double ratio = window().devicePixelRatioF();
  EXPECT_EQ(picture().devicePicture(),
            ratio == 1 ? QRect(78, 0, 1763, 1080) : QRect(157, 0, 3526, 2160))
      << "at display scale " << ratio;
  pressF11();
  ASSERT_TRUE(runUntil([] { return !window().view().isFullScreen(); }));
  ASSERT_TRUE(runUntil([&] { return window().geometry() == normal; }))
      << "the window came back at " << window().geometry().x() << "," << window().geometry().y()
      << " " << window().width() << "x" << window().height();
}

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The full-screen frame is the window's frame scaled: wherever the window shows a patch of one
// colour, the full screen shows that colour at the patch's scaled place; the border is black.
TEST_F(FullScreen, ShowsTheWindowsPictureScaledWithABlackBorder) {
  const QImage normal = grabWindow();
  const double ratio = window().devicePixelRatioF();
  enterFullScreen();
  const QImage full = grabWindow();
  ASSERT_EQ(full.size(), QSize(1920, 1080) * ratio);
  const QRect drawn = *picture().devicePicture();
  int compared = 0;
  for (int y = 10; y < 740; y += 23)
    for (int x = 10; x < 1208; x += 29) {
      const QPoint at(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
      const QRgb colour = normal.pixel(at);
      bool uniform = true;  // the patch around it, two game pixels each way
      for (int dy = -2; dy <= 2 && uniform; ++dy)
        for (int dx = -2; dx <= 2 && uniform; ++dx)
          uniform = near(normal.pixel(at + QPoint(dx, dy) * ratio), colour, 6);
      if (!uniform) continue;
      const QRect device = picture().toDevice(QRect(x, y, 1, 1));
      EXPECT_TRUE(near(full.pixel(device.center()), colour, 24))
          << "game pixel " << x << "," << y << ": " << std::hex << full.pixel(device.center())
          << " for " << colour;
      ++compared;
    }
  EXPECT_GT(compared, 400);
  for (const QPoint border : {QPoint(drawn.left() - 1, 500), QPoint(0, 0),
                              QPoint(drawn.right() + 1, 10), QPoint(full.width() - 1, 1079)})
    EXPECT_EQ(full.pixel(border), qRgb(0, 0, 0)) << border.x() << "," << border.y();
  // Just inside the border, the picture.
  EXPECT_NE(full.pixel(drawn.left(), 500), qRgb(0, 0, 0));
  EXPECT_NE(full.pixel(drawn.right(), 10), qRgb(0, 0, 0));
}

struct ViewCase {
  const char* name;
  double fitScale;  // below 1 drawn smaller, as on a screen too small for the window
  bool fullScreen;
};

const ViewCase kViews[] = {
    {"at its own size", 1.0, false},
    {"fitted to 1280 x 720", 720.0 / 763, false},
    {"fitted to 75 %", 0.75, false},
    {"full screen", 1.0, true},
};

// START and a cannon, clicked at their scaled places, reach them in every view; in full
// screen a click on the border beside START reaches nothing.
TEST_F(FullScreen, ClicksLandWhereEachViewShowsThemAndNotOnTheBorder) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.name);
    TearDown();
    form = std::make_unique<carrots::GameWindow>(app);
    sharedBackend().attach(*form);
    window().setFitScale(c.fitScale);
    sharedBackend().show();
    window().activateWindow();
    ASSERT_TRUE(runUntil([&] { return window().isActiveWindow(); }));
    settle();
    if (c.fullScreen) {
      enterFullScreen();
      const QPoint startWindow = windowPointOf(middleOf(*form->play().startLabel));
      clickAtWindow({20, startWindow.y()});
      clickAtWindow({1900, startWindow.y()});
      EXPECT_FALSE(form->play().gameTimer->Enabled()) << "a click on the border started a game";
      EXPECT_TRUE(form->play().startLabel->Visible());
    }
    EXPECT_NEAR(window().view().scale(), c.fullScreen ? 1.4595 : c.fitScale, 1e-4);

    clickGame(middleOf(*form->play().startLabel));
    ASSERT_TRUE(form->play().gameTimer->Enabled())
        << "START at its scaled place did not start a game";
    // A cannon fires while a bunny of its lane is on the field.
    carrots::Lane& lane = form->play().lanes[0];
    ASSERT_TRUE(runUntil([&] { return lane.firstBunny.image->Visible(); }));
    clickGame(middleOf(*lane.cannon));
    EXPECT_TRUE(lane.shotTimer->Enabled()) << "the cannon at its scaled place did not fire";
    EXPECT_EQ(form->play().defender->Top(), lane.traits.firingTop);
    if (c.fullScreen) {
      pressF11();
      ASSERT_TRUE(runUntil([] { return !window().view().isFullScreen(); }));
    }
  }
}

// What the frames painted while a game runs leave on the screen, in full screen and back in
// the window, is what a fresh paint of the window shows: nothing stale, nothing black.
TEST_F(FullScreen, FramesAfterASwitchLeaveWhatAFreshPaintShowsWhileAGameRuns) {
  if (window().devicePixelRatioF() != 1.0)
    GTEST_SKIP() << "the offscreen screen hands out a window's backing store at 100 % only";
  const auto shown = [] {
    return window()
        .screen()
        ->grabWindow(window().winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  // Bunnies walk and a shot flies for a while, then the pause symbol stops everything.
  const auto playThenPause = [this] {
    QTest::qWait(400);
    clickGame(middleOf(*form->play().lanes[0].cannon));
    QTest::qWait(300);
    clickGame(middleOf(*form->play().pauseSymbol));
    ASSERT_FALSE(form->play().gameTimer->Enabled());
    QTest::qWait(100);  // the last frame painted
  };
  clickAtWindow(middleOf(*form->play().startLabel));
  ASSERT_TRUE(form->play().gameTimer->Enabled());
  enterFullScreen();
  ASSERT_TRUE(form->play().gameTimer->Enabled()) << "the switch paused the game";
  playThenPause();
  EXPECT_TRUE(shown() == grabWindow()) << "stale pixels in full screen";

  clickGame(middleOf(*form->play().playSymbol));
  ASSERT_TRUE(form->play().gameTimer->Enabled());
  pressF11();
  ASSERT_TRUE(runUntil([] { return !window().view().isFullScreen(); }));
  ASSERT_TRUE(runUntil([] { return window().size() != QSize(1920, 1080); }));
  playThenPause();
  EXPECT_TRUE(shown() == grabWindow()) << "stale pixels back in the window";
}

// The lines a text box shows from its top, each as far as it is wrapped: a row of the
// viewport at a time, every row's line once.
std::vector<std::string> shownLines(QPlainTextEdit& text) {
  std::vector<std::string> lines;
  const QRect viewport = text.viewport()->rect();
  for (int y = viewport.top(); y <= viewport.bottom(); ++y) {
    QTextCursor cursor = text.cursorForPosition(QPoint(viewport.left() + 2, y));
    // Only rows whose line lies wholly inside the box.
    if (text.cursorRect(cursor).bottom() > viewport.bottom()) break;
    cursor.movePosition(QTextCursor::StartOfLine);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    const std::string line =
        std::to_string(cursor.anchor()) + ": " + cursor.selectedText().toStdString();
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  return lines;
}

// Scaled with the picture, the board's text box wraps and shows its lines as in the window.
TEST_F(FullScreen, TheBoardsTextBoxShowsTheSameLinesInFullScreenAsInTheWindow) {
  clickAtWindow(middleOf(*form->play().highscoresLabel));
  ASSERT_TRUE(form->boardText->Visible());
  std::vector<std::string> board = {"Name  Time  Kills", "----------------"};
  for (int i = 0; i < 30; ++i)
    board.push_back("Tom" + std::to_string(i) + "  " + std::to_string(1000 + 37 * i) + "  " +
                    std::to_string(i));
  board[5] = "A line far too long for the box, wrapped where the box ends, as the player reads it";
  form->boardText->setLines(board);
  settle();
  auto* text = window().findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  const std::vector<std::string> inWindow = shownLines(*text);
  ASSERT_GE(inWindow.size(), 8u);
  enterFullScreen();
  const std::vector<std::string> inFullScreen = shownLines(*text);
  EXPECT_EQ(inFullScreen, inWindow);
}

TEST_F(FullScreen, TheBoardsTextBoxAndTickBoxesScaleWithThePicture) {
  clickAtWindow(middleOf(*form->play().highscoresLabel));
  ASSERT_TRUE(form->boardText->Visible());
  auto* text = window().findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  const QRect textBounds(form->boardText->Left(), form->boardText->Top(), form->boardText->Width(),
                         form->boardText->Height());
  EXPECT_EQ(text->geometry(), textBounds);
  const QFont normalFont = text->font();

  text->setFocus();  // F11 works from the text box too
  enterFullScreen();
  EXPECT_EQ(text->geometry(), picture().toWindowExactly(textBounds));
  EXPECT_GT(text->font().pixelSize() + text->font().pointSizeF(),
            1.4 * (normalFont.pixelSize() + normalFont.pointSizeF()));
  for (QCheckBox* box : window().findChildren<QCheckBox*>())
    EXPECT_GT(box->width(), 40) << "a tick box kept its small size";

  // The confirmation before clearing is modal: F11 does nothing while it is open.
  bool boxSeen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    boxSeen = true;
    QTest::simulateEvent(box->windowHandle(), true, Qt::Key_F11, Qt::NoModifier, "", false);
    QTest::simulateEvent(box->windowHandle(), false, Qt::Key_F11, Qt::NoModifier, "", false);
    settle();
    EXPECT_TRUE(window().isFullScreen()) << "F11 switched under the open box";
    box->accept();
  });
  poll.start(10);
  clickGame(middleOf(*form->clearScoresLabel));
  ASSERT_TRUE(boxSeen);
  // The offscreen platform has no window manager to give the window back its activation.
  window().activateWindow();
  ASSERT_TRUE(runUntil([] { return window().isActiveWindow(); }));
  ASSERT_TRUE(form->yesTickBox->Visible());
  // A tick box at its scaled place ticks.
  clickGame({form->yesTickBox->Left() + 6, middleOf(*form->yesTickBox).y()});
  EXPECT_TRUE(form->yesTickBox->Checked());

  pressF11();
  ASSERT_TRUE(runUntil([] { return !window().view().isFullScreen(); }));
  EXPECT_EQ(text->geometry(), textBounds);
  EXPECT_EQ(text->font(), normalFont);
}

TEST_F(FullScreen, ARunningGameKeepsRunningThroughItsOwnSwitchButPausesWhenLeftLater) {
  clickAtWindow(middleOf(*form->play().startLabel));
  ASSERT_TRUE(form->play().gameTimer->Enabled());
  QWidget other;
  const auto switchAway = [&] {
    other.show();
    other.activateWindow();
    return runUntil([] { return !window().isActiveWindow(); });
  };
  const auto comeBack = [] {
    window().activateWindow();
    return runUntil([] { return window().isActiveWindow(); });
  };

  // The window manager takes the window away while it switches, as the other window does here.
  pressF11();
  ASSERT_TRUE(switchAway());
  EXPECT_TRUE(form->play().gameTimer->Enabled()) << "going full screen paused the game";
  ASSERT_TRUE(comeBack());
  ASSERT_TRUE(runUntil([] { return window().view().isFullScreen(); }));
  pressF11();
  ASSERT_TRUE(switchAway());
  EXPECT_TRUE(form->play().gameTimer->Enabled()) << "leaving full screen paused the game";
  ASSERT_TRUE(comeBack());
  ASSERT_TRUE(runUntil([] { return !window().view().isFullScreen(); }));

  QTest::qWait(1100);  // long after the switch, leaving the window is the player's
  ASSERT_TRUE(switchAway());
  EXPECT_FALSE(form->play().gameTimer->Enabled()) << "switching away later did not pause";
}

}  // namespace
