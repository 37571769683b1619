// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window under Qt's offscreen platform: what it paints, how it routes real mouse
// events, its timers and its modal boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "tests/qt/ShownGameWindow.h"
#include "tests/support/SmallWindow.h"
#include "ui/Errors.h"
#include "ui/qt/window/PictureCache.h"

namespace {

using qt_testing::grabWindow;
using qt_testing::runUntil;
using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;

// Read from the live window's palette instead of a fixed value, so the background checks hold
// under whatever palette Qt gives the window.
QColor buttonFace() {
  return sharedBackend().window()->palette().color(QPalette::Button);
}

// The bounds are strict: (255, 128, 0) counts, while white fails on green and blue, and a green of
// exactly 150 fails too.
bool isOrange(QRgb p) {
  return qRed(p) > 200 && qGreen(p) < 150 && qBlue(p) < 80;
}

// QRect's right() and bottom() are the last pixels inside, so the inclusive loops visit exactly
// width times height pixels: QRect(0, 0, 369, 737) gives x 0 to 368 and y 0 to 736. The area must
// lie within the image, as pixel() has no valid answer outside it.
int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixel(x, y))) ++n;
  return n;
}

// Delivers the event synchronously, so its handlers have run when this returns and the event can
// live on the stack. The second button argument is the state after the event, which is why a
// release reports no button held.
void sendMouse(QEvent::Type type, QPoint at) {
  QWidget* window = sharedBackend().window();
  QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window, &event);
}

void clickAt(QPoint at) {
  sendMouse(QEvent::MouseButtonPress, at);
  sendMouse(QEvent::MouseButtonRelease, at);
}

// Runs the event loop for a while, as the player's desktop would.
void runEventLoopFor(int ms) {
  // Each pass handles events for at most 5 ms and returns sooner when none are pending, so the
  // elapsed time is checked often and the wait overshoots only by what the last handlers take.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The game window on the real backend, shown offscreen.
class GameWindow : public qt_testing::ShownGameWindow {};

TEST_F(GameWindow, OpensAsForm1WithTheDesignedSizeAndItsIcon) {
  QWidget* window = sharedBackend().window();
  EXPECT_EQ(window->windowTitle(), "Form1");
  // frameGeometry() includes any window frame, so this is the outer size, not that of the client
  // area.
  EXPECT_EQ(window->frameGeometry().size(), QSize(1209, 763));
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(GameWindow, MainMenuShowsSkyTitleCarrotAndOrangeMenuLabels) {
  const QImage shown = grabWindow();
  const QRgb sky = shown.pixel(700, 20);
  EXPECT_GT(qBlue(sky), qRed(sky) + 20) << "the sky should be blue at the top";
  for (const carrots::TLabel* label :
       {form->play().highscoresLabel, form->play().startLabel, form->play().exitLabel}) {
    // Taken from the label's own geometry, so the check follows the label if its position changes.
    const QRect r(label->Left(), label->Top(), label->Width(), label->Height());
    EXPECT_GT(countPixels(shown, r, isOrange), 100) << label->name();
  }
  EXPECT_GT(countPixels(shown, QRect(0, 0, 369, 737), isOrange), 5000) << "the title carrot";
  // The bottom rows below the background picture show the window colour.
  EXPECT_EQ(QColor(shown.pixel(600, 750)), buttonFace());
}

TEST_F(GameWindow, AMaximisedWindowKeepsEveryElementInPlaceAndShowsTheWindowColourPastIt) {
  const QImage before = grabWindow();
  sharedBackend().window()->resize(1600, 1000);
  const QImage after = grabWindow();
  // Both points lie right of the designed 1209 pixels. The second is still within the designed
  // height, so growth to the right is checked apart from growth downwards.
  EXPECT_EQ(QColor(after.pixel(1400, 900)), buttonFace());
  EXPECT_EQ(QColor(after.pixel(1300, 100)), buttonFace());
  // Cuts the enlarged picture back to the old size and compares it pixel by pixel, so any scaling,
  // centring or shift of an element fails here.
  EXPECT_EQ(after.copy(before.rect()), before);
}

TEST_F(GameWindow, WhitePixelsOfABunnyShowWhatLiesBehindIt) {
  const QImage empty = grabWindow();
  form->play().lanes[0].firstBunny.image->setLeft(600);
  form->play().lanes[0].firstBunny.image->Show();
  const QImage withBunny = grabWindow();
  // The picture's corner is white, and the element's last rows lie past the picture.
  EXPECT_EQ(withBunny.pixel(600, 0), empty.pixel(600, 0));
  EXPECT_EQ(withBunny.pixel(700, 143), empty.pixel(700, 143));
  // Without this check the two equalities above would also hold if the bunny were not painted at
  // all.
  EXPECT_NE(withBunny.copy(600, 0, 161, 145), empty.copy(600, 0, 161, 145));
}

TEST_F(GameWindow, ALabelTakesTheSizeOfItsNewCaption) {
  // Kept from before the caption changes: it marks where the old text ended, for the strip
  // examined below.
  const int startWidth = form->play().startLabel->Width();
  form->play().startLabel->setCaption("REPLAY");
  // Has to match the label's own font in family and pixel size, or the width measured from it
  // means nothing.
  QFont font("Comic Sans MS");
  font.setPixelSize(48);
  EXPECT_EQ(form->play().startLabel->Width(), QFontMetrics(font).horizontalAdvance("REPLAY"));
  EXPECT_GT(form->play().startLabel->Width(), startWidth);
  EXPECT_EQ(form->play().startLabel->Left(), 504);
  const QImage shown = grabWindow();
  // Looks only at the strip from the old right edge to the new one. Orange there shows that the
  // longer caption is painted in full and not cut at the old width.
  EXPECT_GT(countPixels(shown,
                        QRect(504 + startWidth, 112, form->play().startLabel->Width() - startWidth,
                              form->play().startLabel->Height()),
                        isOrange),
            20);
}

TEST_F(GameWindow, TheDefenderTakesClicksOnTheCannonsLeftStripUntilItIsHidden) {
  clickAt(QPoint(560, 140));  // START
  ASSERT_TRUE(form->play().gameTimer->Enabled());
  // With the game timer stopped, no game tick can change the scene between the clicks. The
  // assertion before it shows that the START click was taken.
  form->play().gameTimer->setEnabled(false);
  form->play().lanes[2].firstBunny.image->Show();
  clickAt(QPoint(100, 400));  // the defender lies over lane 3's cannon's left strip
  EXPECT_FALSE(form->play().lanes[2].shotTimer->Enabled());
  clickAt(QPoint(200, 400));
  EXPECT_TRUE(form->play().lanes[2].shotTimer->Enabled());
  // Switched off again so that the next expectation can only be met by a new click. That click
  // repeats the point that did nothing before, with the hidden defender as the one difference.
  form->play().lanes[2].shotTimer->setEnabled(false);
  form->play().defender->Hide();
  clickAt(QPoint(100, 400));
  EXPECT_TRUE(form->play().lanes[2].shotTimer->Enabled());
  form->play().lanes[2].shotTimer->setEnabled(false);
}

TEST_F(GameWindow, ExitAndClosingTheWindowBothEndTheEventLoopWithCodeZero) {
  // Ends the loop by force if neither did, so that a fault fails instead of hanging.
  bool forced = false;
  // The lambda below holds a reference to the local flag. The timer is a local too and is
  // destroyed before the flag, so it cannot fire into a dead variable.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    forced = true;
    QApplication::quit();
  });

  guard.start(10000);
  // run() blocks until the loop ends, so the click is scheduled beforehand and arrives 100 ms
  // later, inside the running loop.
  QTimer::singleShot(100, [] { clickAt(QPoint(570, 375)); });  // EXIT
  EXPECT_EQ(sharedBackend().run(), 0);
  EXPECT_FALSE(forced) << "EXIT did not end the loop";

  // Starting a running timer restarts its countdown, so the second part gets a full 10 seconds of
  // its own. It also shows that the loop can be run again after it has ended.
  guard.start(10000);
  QTimer::singleShot(100, [] { sharedBackend().window()->close(); });
  EXPECT_EQ(sharedBackend().run(), 0);
  EXPECT_FALSE(forced) << "closing the window did not end the loop";
}

TEST_F(GameWindow, TheScoreBoardWidgetsFollowTheirElements) {
  // Element strings hold one byte per character: \xF6 is the o with umlaut, which the widget's
  // text must give as the UTF-8 pair C3 B6. The two spaces after Tom must survive as well.
  form->boardText->setLines({"Tom  ", "J\xF6rg"});
  form->boardText->Show();
  form->yesTickBox->Show();
  form->yesTickBox->setChecked(true);
  settle();
  auto* memo = sharedBackend().window()->findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(memo->geometry(), QRect(432, 240, 193, 201));
  EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("Tom  \nJ\xC3\xB6rg"));
  // The other direction: text entered in the widget must be what the element's lines() returns.
  memo->setPlainText("typed");
  EXPECT_EQ(form->boardText->lines(), std::vector<std::string>{"typed"});
  auto boxes = sharedBackend().window()->findChildren<QCheckBox*>();
  // An assertion, since the indexes below need both boxes. They also rely on the yes box coming
  // before the no box in Qt's list of children.
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_TRUE(boxes[0]->isChecked());
  EXPECT_EQ(boxes[1]->text(), "NO, I don't want to delete my scores");
  // click() toggles the box and emits its signals as a user's click would, so the element has to
  // learn of the change from the widget.
  boxes[1]->click();
  EXPECT_TRUE(form->noTickBox->Checked());
}

TEST_F(GameWindow, ABunnyShotWithARealClickIsKilledAndWaitsHiddenAt904) {
  clickAt(QPoint(560, 140));     // START
  form->play().vars.ticks = 95;  // lane 1's first bunny is released at tick 100
  ASSERT_TRUE(runUntil([&] { return form->play().lanes[0].firstBunny.image->Visible(); }));
  clickAt(QPoint(200, 100));  // lane 1's cannon
  // The same height that the lane table in tests/support/GameFixture.h gives as firingTop for the
  // first lane.
  EXPECT_EQ(form->play().defender->Top(), 56);
  ASSERT_TRUE(runUntil([&] { return form->play().vars.kills == 1; }));
  EXPECT_EQ(form->play().lanes[0].firstBunny.image->Left(), 904);
  EXPECT_FALSE(form->play().lanes[0].firstBunny.image->Visible());
  EXPECT_FALSE(form->play().lanes[0].firstBunny.timer->Enabled());
  EXPECT_FALSE(form->play().lanes[0].shotTimer->Enabled());
  EXPECT_EQ(form->play().lanes[0].shot->Left(), 200);
  EXPECT_FALSE(form->play().splash->Visible());
  // Waited for, not read at once, so the caption may change later than the kill count does.
  ASSERT_TRUE(runUntil([&] { return form->play().killsCounter->Caption() == "01/100"; }));
}

TEST_F(GameWindow, TheTickBoxCaptionsFitTheirDesignedWidth) {
  for (const QCheckBox* box : sharedBackend().window()->findChildren<QCheckBox*>()) {
    const QStyle* style = box->style();
    // The caption starts after the tick square and its gap, both of which depend on the style.
    // With a 13 pixel square and a 6 pixel gap, for example, the text could take up to 182 of the
    // 201 pixels.
    const int captionRight = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                             box->fontMetrics().horizontalAdvance(box->text());
    EXPECT_LE(captionRight, 201) << box->text().toStdString();
  }
}

// A window of our own with a counting label, for the mouse routing of the real backend.
class ClickWindow : public ::testing::Test {
 protected:
  // The order of these members matters: the form is built from the application and the label from
  // the form, and they are destroyed in reverse.
  ui::Application app{sharedBackend(), "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(400, 300)};
  // Width and height are given as 0 because the label takes its size from its caption. The clicks
  // at inside() depend on that.
  ui::TLabel& label = form.add<ui::TLabel>("label", ui::Rect{50, 50, 0, 0}, true, "GO!",
                                           ui::Font{"Comic Sans MS", 27, {}, {}, false});
  int clicks = 0;
  void SetUp() override {
    label.setOnClick([this] { ++clicks; });
    showOnScreen(form);
  }
  // The backend is shared and outlives this form. TearDown runs before the fixture's members are
  // destroyed, so the backend lets go of the form while it still exists.
  void TearDown() override { sharedBackend().detach(); }
  QPoint inside() const { return {label.Left() + 3, label.Top() + 3}; }
};

TEST_F(ClickWindow, ADoubleClickRunsTheHandlerOnce) {
  sendMouse(QEvent::MouseButtonPress, inside());
  sendMouse(QEvent::MouseButtonRelease, inside());
  // Qt sends the double-click event in place of the second press, so the sequence is press,
  // release, double-click, release. The last release must not count as a second click.
  sendMouse(QEvent::MouseButtonDblClick, inside());
  sendMouse(QEvent::MouseButtonRelease, inside());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickWindow, AReleaseOutsideTheElementRunsNothing) {
  sendMouse(QEvent::MouseButtonPress, inside());
  sendMouse(QEvent::MouseButtonRelease, QPoint(300, 250));
  EXPECT_EQ(clicks, 0);
  // A full click afterwards must still count, so the abandoned press may leave nothing behind that
  // blocks or doubles the next one.
  clickAt(inside());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickWindow, TimersTickOnlyWhileEnabled) {
  auto& timer = form.add<ui::TTimer>("timer", 10);
  int ticks = 0;
  timer.setOnTimer([&] { ++ticks; });
  // A new timer starts disabled: 50 ms is five of its intervals, and none may tick.
  runEventLoopFor(50);
  EXPECT_EQ(ticks, 0);
  timer.setEnabled(true);
  runEventLoopFor(200);
  // Only some ticks are required, since real time on a busy machine does not give an exact number.
  EXPECT_GT(ticks, 0);
  timer.setEnabled(false);
  const int stopped = ticks;
  runEventLoopFor(50);
  EXPECT_EQ(ticks, stopped);
}

TEST_F(ClickWindow, TheNameBoxPresetsItsTextSelectedAndKeepsTimersRunning) {
  auto& timer = form.add<ui::TTimer>("timer", 10);
  int ticks = 0;
  timer.setOnTimer([&] { ++ticks; });
  timer.setEnabled(true);
  QString title, selected;
  // inputBox() blocks in an event loop of its own, so the answer is scheduled first and runs
  // inside that loop. The 150 ms leave room for many 10 ms ticks while the box is open.
  QTimer::singleShot(150, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    // A failed assertion here leaves only the lambda, not the test around it.
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    selected = dialog->findChild<QLineEdit*>()->selectedText();
    // The result must be one byte per character: the umlaut becomes \xF6, and the snowman, which
    // has no such byte, becomes a question mark.
    dialog->setTextValue(QString::fromUtf8("J\xC3\xB6rg\xE2\x98\x83"));
    dialog->accept();
  });
  const int before = ticks;
  EXPECT_EQ(sharedBackend().inputBox("Highscore", "Naam invoeren (5 characters)", "Anonymous"),
            "J\xF6rg?");
  EXPECT_EQ(title, "Highscore");
  EXPECT_EQ(selected, "Anonymous");
  EXPECT_GT(ticks, before) << "ticks are served while the box is open";
  timer.setEnabled(false);

  // Closing the dialog without accepting it counts as a cancel, and the preset comes back
  // unchanged.
  QTimer::singleShot(50, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(sharedBackend().inputBox("Highscore", "Name", "Dadir Irazez"), "Dadir Irazez");
}

TEST_F(ClickWindow, TheDefaultErrorDisplayIsAnErrorBoxCaptionedWithTheTitle) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    // showError() returns only once the box is gone, so the values are copied out first and
    // checked after the call.
    box->accept();
  });
  app.showError(ui::InOutError(2, "File not found"));
  EXPECT_EQ(title, "carrots");
  // The box adds the full stop; the error was raised without one.
  EXPECT_EQ(text, "File not found.");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(ColourKey, LeavesOutExactlyTheBottomLeftColourAndKeepsEverythingElseOpaque) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 255, 254));  // near white stays
  image.setPixel(1, 0, qRgb(255, 255, 255));
  image.setPixel(2, 0, qRgb(10, 20, 30));
  image.setPixel(0, 1, qRgb(255, 255, 255));  // the key
  image.setPixel(1, 1, qRgb(255, 255, 255));
  image.setPixel(2, 1, qRgb(255, 0, 0));
  const QImage keyed = ui::qt::colourKeyed(image);
  // Indexed by row, then column. Both other white pixels become transparent along with the key,
  // although they are not all in its row, while the near white at (0, 0) stays opaque.
  const int expectedAlpha[2][3] = {{255, 0, 255}, {0, 0, 255}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(qAlpha(keyed.pixel(x, y)), expectedAlpha[y][x]);

  image.setPixel(0, 1, qRgb(255, 0, 0));  // a red bottom-left pixel makes red the key
  const QImage redKeyed = ui::qt::colourKeyed(image);
  // The red pixel that was opaque before is now left out, and white, no longer the key, stays.
  EXPECT_EQ(qAlpha(redKeyed.pixel(2, 1)), 0);
  EXPECT_EQ(qAlpha(redKeyed.pixel(1, 0)), 255);
}

TEST(Jpeg, DecodesTheBackgroundAtItsSizeAndRejectsOtherData) {
  QFile file(ui::qt::picturePath("background.jpg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  const QImage image = ui::qt::decodeJpeg(data);
  // The picture is 748 rows high, which is why the main menu test finds the window colour at row
  // 750.
  EXPECT_EQ(image.size(), QSize(1208, 748));
  // Unreadable data gives a null image, which callers can test for.
  EXPECT_TRUE(ui::qt::decodeJpeg("not a picture").isNull());
}

// A window with two pictures of our own choosing, for drawing order and cutting.
class PictureWindow : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  ui::Form form{app, testing_support::smallWindowProperties(400, 400)};
  // The tests add their pictures first and call this afterwards, so the form is complete when it
  // is attached.
  void show() {
    sharedBackend().attach(form);
    sharedBackend().show();
  }
  void TearDown() override { sharedBackend().detach(); }
};

TEST_F(PictureWindow, APictureIsCutAtItsElementsRightAndBottomEdges) {
  // The element is smaller than the 129 by 152 used for the same picture in the next test, so
  // there is something to cut.
  form.add<ui::TImage>("splash", ui::Rect{10, 10, 70, 80}, true, "splash.bmp", true);
  show();
  const QImage shown = grabWindow();
  const QRgb face = buttonFace().rgb();
  // A lambda of its own, because countPixels() takes a plain function pointer, which cannot
  // capture the background colour.
  auto differs = [&](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += shown.pixel(x, y) != face;
    return n;
  };
  EXPECT_GT(differs(QRect(10, 10, 70, 80)), 100);
  // The element covers x 10 to 79 and y 10 to 89, so the first column outside it is 80 and the
  // first row is 90.
  EXPECT_EQ(differs(QRect(80, 0, shown.width() - 80, shown.height())), 0);
  EXPECT_EQ(differs(QRect(0, 90, 80, shown.height() - 90)), 0);
}

TEST_F(PictureWindow, ALaterElementCoversAnEarlierOne) {
  form.add<ui::TImage>("splash", ui::Rect{20, 20, 129, 152}, true, "splash.bmp", true);
  form.add<ui::TImage>("bunny", ui::Rect{20, 20, 168, 141}, true, "bunny.bmp", true);
  show();
  const QImage shown = grabWindow();
  const QImage bunny(ui::qt::picturePath("bunny.bmp"));
  const QImage splash(ui::qt::picturePath("splash.bmp"));
  int compared = 0;
  // The loops cover the area common to both elements, the splash's width by the bunny's height,
  // and sample every third pixel each way.
  for (int y = 0; y < 141; y += 3)
    for (int x = 0; x < 129; x += 3) {
      const QRgb b = bunny.pixel(x, y);
      // White in the bunny is see-through, and where the splash is white it paints nothing to be
      // covered, so neither place says anything about the order. Setting the alpha bits keeps a
      // difference in alpha from affecting the comparison.
      if (qRgb(255, 255, 255) == (b | 0xFF000000u)) continue;
      if (qRgb(255, 255, 255) == (splash.pixel(x, y) | 0xFF000000u)) continue;
      EXPECT_EQ(shown.pixel(20 + x, 20 + y) | 0xFF000000u, b | 0xFF000000u) << x << "," << y;
      ++compared;
    }
  // Guards against a test that passes because every sample was skipped.
  EXPECT_GT(compared, 50) << "the two pictures should overlap somewhere";
}

}  // namespace
