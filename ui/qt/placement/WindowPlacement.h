// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

#include "ui/qt/placement/WindowFit.h"
#include "ui/qt/placement/X11Desktop.h"

class QWidget;

namespace ui::qt {

// The X display Qt is to connect to: its own -display option, else DISPLAY. Read before Qt's
// application object takes its options out of `argv`.
QByteArray qtDisplayName(int argc, char** argv);

// Where the game window opens and at what scale. The designed outer rectangle, frame and
// title bar included, is kept on any screen that holds it; on a smaller one the window moves
// just far enough to fit, and where even that is too little, everything inside the frame is
// drawn smaller (the window's fit scale). The desktop is read before Qt starts, on a
// connection of its own, so that the window is sized and placed before it is first mapped;
// where an X display answers, Qt is told to use it unless the player named a platform.
// On Wayland the compositor places windows.
class WindowPlacement : public QObject {
 public:
  // Learns the desktop and chooses the scale; to be made before Qt's application object.
  // `argc` and `argv` are Qt's (for -platform and -display).
  WindowPlacement(int argc, char** argv, const QRect& designed);

  // Natively on Wayland, asks the compositor how much room it gives a window and chooses the
  // scale from that. Call once Qt runs, before the window is made.
  void askCompositor();

  // Sizes and places the window before it is first shown. Once the window manager has told
  // the frame (on the first move or resize that carries it), corrects both if the frame
  // differs from the one it announced.
  void place(QWidget& window);

  // The factor on top of Qt's own: below 1 only when the screen cannot hold the window.
  double scale() const { return fit_.scale; }
  // Whether this placement sized the window for its frame (on X11, or on Wayland where the
  // compositor told its room).
  bool sizesForFrame() const { return sizesForFrame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize drawnClientSize() const;
  void moveFrameTo(QWidget& window, QPoint deviceCorner) const;

  QRect designed_;
  std::unique_ptr<X11Desktop> x11_;
  std::optional<Desktop> desktop_;  // on X11, or the room a Wayland compositor gives
  WindowFit fit_;
  bool sizesForFrame_ = false;
  bool frameSettled_ = false;
};

}  // namespace ui::qt
