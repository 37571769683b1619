// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window drawn at a fit scale, as on a screen too small for it: what it shows, and
// where mouse events at the scaled positions land.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "ui/Image.h"
#include "ui/qt/placement/GameView.h"
#include "ui/qt/window/WindowWidget.h"

namespace {

using qt_testing::grabWindow;
using qt_testing::runUntil;
using qt_testing::settle;
using qt_testing::sharedBackend;

constexpr double kScale = 0.75;
const QSize kClient(1209, 763);  // no frame offscreen

// The game window at full size, or drawn at kScale.
class FitWindow : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<carrots::GameWindow> form;
  const ui::qt::GameView view = ui::qt::GameView::fitted(kScale, 1.0);

  void open(double scale) {
    form = std::make_unique<carrots::GameWindow>(app);
    sharedBackend().attach(*form);
    auto& window = static_cast<ui::qt::WindowWidget&>(*sharedBackend().window());
    window.setFitScale(scale);
    sharedBackend().show();
    window.resize(scale < 1 ? view.toWindow(QRect(QPoint(), kClient)).size() : kClient);
    settle();
  }
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
  }

  // A real press and release at the window pixel that shows a game point, delivered to
  // whichever widget lies there.
  void clickGamePoint(QPoint game) {
    const QPoint at = view.toWindowExactly(QRect(game, QSize(1, 1))).topLeft();
    QWidget* window = sharedBackend().window();
    QWidget* target = window->childAt(at) != nullptr ? window->childAt(at) : window;
    const QPoint local = target->mapFrom(window, at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(target, &event);
    }
    settle();
  }
};

TEST_F(FitWindow, ShowsTheFullSizeWindowShrunkAsAWhole) {
  open(1.0);
  const QImage full = grabWindow();
  sharedBackend().detach();
  form.reset();
  open(kScale);
  const QImage drawn = grabWindow();
  ASSERT_EQ(drawn.size(), view.toWindow(QRect(QPoint(), kClient)).size());
  const QImage expected =
      full.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // One is sampled, the other smoothed: compare the picture, not the last bit.
  long difference = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb a = drawn.pixel(x, y);
      const QRgb b = expected.pixel(x, y);
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
    }
  const double perPixel = static_cast<double>(difference) / (drawn.width() * drawn.height());
  EXPECT_LT(perPixel, 6.0) << "mean difference per pixel over three channels";
  // And not merely similar: the title carrot stands where it is scaled to.
  const QRgb carrot = drawn.pixel(view.toWindowExactly(QRect(217, 511, 1, 1)).topLeft());
  EXPECT_TRUE(qRed(carrot) > 180 && qGreen(carrot) < 140 && qBlue(carrot) < 80);
}

// Drawn smaller, a bunny's outline blends into the field behind it, as a picture scaled
// smoothly does: its edge pixels take colours that neither the bunny nor the field has at
// the window's own size. Sampled one game pixel per screen pixel, every colour would be one
// of those, and the outline jagged.
TEST_F(FitWindow, ABunnysOutlineBlendsWithTheFieldBehindIt) {
  const QRect bunny(611, 144, 161, 145);
  const auto bunnyOnTheField = [this, &bunny](double scale) {
    TearDown();
    open(scale);
    ui::TImage& image = *form->play().lanes[1].firstBunny.image;
    image.setLeft(bunny.left());
    ASSERT_EQ(QRect(image.Left(), image.Top(), image.Width(), image.Height()), bunny);
    image.Show();
  };
  bunnyOnTheField(1.0);
  if (HasFatalFailure()) return;
  const QImage own = grabWindow();
  QSet<QRgb> ownColours;
  for (int y = bunny.top() - 2; y <= bunny.bottom() + 2; ++y)
    for (int x = bunny.left() - 2; x <= bunny.right() + 2; ++x) ownColours.insert(own.pixel(x, y));
  bunnyOnTheField(kScale);
  if (HasFatalFailure()) return;
  const QImage drawn = grabWindow();
  const QRect shown = view.toWindowExactly(bunny);
  int blended = 0;
  for (int y = shown.top(); y <= shown.bottom(); ++y)
    for (int x = shown.left(); x <= shown.right(); ++x)
      blended += ownColours.contains(drawn.pixel(x, y)) ? 0 : 1;
  // Its outline and inner lines give well over a thousand of its 13,000 pixels drawn smaller.
  EXPECT_GT(blended, 1000) << blended << " blended of " << shown.width() * shown.height()
                           << " pixels";
}

TEST_F(FitWindow, ClicksAtScaledPositionsReachStartACannonTheDefenderAndThePauseSymbol) {
  open(kScale);
  clickGamePoint({560, 140});  // START
  ASSERT_TRUE(form->play().gameTimer->Enabled());
  form->play().gameTimer->setEnabled(false);
  form->play().lanes[0].firstBunny.image->Show();
  form->play().lanes[2].firstBunny.image->Show();
  clickGamePoint({100, 400});  // the defender, lying over cannon 3's left strip
  EXPECT_FALSE(form->play().lanes[2].shotTimer->Enabled());
  clickGamePoint({170, 100});  // cannon 1
  EXPECT_EQ(form->play().defender->Top(), 56);
  EXPECT_TRUE(form->play().lanes[0].shotTimer->Enabled());
  clickGamePoint({100, 400});  // cannon 3's strip, now the defender has gone
  EXPECT_TRUE(form->play().lanes[2].shotTimer->Enabled());
  form->play().gameTimer->setEnabled(true);
  clickGamePoint({48, 648});  // the pause symbol
  EXPECT_FALSE(form->play().gameTimer->Enabled());
  EXPECT_FALSE(form->play().lanes[0].shotTimer->Enabled());
}

TEST_F(FitWindow, TheTextBoxAndTheTickBoxesShrinkWithTheWindowAndTakeClicks) {
  open(kScale);
  form->boardText->setLines({"Tom"});
  form->boardText->Show();
  form->yesTickBox->Show();
  settle();
  auto* memo = sharedBackend().window()->findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->geometry(), view.toWindowExactly(QRect(432, 240, 193, 201)));
  ASSERT_EQ(memo->textCursor().position(), 0);
  clickGamePoint({600, 250});  // right of the first line's end
  EXPECT_EQ(memo->textCursor().position(), 3);

  auto* box = sharedBackend().window()->findChildren<QCheckBox*>().value(0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->geometry(), view.toWindowExactly(QRect(352, 288, 201, 49)));
  EXPECT_LT(box->font().pixelSize(), sharedBackend().window()->font().pixelSize() / kScale);
  clickGamePoint({362, 312});
  EXPECT_TRUE(form->yesTickBox->Checked());
}

// Drawn smaller and then given another client size by the window manager: the shrunk play
// screen stays at its place at the same scale, the window colour fills the rest, nothing
// stale is left, and clicks still land where the elements are drawn.
TEST_F(FitWindow, AnyClientSizeShowsTheShrunkPlayScreenAtItsPlaceAndTheWindowColourAround) {
  const QSize drawn = view.toWindow(QRect(QPoint(), kClient)).size();
  // START and the pause symbol clicked at their scaled places in a window of `size`: what
  // its backing store holds, which partial paints have left, the same as a fresh paint.
  const auto playScreenAt = [this](QSize size) {
    TearDown();
    open(kScale);
    sharedBackend().window()->resize(size);
    settle();
    clickGamePoint({560, 140});  // START
    // The counters show once the game has ticked; nothing else changes before tick 100.
    EXPECT_TRUE(runUntil([this] { return form->play().killsCounter->Caption() == "00/100"; }));
    clickGamePoint({48, 648});  // the pause symbol
    EXPECT_FALSE(form->play().gameTimer->Enabled());
    EXPECT_TRUE(form->play().pauseSymbol->Visible());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QWidget* window = sharedBackend().window();
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == grabWindow()) << "stale pixels where a fresh paint shows others";
    return shown;
  };
  // The first counters Qt draws in a process have edges shaded a little unlike every later
  // one's; what is compared is drawn later.
  playScreenAt(drawn);
  const QImage atDrawnSize = playScreenAt(drawn);
  const QImage large = playScreenAt({1400, 1100});
  EXPECT_TRUE(large.copy(atDrawnSize.rect()) == atDrawnSize)
      << "the play screen moved or changed in a large client";
  // Right of and below the background picture (1208 x 740 game pixels): the window colour.
  const QRgb windowColour = sharedBackend().window()->palette().color(QPalette::Button).rgb();
  const QRect picture = view.toWindowExactly(QRect(0, 0, 1208, 740));
  long notWindowColour = 0;
  for (int y = 0; y < large.height(); ++y)
    for (int x = 0; x < large.width(); ++x)
      if (!picture.contains(x, y) && large.pixel(x, y) != windowColour) ++notWindowColour;
  EXPECT_EQ(notWindowColour, 0);

  for (const QSize size :
       {drawn + QSize(0, 5), drawn + QSize(40, 0), QSize(1366, 731), drawn - QSize(100, 60)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    const QImage shown = playScreenAt(size);
    ASSERT_EQ(shown.size(), size);
    EXPECT_TRUE(shown == large.copy(QRect(QPoint(0, 0), size)));
  }
}

}  // namespace
