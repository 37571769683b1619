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
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/Form.h"
#include "ui/GameClock.h"
#include "ui/Image.h"
#include "ui/Timer.h"
#include "ui/Windows1252.h"
#include "ui/qt/placement/WindowPlacement.h"
#include "ui/qt/sound/DesktopBell.h"
#include "ui/qt/window/FontCatalog.h"
#include "ui/qt/window/FreedMemory.h"
#include "ui/qt/window/PictureCache.h"
#include "ui/qt/window/PlatformStart.h"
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
constexpr int kPumpSleepMs = 1;  // longest sleep of an idle event pump told no end
constexpr std::int64_t kNsPerMs = 1'000'000;

// Qt's own event dispatcher rather than glib's: it sleeps to the nanosecond where glib's
// rounds to milliseconds, and it does less per wake-up. A player's own setting stays.
bool chooseEventDispatcher() {
  return setenv("QT_NO_GLIB", "1", 0) == 0;
}

// The time between two refreshes of the screen, rounded up to whole milliseconds.
int framePeriodMs(const QScreen* screen) {
  double hz = screen != nullptr ? screen->refreshRate() : 0;
  if (!(hz >= 1 && hz <= 1000)) hz = kFallbackRefreshHz;
  return static_cast<int>(std::ceil(1000.0 / hz));
}

// The device scale of the window's first frame: on a screen too small for the window, the
// fit's scale times the display's.
std::optional<double> firstFrameScale(const std::optional<WindowPlacement>& placement) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  return screen->devicePixelRatio() * (placement ? placement->scale() : 1.0);
}

}  // namespace

struct QtBackend::Impl {
  Impl(int& argc, char** argv, const std::optional<Rect>& designed)
      : largeBlocksReturned(returnLargeBlocksWhenFreed()),
        dispatcherChosen(chooseEventDispatcher()),
        displayName(qtDisplayName(argc, argv)),
        placement(designed
                      ? std::make_optional<WindowPlacement>(
                            argc, argv,
                            QRect(designed->left, designed->top, designed->width, designed->height))
                      : std::nullopt),
        platformStart(std::make_unique<PlatformStart>(argc, argv)),
        application(argc, argv),
        platformOpened((platformStart.reset(), true)),
        pictures(firstFrameScale(placement)),
        bell(makeDesktopBell()) {
    QGuiApplication::setDesktopFileName("io.github.carrots");  // Wayland finds the icon by it
    if (placement) placement->askCompositor();
    clock.start();
    sinceFrame.start();
    pumpWake.setSingleShot(true);
    pumpWake.setTimerType(Qt::PreciseTimer);
    frameTimer.setSingleShot(true);
    frameTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameTimer, &QTimer::timeout, [this] { paintFrame(); });
    clockTimer.setSingleShot(true);
    clockTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clockTimer, &QTimer::timeout, [this] { wake(); });
  }

  bool largeBlocksReturned;
  bool dispatcherChosen;
  QByteArray displayName;  // where Qt connects, if to an X server
  // Reads the desktop on its own connection before Qt opens one, so that the window can be
  // sized and placed before it is first mapped.
  std::optional<WindowPlacement> placement;
  // Turns Qt's abort where the window system cannot be opened into one line and status 1;
  // let go as soon as the application is made.
  std::unique_ptr<PlatformStart> platformStart;
  QApplication application;
  bool platformOpened;
  // The pictures decode from the moment the application knows its screen, beside the fonts
  // and the window being built.
  PictureCache pictures;
  std::unique_ptr<DesktopBell> bell;
  FontCatalog fonts;
  Form* form = nullptr;
  std::unique_ptr<WindowWidget> window;
  std::unordered_map<GameClock::TimerId, TTimer*> timers;
  QElapsedTimer clock;
  // Every game timer runs on this clock, woken by one system timer set to its next due time.
  GameClock gameClock;
  QTimer clockTimer;
  std::optional<GameClock::Nanoseconds> armedFor;
  // True while the clock's handlers run, and not inside an event loop they start.
  bool inWake = false;
  // What changed since the last frame, as a few rectangles. Two are merged when their
  // bounding rectangle is no larger than both together, so a walking bunny is one rectangle
  // while bunnies far apart and the counters stay apart, and what lies between them is not
  // painted again.
  std::vector<QRect> dirty;
  // The window is painted at most once per refresh of the screen, which shows no more, at the
  // end of the first wake-up with changes that comes at least one refresh after the last
  // frame: while the game's timers run, their wake-ups carry the frames and the frame timer
  // would only add wake-ups of its own. A frame shows the state after whole handlers.
  QTimer frameTimer;
  int framePeriodMs = 17;
  QTimer pumpWake;
  QElapsedTimer sinceFrame;

  void addDirty(QRect area);
  void paintFrame();
  GameClock::Nanoseconds now() const { return clock.nsecsElapsed(); }
  void wake();
  void armClock();
  void paintAfterWake();
  void frameSoon();
  class NestedLoop;
};

// An event loop run by a handler of the clock (a kill's wait, a modal box): the clock's
// timers go on firing in it, and what the handler changed so far gets painted there.
class QtBackend::Impl::NestedLoop {
 public:
  explicit NestedLoop(Impl& impl) : impl_(impl), outerInWake_(impl.inWake) {
    impl_.inWake = false;
    impl_.gameClock.nestedLoopStarts();
    impl_.armClock();
    impl_.frameSoon();
  }
  ~NestedLoop() {
    impl_.gameClock.nestedLoopEnds();
    impl_.inWake = outerInWake_;
  }
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;

 private:
  Impl& impl_;
  bool outerInWake_;
};

void QtBackend::Impl::wake() {
  armedFor.reset();
  const bool outer = inWake;
  inWake = true;
  gameClock.wake(now(), [this](GameClock::TimerId id) {
    if (const auto found = timers.find(id); found != timers.end())
      found->second->owner().fireTimer(*found->second);
  });
  inWake = outer;
  armClock();
  paintAfterWake();
}

void QtBackend::Impl::armClock() {
  const std::optional<GameClock::Nanoseconds> next = gameClock.nextDue();
  if (!next) {
    clockTimer.stop();
    armedFor.reset();
    return;
  }
  if (clockTimer.isActive() && armedFor == next) return;
  // Whole milliseconds, rounded up: the wake-up comes at its due time or just after.
  const GameClock::Nanoseconds wait = std::max<GameClock::Nanoseconds>(*next - now(), 0);
  clockTimer.start(static_cast<int>((wait + kNsPerMs - 1) / kNsPerMs));
  armedFor = next;
}

void QtBackend::Impl::paintAfterWake() {
  if (dirty.empty()) return;
  if (sinceFrame.elapsed() >= framePeriodMs) {
    frameTimer.stop();
    paintFrame();
    return;
  }
  frameSoon();
}

// Sees that the changes so far get painted: at once after the running handler where a
// refresh has passed, with a wake-up of the clock where one comes in time, else by the
// frame timer.
void QtBackend::Impl::frameSoon() {
  if (dirty.empty() || frameTimer.isActive()) return;
  const qint64 leftMs = framePeriodMs - sinceFrame.elapsed();
  if (leftMs <= 0) {
    frameTimer.start(0);
    return;
  }
  const std::optional<GameClock::Nanoseconds> next = gameClock.nextDue();
  if (next && *next - now() < (leftMs + framePeriodMs) * kNsPerMs) return;
  frameTimer.start(static_cast<int>(leftMs));
}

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
  const std::vector<QRect> changed = std::move(dirty);
  dirty.clear();
  window->updateGameArea(changed);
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
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    impl_->window->presentFramesOn(impl_->displayName);
}

void QtBackend::detach() {
  impl_->gameClock.clear();
  impl_->clockTimer.stop();
  impl_->armedFor.reset();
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
  // There the first frame's scale is known only once the window manager has sized the window.
  if (fullScreen)
    impl_->window->setWindowState(Qt::WindowFullScreen);
  else
    impl_->window->prepareFirstFrame();
  show();
  QApplication::exec();
  return 0;
}

void QtBackend::timerEnabledChanged(TTimer& timer) {
  impl_->timers[&timer] = &timer;
  if (timer.Enabled())
    impl_->gameClock.enable(&timer, GameClock::Nanoseconds{timer.Interval()} * kNsPerMs,
                            impl_->now());
  else
    impl_->gameClock.disable(&timer);
  // During a wake-up the clock is set again and the frame seen to once all due handlers ran.
  if (impl_->inWake) return;
  impl_->armClock();
  impl_->frameSoon();
}

void QtBackend::invalidate(const Rect& area) {
  if (!impl_->window) return;
  const QRect changed(area.left, area.top, area.width, area.height);
  if (changed.isEmpty()) return;
  impl_->addDirty(changed);
  if (!impl_->inWake) impl_->frameSoon();
}

Rect QtBackend::drawnPart(const Control& control, const Rect& bounds) {
  if (control.kind() != Control::Kind::Image) return bounds;
  const auto& image = static_cast<const TImage&>(control);
  const std::optional<QRect> drawn =
      impl_->pictures.drawnPart(image.picture(), image.Transparent());
  if (!drawn) return bounds;
  const QRect part = drawn->translated(bounds.left, bounds.top)
                         .intersected(QRect(bounds.left, bounds.top, bounds.width, bounds.height));
  return {part.x(), part.y(), part.width(), part.height()};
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
  const Impl::NestedLoop nested(*impl_);
  QInputDialog dialog(impl_->window.get());
  dialog.setWindowTitle(fromGameText(caption));
  dialog.setLabelText(fromGameText(prompt));
  dialog.setTextValue(fromGameText(preset));
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
  if (dialog.exec() != QDialog::Accepted) return preset;
  return toGameText(dialog.textValue());
}

void QtBackend::messageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  const Impl::NestedLoop nested(*impl_);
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
  if (dispatcher == nullptr) return;
  const Impl::NestedLoop nested(*impl_);
  if (dispatcher->processEvents(QEventLoop::AllEvents)) return;
  // Nothing was pending. A kill's wait calls this in a loop for 25 ms: rather than spin the
  // CPU, sleep until the next event (the clock's next timer among them) or the wait's end.
  int sleepMs = kPumpSleepMs;
  if (impl_->form != nullptr)
    if (const auto end = impl_->form->application().pumpEnd()) {
      const auto leftMs = static_cast<std::int32_t>(*end - tickCount());
      if (leftMs <= 0) return;
      sleepMs = leftMs;
    }
  impl_->pumpWake.start(sleepMs);
  dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  impl_->pumpWake.stop();
}

void QtBackend::terminate() {
  QCoreApplication::quit();
}

}  // namespace ui::qt
