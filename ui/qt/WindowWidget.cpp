// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/WindowWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui/CheckBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Windows1252.h"
#include "ui/qt/FitStyle.h"
#include "ui/qt/MemoBox.h"

namespace ui::qt {
namespace {

// The backdrop of the memos and check boxes. It is set for the Base, Window and Button roles
// alike, so that it shows whichever of them a widget paints with.
const QColor kWindowedBackground(203, 228, 254);

// Qt's raster engine hands a fill or copy of 96 rows or more to its thread pool, and on two
// cores the hand-offs cost more than they save. Painted in bands of fewer rows, each under a
// plain rectangular clip, every fill and copy stays on the painting thread.
constexpr int kBandRows = 80;

QString fromGameText(const std::string& text) {
  return QString::fromUtf8(utf8FromWindows1252(text));
}

QRect toQRect(const Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

// Draws the part of a picture placed at `origin` that lies inside both the element's
// rectangle and the area being painted: a plain copy, no scaling and no clip.
void blit(QPainter& painter, const QRect& element, const QRect& area, const QImage& image) {
  // The picture's size limits the copy too, so an element larger than its picture leaves the rest
  // alone. For an element at (100, 50) of 40 by 40, a picture of 30 by 30 and an area starting at
  // x = 110, the part shown is 20 by 30 at (110, 50), taken from (10, 0) in the picture.
  const QRect shown = element.intersected(area).intersected(QRect(element.topLeft(), image.size()));
  if (shown.isEmpty()) return;
  painter.drawImage(shown.topLeft(), image, shown.translated(-element.topLeft()));
}

// Two bars, placed in eighths of the size with integer division. At 16 by 16 each is 4 wide and 12
// high, at x = 2 and x = 10, which leaves a margin of 2 on all sides.
void drawPauseSign(QPainter& p, const QSize& size, const QColor& colour) {
  const int bar = size.width() / 4;
  const int top = size.height() / 8;
  const int height = size.height() * 3 / 4;
  p.fillRect(size.width() / 8, top, bar, height, colour);
  p.fillRect(size.width() * 5 / 8, top, bar, height, colour);
}

void drawPlayTriangle(QPainter& p, const QSize& size, const QColor& colour) {
  QPainterPath triangle;
  triangle.moveTo(size.width() * 0.12, size.height() * 0.12);
  triangle.lineTo(size.width() * 0.92, size.height() * 0.5);
  triangle.lineTo(size.width() * 0.12, size.height() * 0.88);
  triangle.closeSubpath();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(triangle, colour);
}

// For the start-up benchmark, which cannot see inside the program: with
// CARROTS_REPORT_FIRST_FRAME set, the end of the first paint is written to standard output as
// a reading of the monotonic clock in ns, comparable with readings taken by other processes.
void reportFirstFrame() {
  static const bool wanted = std::getenv("CARROTS_REPORT_FIRST_FRAME") != nullptr;
  static bool reported = false;
  if (!wanted || reported) return;
  reported = true;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("first-frame-ns %lld\n",
              static_cast<long long>(std::chrono::nanoseconds(now).count()));
  // Output to a pipe is buffered, and the program runs on after its first frame; without the flush
  // the reader would wait for the line.
  std::fflush(stdout);
}

}  // namespace

WindowWidget::WindowWidget(Form& form, const FontCatalog& fonts) : form_(form), fonts_(fonts) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint fills its whole area itself
  setWindowTitle(QString::fromStdString(form.properties().caption));
  QFont windowFont = fonts.qfont(form.properties().font);
  setFont(windowFont);
  createWindowedWidgets();
}

// Gives each memo and check box a real child widget; images and labels get none, as paintArea()
// draws them. The maps must hold the widget before syncWindowed() is called, because that finds it
// there.
void WindowWidget::createWindowedWidgets() {
  for (Control* control : form_.controls()) {
    if (control->kind() == Control::Kind::Memo) {
      auto* edit = new MemoBox(*static_cast<TMemo*>(control), this);
      memos_[control] = edit;
    } else if (control->kind() == Control::Kind::CheckBox) {
      auto* box = static_cast<TCheckBox*>(control);
      auto* widget = new QCheckBox(fromGameText(box->Caption()), this);
      // toggled is emitted for setChecked() as well as for a click. The syncing_ flag keeps a
      // change that came from the control itself from being reported back to it as the user's.
      connect(widget, &QCheckBox::toggled, widget, [this, box](bool checked) {
        if (!syncing_) box->checkedByUser(checked);
      });
      checkBoxes_[control] = widget;
    } else {
      continue;
    }
    QWidget* widget = memos_.contains(control) ? static_cast<QWidget*>(memos_[control])
                                               : static_cast<QWidget*>(checkBoxes_[control]);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, kWindowedBackground);
    palette.setColor(QPalette::Window, kWindowedBackground);
    palette.setColor(QPalette::Button, kWindowedBackground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    syncWindowed(*control);
  }
  // Tab order follows definition order: Memo1, CheckBox1, CheckBox2.
  QWidget* previous = nullptr;
  for (Control* control : form_.controls()) {
    QWidget* w = memos_.contains(control)        ? static_cast<QWidget*>(memos_[control])
                 : checkBoxes_.contains(control) ? static_cast<QWidget*>(checkBoxes_[control])
                                                 : nullptr;
    if (w == nullptr) continue;
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
}

// Carries a control's state, place and visibility over to its widget; a control without a widget
// is left alone. The flag stays set for the whole update, so that signals raised by it are not
// taken for input.
void WindowWidget::syncWindowed(Control& control) {
  syncing_ = true;
  QWidget* widget = nullptr;
  if (auto memo = memos_.find(&control); memo != memos_.end()) {
    memo->second->sync();
    widget = memo->second;
  } else if (auto box = checkBoxes_.find(&control); box != checkBoxes_.end()) {
    box->second->setChecked(static_cast<TCheckBox&>(control).Checked());
    widget = box->second;
  }
  if (widget != nullptr) {
    const QRect bounds = toQRect(control.bounds());
    widget->setGeometry(fit_ ? fit_->toWindowExactly(bounds) : bounds);
    widget->setVisible(control.Visible());
  }
  syncing_ = false;
}

QImage WindowWidget::renderLabel(const TLabel& label) const {
  const QSize size(label.Width(), label.Height());
  // At least 1 by 1, because a label with no width or height would give a null image, which cannot
  // be painted on and which labelImage() would take for one not yet rendered.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QColor colour = fonts_.color(label.font().color, palette());
  switch (fonts_.substituteSymbol(label.font())) {
    case FontCatalog::Symbol::Pause:
      drawPauseSign(p, size, colour);
      break;
    case FontCatalog::Symbol::Play:
      drawPlayTriangle(p, size, colour);
      break;
    case FontCatalog::Symbol::None: {
      const QFont font = fonts_.qfont(label.font());
      p.setFont(font);
      p.setPen(colour);
      // drawText places the baseline, so moving down by the ascent puts the top of the text line
      // at row 0. The text is not wrapped, and what passes the label's edge is cut off by the
      // image.
      p.drawText(0, QFontMetrics(font).ascent(), fromGameText(label.Caption()));
      break;
    }
  }
  return image;
}

const QImage& WindowWidget::labelImage(const TLabel& label) {
  auto& cached = labelImages_[&label];
  // A new entry has a null image and so is rendered at first use. After that only a change of
  // caption, font or size renders again; moving a label does not, since its position is no part of
  // the image. The size compared has the same minimum of 1 by 1 as in renderLabel(), or an empty
  // label would be rendered at every paint.
  if (cached.image.isNull() || cached.caption != label.Caption() ||
      !(cached.font == label.font()) ||
      cached.image.size() != QSize(label.Width(), label.Height()).expandedTo(QSize(1, 1))) {
    cached = {label.Caption(), label.font(), renderLabel(label)};
  }
  return cached.image;
}

QWidget* WindowWidget::windowedWidget(const Control& control) const {
  if (auto memo = memos_.find(&control); memo != memos_.end()) return memo->second;
  if (auto box = checkBoxes_.find(&control); box != checkBoxes_.end()) return box->second;
  return nullptr;
}

// Shrinks the window's contents; a scale of 1 or more changes nothing and leaves fit_ unset. The
// present font and document margins are multiplied, so a second call would shrink them again. fit_
// is set before the widgets are synced, because syncWindowed() places them through it.
void WindowWidget::setFitScale(double scale) {
  if (scale >= 1.0) return;
  fit_ = std::make_unique<FitCanvas>(scale);
  QFont scaled = font();
  // pixelSize() is -1 for a font whose size was given in points, which is then scaled as a
  // fraction. Pixel sizes are whole: 13 at 0.75 is 9.75 and becomes 10, and the result never falls
  // below 1.
  if (scaled.pixelSize() > 0)
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(scaled.pixelSize() * scale))));
  else
    scaled.setPointSizeF(scaled.pointSizeF() * scale);
  setFont(scaled);
  auto* style = new FitStyle(scale);
  // A widget does not take ownership of the style set on it, so the window owns this one, which
  // its child widgets share.
  style->setParent(this);
  for (Control* control : form_.controls()) {
    QWidget* widget = windowedWidget(*control);
    if (widget == nullptr) continue;
    widget->setStyle(style);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
      edit->document()->setDocumentMargin(edit->document()->documentMargin() * scale);
    syncWindowed(*control);
  }
}

void WindowWidget::updateGameArea(const QRegion& region) {
  update(fit_ ? fit_->toWindow(region) : region);
}

// The form works in its own unscaled pixels, so a position in a shrunken window is mapped back
// before any hit test.
QPoint WindowWidget::gamePoint(const QMouseEvent& event) const {
  return fit_ ? fit_->toGame(event.position()) : event.position().toPoint();
}

// With a fit, the canvas decides which areas are painted and with which painter, and calls back
// for the contents; without one, each rectangle of the damaged region is painted straight onto the
// window. Both ways end in paintInBands(), so the drawing code exists once.
void WindowWidget::paintEvent(QPaintEvent* event) {
  if (fit_) {
    fit_->paint(*this, event->region(),
                [this](QPainter& painter, const QRect& area) { paintInBands(painter, area); });
    reportFirstFrame();
    return;
  }
  QPainter painter(this);
  for (const QRect& area : event->region()) paintInBands(painter, area);
  reportFirstFrame();
}

void WindowWidget::paintInBands(QPainter& painter, const QRect& area) {
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    // QRect's bottom() is the last row inside, hence the + 1. An area of 200 rows is painted in
    // bands of 80, 80 and 40.
    const QRect band(area.left(), top, area.width(), std::min(kBandRows, area.bottom() - top + 1));
    painter.setClipRect(band);
    paintArea(painter, band);
  }
}

void WindowWidget::paintArea(QPainter& painter, const QRect& area) {
  const std::vector<const Control*> shown =
      form_.paintList({area.x(), area.y(), area.width(), area.height()});
  // The window colour shows only where the background picture leaves room.
  QRegion uncovered(area);
  // Only the control painted first can stand in for the window colour, and only when it is an
  // opaque image. Under a transparent one the whole area is filled, because its keyed-out pixels
  // would otherwise show whatever was there before: the widget promises Qt to paint every pixel
  // itself.
  if (!shown.empty() && shown.front()->kind() == Control::Kind::Image) {
    const auto* first = static_cast<const TImage*>(shown.front());
    if (!first->Transparent()) {
      const QImage& picture = pictures_.picture(first->picture(), false);
      const QRect element = toQRect(first->bounds());
      uncovered -= element.intersected(QRect(element.topLeft(), picture.size()));
    }
  }
  const QColor windowColour = fonts_.color(form_.properties().color, palette());
  for (const QRect& r : uncovered) painter.fillRect(r, windowColour);
  // Later controls are painted over earlier ones, so the order of the list is the stacking order.
  // Memos and check boxes fall through both branches, as their widgets paint themselves.
  for (const Control* control : shown) {
    const QRect element = toQRect(control->bounds());
    if (control->kind() == Control::Kind::Image) {
      const auto* image = static_cast<const TImage*>(control);
      blit(painter, element, area, pictures_.picture(image->picture(), image->Transparent()));
    } else if (control->kind() == Control::Kind::Label) {
      blit(painter, element, area, labelImage(*static_cast<const TLabel*>(control)));
    }
  }
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = gamePoint(*event);
  form_.mousePress(at.x(), at.y());
}

// Qt sends this event in place of the second press of a double click, so it has to be passed on as
// a press too; otherwise the form would get a release without one.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = gamePoint(*event);
  form_.mousePress(at.x(), at.y(), /*doubleClick=*/true);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = gamePoint(*event);
  form_.mouseRelease(at.x(), at.y());
}

// Quitting explicitly ends the event loop that QtBackend::run() waits in, even if another window
// is still open.
void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}

}  // namespace ui::qt
