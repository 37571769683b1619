// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/QtBackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/Windows1252.h"
#include "ui/qt/placement/WindowPlacement.h"
#include "ui/qt/sound/DesktopBell.h"
#include "ui/qt/window/FontCatalog.h"
#include "ui/qt/window/PictureCache.h"
#include "ui/qt/window/WindowWidget.h"

namespace ui::qt {
namespace {

QString fromGameText(const std::string& text) {
  return QString::fromUtf8(utf8FromWindows1252(text));
}

std::string toGameText(const QString& text) {
  return windows1252FromUtf8(text.toUtf8().toStdString());
}

constexpr double kFallbackRefreshHz = 60;
constexpr std::size_t kMaxDirtyRects = 16;
constexpr int kPumpSleepMs = 1;  // longest sleep of an idle event pump

// The time between two refreshes of the screen, rounded up to whole milliseconds.
int framePeriodMs(const QScreen* screen) {
  double hz = screen != nullptr ? screen->refreshRate() : 0;
  if (!(hz >= 1 && hz <= 1000)) hz = kFallbackRefreshHz;
  return static_cast<int>(std::ceil(1000.0 / hz));
}

}  // namespace

struct QtBackend::Impl {
  Impl(int& argc, char** argv, const std::optional<Rect>& designed)
      : placement(designed
                      ? std::make_optional<WindowPlacement>(
                            argc, argv,
                            QRect(designed->left, designed->top, designed->width, designed->height))
                      : std::nullopt),
        application(argc, argv),
        bell(makeDesktopBell()) {
    QGuiApplication::setDesktopFileName("io.github.carrots");  // Wayland finds the icon by it
    if (placement) placement->askCompositor();
    // The pictures decode while the game builds its window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      pictures.decodeAhead(screen->devicePixelRatio());
    clock.start();
    sinceFrame.start();
    pumpWake.setSingleShot(true);
    pumpWake.setTimerType(Qt::PreciseTimer);
    frameTimer.setSingleShot(true);
    frameTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameTimer, &QTimer::timeout, [this] { paintFrame(); });
  }

  // Reads the desktop on its own connection before Qt opens one, so that the window can be
  // sized and placed before it is first mapped.
  std::optional<WindowPlacement> placement;
  QApplication application;
  std::unique_ptr<DesktopBell> bell;
  FontCatalog fonts;
  PictureCache pictures;
  Form* form = nullptr;
  std::unique_ptr<WindowWidget> window;
  std::unordered_map<TTimer*, std::unique_ptr<QTimer>> timers;
  QElapsedTimer clock;
  // What changed since the last frame, as a few rectangles. Two are merged when their
  // bounding rectangle is no larger than both together, so a walking bunny is one rectangle
  // while bunnies far apart and the counters stay apart, and what lies between them is not
  // painted again.
  std::vector<QRect> dirty;
  // The window is painted at most once per refresh of the screen, which shows no more: the
  // 13 timers tick out of step, 100 times a second each, and a paint for each of them cost
  // several times the CPU of one paint for all. A frame is painted from the event loop, so it
  // shows the state after whole handlers.
  QTimer frameTimer;
  int framePeriodMs = 17;
  QTimer pumpWake;
  QElapsedTimer sinceFrame;

  void addDirty(QRect area);
  void paintFrame();
};

void QtBackend::Impl::addDirty(QRect area) {
  const auto pixels = [](const QRect& r) { return qint64{r.width()} * r.height(); };
  for (auto r = dirty.begin(); r != dirty.end();) {
    if (pixels(area | *r) <= pixels(area) + pixels(*r)) {
      area |= *r;
      dirty.erase(r);
      r = dirty.begin();  // the grown rectangle may now take in one passed over
    } else {
      ++r;
    }
  }
  dirty.push_back(area);
  if (dirty.size() > kMaxDirtyRects) {
    QRect all;
    for (const QRect& r : dirty) all |= r;
    dirty.assign(1, all);
  }
}

void QtBackend::Impl::paintFrame() {
  sinceFrame.restart();
  if (!window || dirty.empty()) return;
  QRegion region;
  for (const QRect& r : dirty) region += r;
  dirty.clear();
  window->updateGameArea(region);
}

QtBackend::QtBackend(int& argc, char** argv)
    : impl_(std::make_unique<Impl>(argc, argv, std::nullopt)) {}

QtBackend::QtBackend(int& argc, char** argv, const Rect& designedWindow)
    : impl_(std::make_unique<Impl>(argc, argv, designedWindow)) {}

QtBackend::~QtBackend() = default;

void QtBackend::attach(Form& form) {
  detach();
  impl_->form = &form;
  impl_->window = std::make_unique<WindowWidget>(form, impl_->fonts, impl_->pictures);
  const auto& properties = form.properties();
  impl_->window->setWindowIcon(QIcon(picturePath(properties.icon)));
  if (impl_->placement) {
    impl_->window->setFitScale(impl_->placement->scale());
    impl_->placement->place(*impl_->window);
  } else {
    impl_->window->resize(properties.outer.width, properties.outer.height);
    impl_->window->move(properties.outer.left, properties.outer.top);
  }
  impl_->framePeriodMs = framePeriodMs(impl_->window->screen());
}

void QtBackend::detach() {
  impl_->timers.clear();
  impl_->window.reset();
  impl_->form = nullptr;
  impl_->dirty.clear();
  impl_->frameTimer.stop();
}

QWidget* QtBackend::window() const {
  return impl_->window.get();
}

double QtBackend::fitScale() const {
  return impl_->placement ? impl_->placement->scale() : 1.0;
}

DesktopBell& QtBackend::bell() {
  return *impl_->bell;
}

void QtBackend::setBell(std::unique_ptr<DesktopBell> bell) {
  impl_->bell = std::move(bell);
}

void QtBackend::show() {
  WindowWidget& window = *impl_->window;
  window.show();
  if (impl_->placement && impl_->placement->sizesForFrame()) return;
  // Elsewhere a frame, if any, is known as soon as the window is shown.
  const auto& outer = impl_->form->properties().outer;
  const QSize frame = window.frameGeometry().size() - window.size();
  if (!frame.isEmpty()) window.resize(outer.width - frame.width(), outer.height - frame.height());
}

int QtBackend::run(bool fullScreen) {
  // The window keeps its normal place underneath, for when the player leaves full screen.
  if (fullScreen) impl_->window->setWindowState(Qt::WindowFullScreen);
  show();
  QApplication::exec();
  return 0;
}

void QtBackend::timerEnabledChanged(TTimer& timer) {
  auto& qtimer = impl_->timers[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer.get(), &QTimer::timeout, [&timer] { timer.owner().fireTimer(timer); });
  }
  if (timer.Enabled())
    qtimer->start(timer.Interval());
  else
    qtimer->stop();
}

void QtBackend::invalidate(const Rect& area) {
  if (!impl_->window) return;
  const QRect changed(area.left, area.top, area.width, area.height);
  if (changed.isEmpty()) return;
  impl_->addDirty(changed);
  if (impl_->frameTimer.isActive()) return;
  const qint64 sinceFrameMs = impl_->sinceFrame.elapsed();
  const int periodMs = impl_->framePeriodMs;
  impl_->frameTimer.start(sinceFrameMs >= periodMs ? 0 : static_cast<int>(periodMs - sinceFrameMs));
}

void QtBackend::windowedChanged(Control& control) {
  if (impl_->window) impl_->window->syncWindowed(control);
}

Size QtBackend::textExtent(const Font& font, const std::string& text) {
  const FontCatalog::Symbol symbol = impl_->fonts.substituteSymbol(font);
  if (symbol != FontCatalog::Symbol::None) return impl_->fonts.symbolExtent(symbol, font.height);
  const QFontMetrics metrics(impl_->fonts.qfont(font));
  return {metrics.horizontalAdvance(fromGameText(text)), metrics.height()};
}

std::string QtBackend::inputBox(const std::string& caption, const std::string& prompt,
                                const std::string& preset) {
  QInputDialog dialog(impl_->window.get());
  dialog.setWindowTitle(fromGameText(caption));
  dialog.setLabelText(fromGameText(prompt));
  dialog.setTextValue(fromGameText(preset));
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
  if (dialog.exec() != QDialog::Accepted) return preset;
  return toGameText(dialog.textValue());
}

void QtBackend::messageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  fromGameText(caption), fromGameText(text), QMessageBox::Ok, impl_->window.get());
  box.exec();
}

// The override cursor reaches the display at once (Qt flushes its connection to the X
// server), without a pass through the event loop.
void QtBackend::setBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtBackend::beep() {
  impl_->bell->ring();
}

std::uint32_t QtBackend::tickCount() {
  return static_cast<std::uint32_t>(impl_->clock.elapsed());
}

void QtBackend::processMessages() {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (dispatcher == nullptr || dispatcher->processEvents(QEventLoop::AllEvents)) return;
  // Nothing was pending. A kill's wait calls this in a loop for 25 ms: rather than spin the
  // CPU, sleep until the next event, or the wake-up timer's event at most 1 ms later.
  impl_->pumpWake.start(kPumpSleepMs);
  dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  impl_->pumpWake.stop();
}

void QtBackend::terminate() {
  QCoreApplication::quit();
}

}  // namespace ui::qt
