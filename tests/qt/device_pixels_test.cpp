// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at the display scale this process runs at (QT_SCALE_FACTOR, one scale per
// process), looked at in device pixels: pictures and texts drawn at the device's resolution,
// element edges rounded one way for drawing, clipping and clicks. Each suite names the scales
// it is run at; CMake runs each at those scales only.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "tests/support/SmallWindow.h"
#include "ui/qt/window/FontCatalog.h"
#include "ui/qt/window/PictureCache.h"

#ifndef CARROTS_ASSET_DIR
#error "CARROTS_ASSET_DIR must name the assets folder"
#endif

namespace {

using qt_testing::settle;
using qt_testing::sharedBackend;
using qt_testing::showOnScreen;

double ratio() {
  return sharedBackend().window()->devicePixelRatioF();
}

// Where a window pixel's edge falls among device pixels: rounded half up, as Qt rounds the
// clip of a repaint.
int deviceEdge(int logical) {
  return static_cast<int>(std::floor(logical * ratio() + 0.5));
}

QRect devicePixels(const QRect& logical) {
  const int left = deviceEdge(logical.left());
  const int top = deviceEdge(logical.top());
  return {left, top, deviceEdge(logical.left() + logical.width()) - left,
          deviceEdge(logical.top() + logical.height()) - top};
}

QRect rectOf(const ui::Control& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

QColor windowColour() {
  return sharedBackend().window()->palette().color(QPalette::Button);
}

// What the window shows now, one pixel per device pixel.
QImage grabDevicePixels() {
  settle();
  QImage image = sharedBackend().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  return image;
}

// The window painted into `frame` (device pixels, `ratio()` per window pixel) where
// `region` (in window pixels) needs it, as the window's backing store is painted during
// play: the frame's other pixels are left as they were.
void paintInto(QImage& frame, const QRegion& region) {
  frame.setDevicePixelRatio(ratio());
  // render() puts the region's top-left corner at the target offset; with the window's first
  // pixel in the region that is the frame's own corner, as in the backing store.
  sharedBackend().window()->render(&frame, QPoint(), region + QRect(0, 0, 1, 1),
                                   QWidget::RenderFlags());
  frame.setDevicePixelRatio(1.0);
}

// A press and release at a device pixel, its position in window units as the platform
// reports it: the device position divided by the ratio.
void clickAtDevicePixel(QPoint device) {
  QWidget* window = sharedBackend().window();
  const QPointF at(device.x() / ratio(), device.y() / ratio());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &event);
  }
}

int channelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Pixels inside `area` where the two images differ by more than `tolerance` in a channel.
int pixelsDiffering(const QImage& a, const QImage& b, const QRect& area, int tolerance) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += channelDifference(a.pixel(x, y), b.pixel(x, y)) > tolerance ? 1 : 0;
  return n;
}

// The 2 x 2 device pixel blocks (on even coordinates, from `origin`) over the pixels of
// `at100` that are not fully transparent, and of those the ones whose four pixels differ by
// more than a faint shade: none where the 100 % image was enlarged, many in a true rendering.
struct Blocks {
  int all = 0;
  int detailed = 0;
};

Blocks blocksWithDetail(const QImage& image, const QImage& at100, QPoint origin,
                        const QRect& clip) {
  Blocks blocks;
  for (int y = 0; y < at100.height(); ++y)
    for (int x = 0; x < at100.width(); ++x) {
      const QRect block(origin + QPoint(2 * x, 2 * y), QSize(2, 2));
      if (qAlpha(at100.pixel(x, y)) == 0 || !clip.contains(block)) continue;
      ++blocks.all;
      const QRgb first = image.pixel(block.topLeft());
      for (const QPoint& p : {block.topRight(), block.bottomLeft(), block.bottomRight()})
        if (channelDifference(image.pixel(p), first) > 8) {
          ++blocks.detailed;
          break;
        }
    }
  return blocks;
}

// The font a label asks for, as the window asks Qt for it.
QFont qfontOf(const ui::Font& font) {
  QFont q(QString::fromStdString(font.name));
  q.setPixelSize(font.height);
  q.setBold(font.bold);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

QColor colourOf(const ui::Font& font) {
  if (font.color.role == ui::Color::Role::Rgb) return {font.color.r, font.color.g, font.color.b};
  return sharedBackend().window()->palette().color(QPalette::WindowText);
}

// A label's caption drawn straight onto `image` at `scale` device pixels per window pixel,
// unclipped unless `clip` is given (in device pixels).
void drawCaption(QImage& image, const ui::TLabel& label, double scale, const QRect& clip = {}) {
  QPainter p(&image);
  if (!clip.isNull()) p.setClipRect(clip);
  p.scale(scale, scale);
  const QFont font = qfontOf(label.font());
  p.setFont(font);
  p.setPen(colourOf(label.font()));
  p.drawText(label.Left(), label.Top() + QFontMetrics(font).ascent(),
             QString::fromStdString(label.Caption()));
}

// A picture rendered from its vector source by librsvg, at `size` device pixels.
QImage renderVectorSource(const std::string& name, const QSize& size) {
  QProcess rsvg;
  rsvg.start("rsvg-convert",
             {"-w", QString::number(size.width()), "-h", QString::number(size.height()),
              QString(CARROTS_ASSET_DIR "/src/") + name.c_str() + ".svg"});
  if (!rsvg.waitForFinished(20000) || rsvg.exitCode() != 0) return {};
  return QImage::fromData(rsvg.readAllStandardOutput())
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage colourKeyedPicture(const std::string& name) {
  return ui::qt::colourKeyed(QImage(ui::qt::picturePath(name)));
}

// Finding the game's elements by what they show keeps these tests to what the player sees.
ui::TLabel& labelWithCaption(const ui::Form& form, std::string_view caption) {
  for (ui::Control* control : form.controls())
    if (auto* label = dynamic_cast<ui::TLabel*>(control); label && label->Caption() == caption)
      return *label;
  throw std::logic_error("no label " + std::string(caption));
}

ui::TLabel& labelInFont(const ui::Form& form, std::string_view fontName) {
  for (ui::Control* control : form.controls())
    if (auto* label = dynamic_cast<ui::TLabel*>(control); label && label->font().name == fontName)
      return *label;
  throw std::logic_error("no label in " + std::string(fontName));
}

// The `nth` image element (from 0, in definition order) that shows `picture`.
ui::TImage& imageShowing(const ui::Form& form, std::string_view picture, int nth = 0) {
  for (ui::Control* control : form.controls())
    if (auto* image = dynamic_cast<ui::TImage*>(control);
        image && image->picture() == picture && nth-- == 0)
      return *image;
  throw std::logic_error("no image showing " + std::string(picture));
}

// The game's window, the one place these tests name its class.
std::unique_ptr<ui::Form> makeGameWindow(ui::Application& app) {
  return std::make_unique<carrots::GameWindow>(app);
}

// The game's window on the real backend, shown offscreen at this process's scale.
class GameAtScale : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<ui::Form> form;
  void SetUp() override {
    form = makeGameWindow(app);
    showOnScreen(*form);
  }
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
  }
};

// A window of our own with the game's caption, icon and fonts.
class OwnWindowAtScale : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<ui::Form> form;
  ui::Form& makeWindow(int width, int height) {
    form = std::make_unique<ui::Form>(app, testing_support::smallWindowProperties(width, height));
    return *form;
  }
  void show() { showOnScreen(*form); }
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
  }
};

// ---- At a ratio of 1 the window is what it always was: pictures and texts pixel for pixel.

using AtRatio1 = GameAtScale;

// The frame composed straight from the 100 % pictures and the captions, without the window:
// each picture at its element's corner and each label's text rendered on its own, both cut
// to the element and laid over the window colour in definition order.
QImage composedAtOneToOne(const ui::Form& form, const QSize& size) {
  QImage frame(size, QImage::Format_RGB32);
  frame.fill(windowColour());
  QPainter p(&frame);
  for (const ui::Control* control : form.controls()) {
    if (!control->Visible()) continue;
    const QRect element = rectOf(*control);
    p.setClipRect(element);
    if (const auto* image = dynamic_cast<const ui::TImage*>(control)) {
      const QImage picture = image->Transparent() ? colourKeyedPicture(image->picture())
                                                  : QImage(ui::qt::picturePath(image->picture()));
      p.drawImage(element.topLeft(), picture);
    } else if (const auto* label = dynamic_cast<const ui::TLabel*>(control)) {
      QImage text(element.size(), QImage::Format_ARGB32_Premultiplied);
      text.fill(Qt::transparent);
      QPainter t(&text);
      const QFont font = qfontOf(label->font());
      t.setFont(font);
      t.setPen(colourOf(label->font()));
      t.drawText(0, QFontMetrics(font).ascent(), QString::fromStdString(label->Caption()));
      t.end();
      p.drawImage(element.topLeft(), text);
    }
  }
  return frame;
}

TEST_F(AtRatio1, TheMenuAndThePlayFieldArePicturesAndTextsPixelForPixel) {
  ASSERT_EQ(ratio(), 1.0);
  const QImage menu = grabDevicePixels();
  EXPECT_EQ(pixelsDiffering(menu, composedAtOneToOne(*form, menu.size()), menu.rect(), 0), 0);

  imageShowing(*form, "bunny.bmp", 1).setLeft(700);
  imageShowing(*form, "bunny.bmp", 1).Show();
  imageShowing(*form, "shot.bmp", 2).Show();
  imageShowing(*form, "cannon.bmp", 3).Show();
  imageShowing(*form, "defender.bmp").Show();
  imageShowing(*form, "splash.bmp").Show();
  labelWithCaption(*form, "...........").Show();
  const QImage play = grabDevicePixels();
  EXPECT_EQ(pixelsDiffering(play, composedAtOneToOne(*form, play.size()), play.rect(), 0), 0);
}

// ---- At 2 texts and pictures are true renderings at twice the size, not 100 % enlarged.

using AtRatio2 = GameAtScale;

// One of the game's texts or pictures: how it looks at 100 %, and how it is truly drawn at
// twice the size from its source.
struct SharpCase {
  const char* what;
  ui::Control& (*element)(const ui::Form&);
  int left;  // where the element is put for the test; -1 keeps it
  // The element at 100 %: its picture colour-keyed, or its caption rendered on its own.
  QImage (*at100)(const ui::Control&);
  // The element truly drawn at twice the size onto `frame`, its corner at `origin`.
  void (*truly)(QImage& frame, const ui::Control&, QPoint origin, const QRect& clip);
};

QImage pictureAt100(const ui::Control& control) {
  return colourKeyedPicture(static_cast<const ui::TImage&>(control).picture());
}

void drawPictureTruly(QImage& frame, const ui::Control& control, QPoint origin, const QRect& clip) {
  const auto& image = static_cast<const ui::TImage&>(control);
  const std::string name = image.picture().substr(0, image.picture().rfind('.'));
  const QSize size = QImage(ui::qt::picturePath(image.picture())).size();
  const QImage rendered = renderVectorSource(name, size * 2);
  ASSERT_FALSE(rendered.isNull()) << "rsvg-convert could not render " << name;
  QPainter p(&frame);
  p.setClipRect(clip);
  p.drawImage(origin, rendered);
}

QImage captionAt100(const ui::Control& control) {
  const auto& label = static_cast<const ui::TLabel&>(control);
  QImage text(label.Width(), label.Height(), QImage::Format_ARGB32_Premultiplied);
  text.fill(Qt::transparent);
  const QFont font = qfontOf(label.font());
  QPainter t(&text);
  t.setFont(font);
  t.setPen(colourOf(label.font()));
  t.drawText(0, QFontMetrics(font).ascent(), QString::fromStdString(label.Caption()));
  return text;
}

void drawCaptionTruly(QImage& frame, const ui::Control& control, QPoint, const QRect& clip) {
  drawCaption(frame, static_cast<const ui::TLabel&>(control), 2.0, clip);
}

const SharpCase kSharpCases[] = {
    {"the START label",
     [](const ui::Form& f) -> ui::Control& { return labelWithCaption(f, "START"); }, -1,
     captionAt100, drawCaptionTruly},
    {"the title carrot",
     [](const ui::Form& f) -> ui::Control& { return imageShowing(f, "title-carrot.bmp"); }, -1,
     pictureAt100, drawPictureTruly},
    // In the second lane, clear of the menu's labels, which would lie over it.
    {"a bunny", [](const ui::Form& f) -> ui::Control& { return imageShowing(f, "bunny.bmp", 1); },
     800, pictureAt100, drawPictureTruly},
    {"a cannon", [](const ui::Form& f) -> ui::Control& { return imageShowing(f, "cannon.bmp", 1); },
     -1, pictureAt100, drawPictureTruly},
};

TEST_F(AtRatio2, TextsAndPicturesMatchATrueRenderingAtTwiceTheSizeNotAnEnlargedOne) {
  ASSERT_EQ(ratio(), 2.0);
  for (const SharpCase& c : kSharpCases) {
    SCOPED_TRACE(c.what);
    ui::Control& element = c.element(*form);
    if (c.left >= 0) element.setLeft(c.left);
    element.Hide();
    const QImage without = grabDevicePixels();
    element.Show();
    const QImage shown = grabDevicePixels();
    element.Hide();

    const QImage at100 = c.at100(element);
    const QPoint origin(2 * element.Left(), 2 * element.Top());
    const QRect clip = QRect(origin, QSize(2 * element.Width(), 2 * element.Height()))
                           .intersected(QRect(origin, at100.size() * 2))
                           .intersected(shown.rect());
    QImage truly = without;
    c.truly(truly, element, origin, clip);
    QImage enlarged = without;
    {
      QPainter p(&enlarged);
      p.setClipRect(clip);
      p.drawImage(origin, at100.scaled(at100.size() * 2));
    }

    const int area = clip.width() * clip.height();
    // A text's edge pixels blend by up to 24 levels differently when the text is drawn
    // straight onto the frame rather than on a layer of its own, as the window draws it.
    const int offTruly = pixelsDiffering(shown, truly, clip, 24);
    const int offEnlarged = pixelsDiffering(shown, enlarged, clip, 24);
    EXPECT_LE(offTruly, area / 500) << "pixels off the true rendering, of " << area;
    EXPECT_GE(offEnlarged, 20 * offTruly + area / 200)
        << "pixels unlike the enlarged 100 % image, of " << area;
    const Blocks inShown = blocksWithDetail(shown, at100, origin, clip);
    const Blocks inTruly = blocksWithDetail(truly, at100, origin, clip);
    const Blocks inEnlarged = blocksWithDetail(enlarged, at100, origin, clip);
    EXPECT_GT(inTruly.detailed, inTruly.all / 20) << "a true rendering has detail";
    EXPECT_LT(inEnlarged.detailed, inTruly.detailed / 20) << "an enlarged one has none";
    EXPECT_GE(inShown.detailed, inTruly.detailed * 9 / 10)
        << "2 x 2 blocks with differing pixels, of " << inShown.all;
  }
}

// ---- At 1.5 edges fall between device pixels.

using AtRatio1_5 = GameAtScale;
using AtRatio1_5Labels = OwnWindowAtScale;

// Every label the game has, alone in a window at an odd position, so that its corner lies
// half way between device pixels: all the ink of its caption drawn unclipped there at 1.5
// is in the window.
TEST_F(AtRatio1_5Labels, NoGlyphIsCutAtItsLabelsEdge) {
  const std::unique_ptr<ui::Form> game = makeGameWindow(app);
  const ui::qt::FontCatalog fonts;
  std::vector<const ui::TLabel*> labels;
  for (const ui::Control* control : game->controls())
    if (const auto* label = dynamic_cast<const ui::TLabel*>(control);
        label && fonts.substituteSymbol(label->font()) == ui::qt::FontCatalog::Symbol::None)
      labels.push_back(label);
  ASSERT_GE(labels.size(), 15u);

  for (const ui::TLabel* original : labels) {
    SCOPED_TRACE(original->name() + " \"" + original->Caption() + "\"");
    ui::Form& window = makeWindow(original->Width() + 40, original->Height() + 30);
    const auto& label = window.add<ui::TLabel>("label", ui::Rect{13, 7, 0, 0}, true,
                                               original->Caption(), original->font());
    show();
    ASSERT_EQ(ratio(), 1.5);
    const QImage shown = grabDevicePixels();
    QImage ink(shown.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    drawCaption(ink, label, 1.5);
    int strong = 0;
    int missing = 0;
    for (int y = 0; y < ink.height(); ++y)
      for (int x = 0; x < ink.width(); ++x) {
        if (qAlpha(ink.pixel(x, y)) < 192) continue;
        ++strong;
        if (channelDifference(shown.pixel(x, y), windowColour().rgb()) < 48) ++missing;
      }
    EXPECT_GT(strong, 20);
    EXPECT_EQ(missing, 0) << "of " << strong << " strongly inked device pixels";
    sharedBackend().detach();
  }
}

struct ClickCase {
  const char* what;
  std::function<ui::Control&(const ui::Form&)> target;
  // Device pixels that reach the target, and device pixels that do not.
  std::function<std::vector<QPoint>(const ui::Form&, const QRect& target)> inside;
  std::function<std::vector<QPoint>(const ui::Form&, const QRect& target)> outside;
};

QRect defenderPixels(const ui::Form& form) {
  return devicePixels(rectOf(imageShowing(form, "defender.bmp")));
}

const ClickCase kClickCases[] = {
    {"START", [](const ui::Form& f) -> ui::Control& { return labelWithCaption(f, "START"); },
     [](const ui::Form&, const QRect& r) {
       return std::vector{r.topLeft(), r.bottomRight(), r.center()};
     },
     [](const ui::Form&, const QRect& r) {
       return std::vector{r.topLeft() - QPoint(1, 0), r.bottomRight() + QPoint(1, 0),
                          r.bottomRight() + QPoint(0, 1)};
     }},
    {"a cannon", [](const ui::Form& f) -> ui::Control& { return imageShowing(f, "cannon.bmp"); },
     [](const ui::Form&, const QRect& r) {
       return std::vector{r.topLeft(), r.bottomRight(), r.center()};
     },
     [](const ui::Form&, const QRect& r) {
       return std::vector{r.topLeft() - QPoint(1, 0), r.bottomRight() + QPoint(0, 1)};
     }},
    // The defender lies over the third cannon's left strip and takes its clicks.
    {"the third cannon beside the defender's strip",
     [](const ui::Form& f) -> ui::Control& { return imageShowing(f, "cannon.bmp", 2); },
     [](const ui::Form& f, const QRect& r) {
       return std::vector{QPoint(defenderPixels(f).right() + 1, r.center().y())};
     },
     [](const ui::Form& f, const QRect& r) {
       return std::vector{QPoint(defenderPixels(f).right(), r.center().y()),
                          QPoint(r.left(), r.center().y())};
     }},
    {"the pause symbol",
     [](const ui::Form& f) -> ui::Control& { return labelInFont(f, "SPSS Marker Set"); },
     [](const ui::Form&, const QRect& r) {
       return std::vector{r.topLeft(), r.bottomRight(), r.center()};
     },
     [](const ui::Form&, const QRect& r) {
       return std::vector{r.bottomRight() + QPoint(1, 0), r.bottomRight() + QPoint(0, 1)};
     }},
};

TEST_F(AtRatio1_5, ClicksAtScaledPositionsReachStartACannonTheDefendersStripAndThePause) {
  ASSERT_EQ(ratio(), 1.5);
  for (const char* picture : {"cannon.bmp", "defender.bmp"})
    for (int nth = 0; nth < (picture[0] == 'c' ? 4 : 1); ++nth)
      imageShowing(*form, picture, nth).Show();
  labelInFont(*form, "SPSS Marker Set").Show();
  for (const ClickCase& c : kClickCases) {
    SCOPED_TRACE(c.what);
    ui::Control& target = c.target(*form);
    int clicks = 0;
    target.setOnClick([&clicks] { ++clicks; });
    const QRect device = devicePixels(rectOf(target));
    for (const QPoint& at : c.inside(*form, device)) {
      const int before = clicks;
      clickAtDevicePixel(at);
      EXPECT_EQ(clicks, before + 1) << "device pixel " << at.x() << ", " << at.y();
    }
    for (const QPoint& at : c.outside(*form, device)) {
      const int before = clicks;
      clickAtDevicePixel(at);
      EXPECT_EQ(clicks, before) << "device pixel " << at.x() << ", " << at.y();
    }
    target.setOnClick(nullptr);
  }
}

// ---- At every ratio.

using AnyRatio = OwnWindowAtScale;
using AnyRatioGame = GameAtScale;

// A device pixel shows an element exactly when a click on it reaches the element: drawing,
// clipping and clicks round its edges the same way.
TEST_F(AnyRatio, DrawingAndClicksAgreeOnEveryPixelAroundAnElement) {
  ui::Form& window = makeWindow(160, 100);
  // An opaque picture, so that every device pixel of the element is painted over the
  // window colour; at an odd place and size, so that its edges fall between device pixels.
  auto& element =
      window.add<ui::TImage>("sky", ui::Rect{11, 13, 101, 51}, true, "background.jpg", false);
  int clicks = 0;
  element.setOnClick([&clicks] { ++clicks; });
  show();
  const QImage shown = grabDevicePixels();
  const QRect device = devicePixels(rectOf(element));
  const auto check = [&](QPoint at) {
    const bool painted = channelDifference(shown.pixel(at), windowColour().rgb()) > 24;
    const int before = clicks;
    clickAtDevicePixel(at);
    EXPECT_EQ(clicks - before, painted ? 1 : 0)
        << "device pixel " << at.x() << ", " << at.y() << (painted ? " painted" : " not painted");
    return painted;
  };
  int paintedColumns = 0;
  for (int x = device.left() - 3; x <= device.right() + 3; ++x)
    paintedColumns += check({x, device.center().y()}) ? 1 : 0;
  int paintedRows = 0;
  for (int y = device.top() - 3; y <= device.bottom() + 3; ++y)
    paintedRows += check({device.center().x(), y}) ? 1 : 0;
  EXPECT_NEAR(paintedColumns, 101 * ratio(), 1.0);
  EXPECT_NEAR(paintedRows, 51 * ratio(), 1.0);
}

// Play paints only what changed. What those partial paints leave must be the frame a full
// paint gives: no element cut short or left behind where edges fall between device pixels.
TEST_F(AnyRatioGame, PartialPaintsLeaveTheFrameAFullPaintGives) {
  ui::TImage& bunny = imageShowing(*form, "bunny.bmp", 1);
  ui::TImage& shot = imageShowing(*form, "shot.bmp", 1);
  ui::TLabel& start = labelWithCaption(*form, "START");
  bunny.setLeft(905);
  bunny.Show();
  shot.Show();
  QImage frame = grabDevicePixels();
  for (int step = 0; step < 12; ++step) {
    QRegion changed;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&bunny, &shot, &start})
      changed += rectOf(*control);
    bunny.setLeft(bunny.Left() - 9);  // odd steps: the edges land on every phase
    shot.setLeft(shot.Left() + 7);
    start.setCaption(step % 2 == 0 ? "REPLAY" : "GO");
    for (ui::Control* control : std::initializer_list<ui::Control*>{&bunny, &shot, &start})
      changed += rectOf(*control);
    paintInto(frame, changed);
  }
  const QImage full = grabDevicePixels();
  ASSERT_EQ(frame.size(), full.size());
  EXPECT_EQ(pixelsDiffering(frame, full, full.rect(), 0), 0);
}

// START and then the pause symbol, clicked through the form: the play screen, standing still.
void startAndPause(ui::Form& form) {
  for (const QPoint at : {QPoint(560, 140), QPoint(48, 648)}) {
    form.mousePress(at.x(), at.y());
    form.mouseRelease(at.x(), at.y());
  }
}

// Lets the frame timer paint what changed, as during play.
void paintPendingFrames() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 100) QGuiApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What partial paints left in the window's backing store, not a fresh paint. Qt's offscreen
// screen hands it out in device pixels only at a ratio of 1; elsewhere there is none.
std::optional<QImage> backingStorePixels() {
  if (ratio() != 1.0) return std::nullopt;
  QWidget* window = sharedBackend().window();
  return window->screen()
      ->grabWindow(window->winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The window manager gives the client any size it likes: maximised, a few rows taller, wider,
// smaller. The play screen keeps its place and its pixels, the window colour fills the rest,
// and what START repainted at that size leaves no stale pixel.
TEST_F(AnyRatioGame, AnyClientSizeShowsThePlayScreenAtItsPlaceAndTheWindowColourAround) {
  const QSize designed = sharedBackend().window()->size();
  struct Shown {
    QImage fresh;
    std::optional<QImage> backingStore;
  };
  // A fresh window at `size`, START and the pause symbol clicked.
  const auto playScreenAt = [this](const std::function<void(QWidget&)>& size) {
    sharedBackend().detach();
    form = makeGameWindow(app);
    showOnScreen(*form);
    size(*sharedBackend().window());
    settle();
    startAndPause(*form);
    paintPendingFrames();
    const std::optional<QImage> backingStore = backingStorePixels();
    return Shown{grabDevicePixels(), backingStore};
  };
  // The first counters Qt draws in a process have edges shaded a little unlike every later
  // one's; what is compared is drawn later.
  playScreenAt([](QWidget&) {});
  const QImage atDesignedSize = playScreenAt([](QWidget&) {}).fresh;
  // A client larger than any case: the play screen where the designed window shows it, the
  // window colour right of the background picture (1208 wide) and below it (down to 740).
  const QImage playScreen = playScreenAt([](QWidget& w) { w.resize(1400, 1100); }).fresh;
  EXPECT_EQ(pixelsDiffering(playScreen, atDesignedSize, atDesignedSize.rect(), 0), 0);
  const QRect picture(0, 0, deviceEdge(1208), deviceEdge(740));
  int notWindowColour = 0;
  for (int y = 0; y < playScreen.height(); ++y)
    for (int x = 0; x < playScreen.width(); ++x)
      if (!picture.contains(x, y) && playScreen.pixel(x, y) != windowColour().rgb())
        ++notWindowColour;
  EXPECT_EQ(notWindowColour, 0) << "outside the background picture";

  struct Case {
    const char* what;
    std::function<void(QWidget&)> size;
  };
  const Case cases[] = {
      {"5 rows taller", [designed](QWidget& w) { w.resize(designed + QSize(0, 5)); }},
      {"40 columns wider", [designed](QWidget& w) { w.resize(designed + QSize(40, 0)); }},
      {"a maximised client of 1366 x 731", [](QWidget& w) { w.resize(1366, 731); }},
      {"maximised on the screen", [](QWidget& w) { w.showMaximized(); }},
      {"smaller", [designed](QWidget& w) { w.resize(designed - QSize(100, 60)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Shown shown = playScreenAt(c.size);
    ASSERT_NE(shown.fresh.size(), playScreen.size());
    QImage expected(shown.fresh.size(), QImage::Format_RGB32);
    expected.fill(windowColour());
    QPainter(&expected).drawImage(0, 0, playScreen);
    EXPECT_EQ(pixelsDiffering(shown.fresh, expected, expected.rect(), 0), 0);
    if (!shown.backingStore) continue;
    ASSERT_EQ(shown.backingStore->size(), expected.size());
    EXPECT_EQ(pixelsDiffering(*shown.backingStore, expected, expected.rect(), 0), 0)
        << "stale pixels";
  }
}

}  // namespace
