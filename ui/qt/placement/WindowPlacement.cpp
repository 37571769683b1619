// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/WindowPlacement.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <cstring>

#include "ui/qt/placement/WaylandRoom.h"
#include "ui/qt/placement/X11Desktop.h"

namespace ui::qt {
namespace {

struct QtOptions {
  QByteArray platform;
  QByteArray display;
};

// Qt's own -platform and -display options, else what the environment asks for.
QtOptions qtOptions(int argc, char** argv) {
  QtOptions options{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")};
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) options.platform = argv[i + 1];
    if (std::strcmp(argv[i], "-display") == 0) options.display = argv[i + 1];
  }
  return options;
}

// Whether Qt may talk to an X server: the player asked for no other platform, and a display
// is named.
bool x11Possible(const QtOptions& options) {
  return (options.platform.isEmpty() || options.platform.startsWith("xcb")) &&
         !options.display.isEmpty();
}

// A scale factor the player set for Qt is part of Qt's own ratio; ours comes on top of it.
double playersScaleFactor() {
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && factor > 0 ? factor : 1.0;
}

QMargins frameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
          outer.bottom() - client.bottom()};
}

}  // namespace

QByteArray qtDisplayName(int argc, char** argv) {
  return qtOptions(argc, argv).display;
}

WindowPlacement::WindowPlacement(int argc, char** argv, const QRect& designed)
    : designed_(designed), fit_{1.0, designed.topLeft()} {
  const QtOptions options = qtOptions(argc, argv);
  if (!x11Possible(options)) return;
  x11_ = std::make_unique<X11Desktop>(options.display.constData());
  desktop_ = x11_->read(designed.topLeft());
  if (!desktop_) return;  // the display refuses us: Qt finds another way, if there is one
  // Where the X display answers (XWayland too), Qt is to use it even in a Wayland session,
  // whose compositor places windows as it likes and tells no frame.
  if (options.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb");
  desktop_->ratio *= playersScaleFactor();
  fit_ = fitWindow(designed_, *desktop_);
}

void WindowPlacement::askCompositor() {
  if (desktop_ || !QGuiApplication::platformName().startsWith("wayland")) return;
  desktop_ = askWaylandRoom();
  if (desktop_) fit_ = fitWindow(designed_, *desktop_);
}

void WindowPlacement::place(QWidget& window) {
  x11_.reset();  // Qt is connected by now
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith("wayland")) {
    // The compositor places the window; its decoration is known from the room it told.
    sizesForFrame_ = desktop_.has_value();
    window.resize(desktop_ ? drawnClientSize() : designed_.size());
    return;
  }
  if (!desktop_ || platform != "xcb") {
    window.resize(designed_.size());
    window.move(designed_.topLeft());
    return;
  }
  sizesForFrame_ = true;
  window.resize(drawnClientSize());
  moveFrameTo(window, fit_.frameCorner);
  window.installEventFilter(this);
}

QSize WindowPlacement::drawnClientSize() const {
  const QSize client = clientSize(designed_, *desktop_);
  return {static_cast<int>(std::lround(client.width() * fit_.scale)),
          static_cast<int>(std::lround(client.height() * fit_.scale))};
}

// Qt's positions count from the monitor's corner, which stays where the device pixels put it.
void WindowPlacement::moveFrameTo(QWidget& window, QPoint deviceCorner) const {
  const QPoint origin = desktop_->monitor.topLeft();
  window.move(origin + (QPointF(deviceCorner - origin) / desktop_->ratio).toPoint());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (frameSettled_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize))
    return false;
  auto& window = static_cast<QWidget&>(*watched);
  const QMargins frame = frameOf(window);
  if (frame.isNull()) return false;  // not framed yet, or no window manager at all
  frameSettled_ = true;
  // A window manager that gave the window a size of its own (maximised it, as KWin does with
  // a window nearly as tall as the screen, or tiled it) keeps it: it would ignore a resize,
  // while Qt would take the asked size for granted and paint too little of the window.
  if (window.size() != drawnClientSize()) return false;
  const double ratio = window.devicePixelRatioF();
  const auto device = [ratio](int px) { return static_cast<int>(std::lround(px * ratio)); };
  const QMargins told(device(frame.left()), device(frame.top()), device(frame.right()),
                      device(frame.bottom()));
  if (told == desktop_->frame) return false;
  desktop_->frame = told;
  window.resize(drawnClientSize());
  moveFrameTo(window, placeFrame(designed_, *desktop_, fit_.scale));
  return false;
}

}  // namespace ui::qt
