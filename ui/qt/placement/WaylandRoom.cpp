// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/WaylandRoom.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui::qt {
namespace {

// How long the compositor may take to size a maximised window: once, at start-up. It answers
// within milliseconds, but a machine busy starting several programs at once was seen to
// take over a second; a compositor that never answers delays the window by this, once.
constexpr int kAnswerLimitMs = 3000;
// The probe's own size, which no compositor gives a maximised window.
constexpr QSize kProbeSize(1, 1);

}  // namespace

std::optional<Desktop> askWaylandRoom() {
  // A window that never draws attaches no picture to its surface, and a Wayland compositor
  // shows no surface without one; it still tells the window its size.
  QWindow probe;
  probe.resize(kProbeSize);
  const auto answered = [&probe] { return probe.size() != kProbeSize && !probe.size().isEmpty(); };
  QEventLoop waiting;
  QTimer::singleShot(kAnswerLimitMs, &waiting, &QEventLoop::quit);
  const auto check = [&] {
    if (answered()) waiting.quit();
  };
  QObject::connect(&probe, &QWindow::widthChanged, &waiting, check);
  QObject::connect(&probe, &QWindow::heightChanged, &waiting, check);
  probe.showMaximized();
  if (!answered()) waiting.exec();
  if (!answered()) return std::nullopt;
  Desktop desktop;
  desktop.monitor = probe.screen() != nullptr ? probe.screen()->geometry() : probe.frameGeometry();
  desktop.available = QRect(desktop.monitor.topLeft(), probe.frameGeometry().size());
  desktop.frame = probe.frameMargins();
  desktop.ratio = 1.0;  // all in Qt's window pixels, whatever the output's scale
  return desktop;
}

}  // namespace ui::qt
