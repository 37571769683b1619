// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/WindowWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTransform>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ui/CheckBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Windows1252.h"
#include "ui/qt/placement/FitStyle.h"
#include "ui/qt/window/GameKey.h"
#include "ui/qt/window/MemoBox.h"
#include "ui/qt/window/X11FramePresenter.h"

namespace ui::qt {
namespace {

const QColor kWindowedBackground(203, 228, 254);

// The window manager takes the window away and gives it back while it switches full screen
// on or off; a deactivation that soon after the game's own request is that, not the player.
constexpr qint64 kOwnSwitchMs = 1000;

// Draw in device pixels, so that the prepared pictures and labels are copied as they are.
// Qt's painter scales by the ratio, but never below 1, so undo whatever scale it applies.
void paintInDevicePixels(QPainter& painter) {
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.m11() != 1.0 || toDevice.m22() != 1.0)
    painter.setWorldTransform(QTransform::fromScale(1.0 / toDevice.m11(), 1.0 / toDevice.m22()));
}

QString fromGameText(const std::string& text) {
  return QString::fromUtf8(utf8FromWindows1252(text));
}

QRect toQRect(const Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

// Qt's raster engine hands a fill or copy of about a hundred rows or more to its thread pool in
// parts; on two cores those hand-offs cost more CPU than the copying itself, and at 200 %
// nearly every copy is that tall. Bands of fewer rows are done on the painting thread.
constexpr int kBandRows = 64;

template <class Paint>
void inBands(const QRect& rect, Paint paint) {
  for (int top = rect.top(); top <= rect.bottom(); top += kBandRows)
    paint(QRect(rect.left(), top, rect.width(), std::min(kBandRows, rect.bottom() + 1 - top)));
}

// Copies the part of a prepared image that lies inside both `shown` and the area being
// painted, all in device pixels, the image's top-left corner at `origin`: no scaling.
void blit(QPainter& painter, const QPoint& origin, const QRect& shown, const QRect& area,
          const QImage& image) {
  const QRect part = shown.intersected(area).intersected(QRect(origin, image.size()));
  inBands(part, [&](const QRect& band) {
    painter.drawImage(band.topLeft(), image, band.translated(-origin));
  });
}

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
  std::fflush(stdout);
}

}  // namespace

WindowWidget::WindowWidget(Form& form, const FontCatalog& fonts, PictureCache& pictures)
    : form_(form), fonts_(fonts), pictures_(pictures) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint fills its whole area itself
  setWindowTitle(QString::fromStdString(form.properties().caption));
  normalFont_ = fonts.qfont(form.properties().font);
  setFont(normalFont_);
  createWindowedWidgets();
  // Without a focus of its own, the window would hand the focus to the first shown windowed
  // widget whenever it became active again, and the game's keys would stop working there.
  setFocus();
  // A shortcut of the window reaches it also while the text box or a tick box has the focus,
  // and not while a modal box is open.
  auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
  fullScreen->setContext(Qt::WindowShortcut);
  fullScreen->setAutoRepeat(false);
  connect(fullScreen, &QShortcut::activated, this, [this] { toggleFullScreen(); });
}

void WindowWidget::createWindowedWidgets() {
  for (Control* control : form_.controls()) {
    if (control->kind() == Control::Kind::Memo) {
      auto* edit = new MemoBox(*static_cast<TMemo*>(control), this);
      memos_[control] = edit;
    } else if (control->kind() == Control::Kind::CheckBox) {
      auto* box = static_cast<TCheckBox*>(control);
      auto* widget = new QCheckBox(fromGameText(box->Caption()), this);
      connect(widget, &QCheckBox::toggled, widget, [this, box](bool checked) {
        if (!syncing_) box->checkedByUser(checked);
      });
      checkBoxes_[control] = widget;
    } else {
      continue;
    }
    QWidget* widget = windowedWidget(*control);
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
    QWidget* w = windowedWidget(*control);
    if (w == nullptr) continue;
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
}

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
    // A hidden widget keeps the focus it had and would take the keys meant for the window.
    if (!control.Visible() && focusWidget() == widget) setFocus();
    widget->setGeometry(view().toWindowExactly(toQRect(control.bounds())));
    widget->setVisible(control.Visible());
  }
  syncing_ = false;
}

QImage WindowWidget::renderLabel(const TLabel& label, const QRect& device,
                                 const GameView& view) const {
  const QSize size(label.Width(), label.Height());
  QImage image(device.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // The text is laid out in window pixels and drawn at the device's resolution, from where
  // the label's corner truly lies, so that its glyphs scale with the window and none reaches
  // past the label's rounded edges.
  p.setTransform(view.gameToDevice() * QTransform::fromTranslate(-device.left(), -device.top()));
  p.translate(label.Left(), label.Top());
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
      p.drawText(0, QFontMetrics(font).ascent(), fromGameText(label.Caption()));
      break;
    }
  }
  return image;
}

const QImage& WindowWidget::labelImage(const TLabel& label, const QRect& device,
                                       const GameView& view) {
  auto& cached = labelImages_[&label];
  if (cached.image.isNull() || cached.caption != label.Caption() ||
      !(cached.font == label.font()) || cached.device != device) {
    cached = {label.Caption(), label.font(), device, renderLabel(label, device, view)};
  }
  return cached.image;
}

QWidget* WindowWidget::windowedWidget(const Control& control) const {
  if (auto memo = memos_.find(&control); memo != memos_.end()) return memo->second;
  if (auto box = checkBoxes_.find(&control); box != checkBoxes_.end()) return box->second;
  return nullptr;
}

void WindowWidget::setFitScale(double scale) {
  if (scale >= 1.0) return;
  fitScale_ = scale;
  widgetsPlacedFor_ = view();
  scaleWindowed(scale);
}

GameView WindowWidget::view() const {
  return GameView::of({size(), devicePixelRatioF(), fitScale_, fullScreen_});
}

void WindowWidget::scaleWindowed(double scale) {
  if (scale != windowedScale_) {
    QFont scaled = normalFont_;
    if (scaled.pixelSize() > 0)
      scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(scaled.pixelSize() * scale))));
    else
      scaled.setPointSizeF(scaled.pointSizeF() * scale);
    setFont(scaled);
    QStyle* previous = windowedStyle_;
    windowedStyle_ = scale == 1.0 ? nullptr : new FitStyle(scale);
    if (windowedStyle_ != nullptr) windowedStyle_->setParent(this);
    for (Control* control : form_.controls()) {
      QWidget* widget = windowedWidget(*control);
      if (widget == nullptr) continue;
      widget->setStyle(windowedStyle_);  // none: the desktop's own again
      if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->document()->setDocumentMargin(edit->document()->documentMargin() / windowedScale_ *
                                            scale);
    }
    delete previous;
    windowedScale_ = scale;
  }
  for (Control* control : form_.controls())
    if (windowedWidget(*control) != nullptr) syncWindowed(*control);
}

void WindowWidget::updateGameArea(const std::vector<QRect>& changed) {
  // Each rectangle less what those before it cover: a region would cut them all into bands
  // where any two of them overlap in height, and each band is one more copy to the screen.
  // Most frames' rectangles lie apart, so a region is made only for one that overlaps those
  // before it, and cut by just those.
  const GameView shown = view();
  std::vector<QRect> parts;
  std::vector<QRect> windows;
  for (const QRect& game : changed) {
    const QRect window = shown.toWindow(game);
    std::optional<QRegion> rest;
    for (const QRect& before : windows)
      if (before.intersects(window)) {
        if (!rest) rest.emplace(window);
        *rest -= before;
      }
    if (rest)
      parts.insert(parts.end(), rest->begin(), rest->end());
    else
      parts.push_back(window);
    windows.push_back(window);
  }
  if (presenter_ &&
      presenter_->present(parts,
                          [this](QPainter& frame, const std::vector<FramePresenter::Placed>& p) {
                            paintFrame(frame, p);
                          }))
    return;
  QRegion covered;
  for (const QRect& window : windows) covered += window;
  update(covered);
}

void WindowWidget::presentFramesOn(const QByteArray& displayName) {
  presenter_ = std::make_unique<X11FramePresenter>(displayName, *this);
}

void WindowWidget::paintFrame(QPainter& frame, const std::vector<FramePresenter::Placed>& parts) {
  std::vector<QRect> widgets;
  for (const QObject* child : children())
    if (const auto* widget = qobject_cast<const QWidget*>(child);
        widget != nullptr && widget->isVisible())
      widgets.push_back(widget->geometry());
  const GameView shown = preparedView();
  const QTransform asGiven = frame.worldTransform();
  paintInDevicePixels(frame);
  const QTransform inDevicePixels = frame.worldTransform();
  paintingFrame_ = true;
  for (const FramePresenter::Placed& placed : parts) {
    const QRect& part = placed.part;
    // Where a text box or tick box lies in the part, Qt draws it as it would on the window.
    if (std::any_of(widgets.begin(), widgets.end(),
                    [&part](const QRect& w) { return w.intersects(part); })) {
      frame.setWorldTransform(asGiven);
      render(&frame, placed.at, QRegion(part), QWidget::DrawChildren);
      continue;
    }
    frame.setWorldTransform(inDevicePixels);
    frame.translate(QPointF(placed.at - part.topLeft()) * shown.deviceRatio());
    paintThroughView(frame, part, shown);
  }
  paintingFrame_ = false;
}

void WindowWidget::toggleFullScreen() {
  switchRequested_.start();
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

bool WindowWidget::switchingItself() const {
  return switchRequested_.isValid() && switchRequested_.elapsed() < kOwnSwitchMs;
}

void WindowWidget::followWindowState() {
  fullScreen_ = isFullScreen();
  const GameView now = view();
  if (widgetsPlacedFor_ == now) return;
  widgetsPlacedFor_ = now;
  scaleWindowed(now.scale());
  update();
}

std::optional<QPoint> WindowWidget::gamePoint(const QMouseEvent& event) const {
  return view().toGame(event.position());
}

GameView WindowWidget::preparedView() {
  const GameView shown = view();
  if (shown.deviceScale() != preparedScale_) {
    preparedScale_ = shown.deviceScale();
    // The window's own pictures are kept through full screen, for its way back.
    const GameView own = GameView::of({size(), devicePixelRatioF(), fitScale_, false});
    pictures_.setRatio(preparedScale_, own.deviceScale());
    labelImages_.clear();
    prepareShownPictures();
    // On a slow machine that takes a while after a switch of full screen, and the window
    // manager's events of the switch wait behind it.
    if (switchingItself()) switchRequested_.start();
  }
  return shown;
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  const GameView shown = preparedView();
  QPainter painter(this);
  paintInDevicePixels(painter);
  for (const QRect& window : event->region()) paintThroughView(painter, window, shown);
  reportFirstFrame();
}

void WindowWidget::paintThroughView(QPainter& painter, const QRect& window, const GameView& view) {
  const QRect device = scaledCovering(window, view.deviceRatio());
  if (const std::optional<QRect> picture = view.devicePicture())
    for (const QRect& border : QRegion(device).subtracted(*picture))
      inBands(border, [&](const QRect& band) { painter.fillRect(band, Qt::black); });
  const QRect game = view.toGame(window);
  if (game.isEmpty()) return;
  // The game pixels at the rectangle's edges may reach past its device pixels, where other
  // parts of a frame for the screen lie: cut there. At a whole ratio of its own size they
  // never do.
  const bool reachesOut = !device.contains(view.toDevice(game));
  if (reachesOut) {
    painter.save();
    painter.setClipRect(device, Qt::IntersectClip);
  }
  paintArea(painter, game, view);
  if (reachesOut) painter.restore();
}

void WindowWidget::prepareShownPictures() {
  std::vector<std::pair<std::string, bool>> shown;
  for (const Control* control : form_.controls())
    if (control->Visible() && control->kind() == Control::Kind::Image) {
      const auto* image = static_cast<const TImage*>(control);
      shown.emplace_back(image->picture(), image->Transparent());
    }
  pictures_.prepareAhead(shown);
}

void WindowWidget::paintArea(QPainter& painter, const QRect& area, const GameView& view) {
  const std::vector<const Control*> shown =
      form_.paintList({area.x(), area.y(), area.width(), area.height()});
  const QRect deviceArea = view.toDevice(area);
  // The part of an image element its picture covers, in device pixels.
  const auto pictureShown = [&view](const QRect& element, const PreparedPicture& picture) {
    return view.toDevice(element.intersected(QRect(element.topLeft(), picture.size)));
  };
  // The window colour shows only where the background picture leaves room.
  QRegion uncovered(deviceArea);
  if (!shown.empty() && shown.front()->kind() == Control::Kind::Image) {
    const auto* first = static_cast<const TImage*>(shown.front());
    if (!first->Transparent())
      uncovered -=
          pictureShown(toQRect(first->bounds()), pictures_.picture(first->picture(), false));
  }
  const QColor windowColour = fonts_.color(form_.properties().color, palette());
  for (const QRect& r : uncovered)
    inBands(r, [&](const QRect& band) { painter.fillRect(band, windowColour); });
  for (const Control* control : shown) {
    const QRect element = toQRect(control->bounds());
    const QRect device = view.toDevice(element);
    if (control->kind() == Control::Kind::Image) {
      const auto* image = static_cast<const TImage*>(control);
      const PreparedPicture& picture = pictures_.picture(image->picture(), image->Transparent());
      blit(painter, device.topLeft(),
           pictureShown(element, picture) & picture.drawn.translated(device.topLeft()), deviceArea,
           picture.image);
    } else if (control->kind() == Control::Kind::Label) {
      blit(painter, device.topLeft(), device, deviceArea,
           labelImage(*static_cast<const TLabel*>(control), device, view));
    }
  }
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> at = gamePoint(*event);
  if (at) form_.mousePress(at->x(), at->y());
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> at = gamePoint(*event);
  if (at) form_.mousePress(at->x(), at->y(), /*doubleClick=*/true);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> at = gamePoint(*event);
  if (at) form_.mouseRelease(at->x(), at->y());
}

const Control* WindowWidget::focusedElement() const {
  const QWidget* focused = QApplication::focusWidget();
  for (const auto& [control, memo] : memos_)
    if (memo == focused) return control;
  for (const auto& [control, box] : checkBoxes_)
    if (box == focused) return control;
  return nullptr;
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;  // a held key acts once
  form_.keyPress(gameKey(*event), focusedElement());
}

void WindowWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      form_.windowActivated();
    else if (!switchingItself())
      form_.windowDeactivated();
  } else if (event->type() == QEvent::WindowStateChange) {
    if (isMinimized()) form_.windowDeactivated();
    followWindowState();
  }
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  followWindowState();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}

}  // namespace ui::qt
