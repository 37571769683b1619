// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <memory>
#include <optional>

#include "ui/qt/placement/WindowFit.h"

namespace ui::qt {

class X11Connection;

// A connection of our own to the X server, opened before Qt opens its own and closed only
// after: an X server that loses its last client resets itself, and Qt would wait for that.
class X11Desktop {
 public:
  explicit X11Desktop(const char* displayName);
  ~X11Desktop();
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  // The desktop a window at `corner` opens on: the monitor there, its work area, the window
  // manager's frame (asked of a running window manager for a window of our own that is
  // never mapped, since events on Qt's connection are Qt's) and the device pixel ratio Qt
  // uses. Nothing when the display cannot be reached.
  std::optional<Desktop> read(QPoint corner) const;

 private:
  std::unique_ptr<X11Connection> connection_;
};

}  // namespace ui::qt
