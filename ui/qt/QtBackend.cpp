/*
 * Runs a form on Qt: it owns the application object, the one window that shows the form, and a
 * QTimer for each of the form's timers that has reported a change. attach() must come before
 * show() or run(), and detach() returns everything but the application, fonts and clock to the
 * empty state. Changes reach the screen by way of invalidate(), which gathers areas until the
 * event loop runs, or windowedChanged(), which updates a child widget at once. Text is converted
 * between the game's 8-bit form and Qt's strings on its way through the dialogs and text
 * measurement.
 */
#include "ui/qt/QtBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <unordered_map>

#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/Windows1252.h"
#include "ui/qt/FontCatalog.h"
#include "ui/qt/PictureCache.h"
#include "ui/qt/WindowWidget.h"

namespace ui::qt {
namespace {

QString fromGameText(const std::string& text) {
  return QString::fromUtf8(utf8FromWindows1252(text));
}

std::string toGameText(const QString& text) {
  return windows1252FromUtf8(text.toUtf8().toStdString());
}

}  // namespace

// Members are destroyed in reverse order, so `application` stands first: the widgets, fonts and
// timers need it for their whole life. It also keeps the reference to argc, which must therefore
// outlive this object.
struct QtBackend::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) { clock.start(); }

  QApplication application;
  FontCatalog fonts;
  Form* form = nullptr;
  std::unique_ptr<WindowWidget> window;
  std::unordered_map<TTimer*, std::unique_ptr<QTimer>> timers;
  QElapsedTimer clock;
  // Everything a frame's changes touch, painted as one rectangle: one larger paint costs
  // less than many small clipped ones.
  QRect dirty;
  bool flushPosted = false;
};

QtBackend::QtBackend(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

QtBackend::~QtBackend() = default;

void QtBackend::attach(Form& form) {
  detach();
  impl_->form = &form;
  impl_->window = std::make_unique<WindowWidget>(form, impl_->fonts);
  const auto& properties = form.properties();
  impl_->window->setWindowIcon(QIcon(picturePath(properties.icon)));
  impl_->window->resize(properties.outer.width, properties.outer.height);
  impl_->window->move(properties.outer.left, properties.outer.top);
}

// A queued flush dies with the window it was posted to, so flushPosted must be cleared here; left
// true, it would keep invalidate() from ever posting for the next window. The timers hold
// references to the form's TTimer objects and go first.
void QtBackend::detach() {
  impl_->timers.clear();
  impl_->window.reset();
  impl_->form = nullptr;
  impl_->dirty = QRect();
  impl_->flushPosted = false;
}

QWidget* QtBackend::window() const {
  return impl_->window.get();
}

void QtBackend::show() {
  WindowWidget& window = *impl_->window;
  window.show();
  // The designed size includes the frame and title bar, which are known only once shown.
  const auto& outer = impl_->form->properties().outer;
  // frameGeometry() counts the frame and size() does not: 808 by 632 around a window of 800 by 600
  // gives 8 by 32.
  const QSize frame = window.frameGeometry().size() - window.size();
  if (!frame.isEmpty()) window.resize(outer.width - frame.width(), outer.height - frame.height());
}

int QtBackend::run() {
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
  // start() on a running timer begins its interval anew, and the timer then repeats until it is
  // disabled.
  if (timer.Enabled())
    qtimer->start(timer.Interval());
  else
    qtimer->stop();
}

void QtBackend::invalidate(const Rect& area) {
  if (!impl_->window) return;
  impl_->dirty |= QRect(area.left, area.top, area.width, area.height);
  if (impl_->flushPosted) return;
  impl_->flushPosted = true;
  // The call has to be queued: run directly, it would flush after the first area instead of
  // collecting the rest. Areas of 10 by 10 at (0, 0) and at (90, 90) join into one of 100 by 100.
  QMetaObject::invokeMethod(
      impl_->window.get(),
      [impl = impl_.get()] {
        impl->flushPosted = false;
        impl->window->update(impl->dirty);
        impl->dirty = QRect();
      },
      Qt::QueuedConnection);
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
  // Cancelling gives the preset back, so the caller cannot tell it from accepting the text
  // unchanged. Timers keep firing while the dialog is open, since exec() runs an event loop.
  if (dialog.exec() != QDialog::Accepted) return preset;
  return toGameText(dialog.textValue());
}

void QtBackend::messageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  fromGameText(caption), fromGameText(text), QMessageBox::Ok, impl_->window.get());
  box.exec();
}

void QtBackend::beep() {
  QApplication::beep();
}

// Milliseconds since the backend was made, wrapping to 0 after 2^32 of them, about 49.7 days. An
// unsigned difference of two readings stays right across one wrap.
std::uint32_t QtBackend::tickCount() {
  return static_cast<std::uint32_t>(impl_->clock.elapsed());
}

void QtBackend::processMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtBackend::terminate() {
  QCoreApplication::quit();
}

}  // namespace ui::qt
