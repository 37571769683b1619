// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui::qt {

// The desktop the window opens on, in the display's own (device) pixels.
struct Desktop {
  QRect monitor;       // the monitor that holds the designed corner
  QRect available;     // its part that windows may cover: panels and docks left out
  QMargins frame;      // the window manager's frame and title bar; none without one
  double ratio = 1.0;  // device pixels per game pixel that Qt would choose by itself
};

// How the window meets a desktop: `scale` is a factor on top of Qt's own, below 1 only when
// the available area cannot hold the designed outer window; `frameCorner` is where the
// frame's top-left corner goes, in device pixels.
struct WindowFit {
  double scale = 1.0;
  QPoint frameCorner;
  friend bool operator==(const WindowFit&, const WindowFit&) = default;
};

// `designed` is the outer window, frame included, in game pixels (on a plain desktop the
// same as device pixels): the designed corner is kept whenever the window fits there.
WindowFit fitWindow(const QRect& designed, const Desktop& desktop);

// Where the frame's corner goes for a window drawn at `scale`: the designed corner, moved
// just as far as the available area needs.
QPoint placeFrame(const QRect& designed, const Desktop& desktop, double scale);

// The client area in game pixels: what the frame leaves of the designed outer size.
QSize clientSize(const QRect& designed, const Desktop& desktop);

}  // namespace ui::qt
