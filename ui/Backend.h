// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {

class Control;
class TTimer;

enum class MessageIcon { None, Error };

// What the game's window needs from the desktop. The real backend is Qt; tests use a
// scripted one with a virtual clock. Nothing here names a toolkit type.
class Backend {
 public:
  virtual ~Backend() = default;

  // A timer went from disabled to enabled or back; a newly enabled timer starts its first
  // period now.
  virtual void timerEnabledChanged(TTimer& timer) = 0;
  // Part of the client area must be painted again when the window is next idle.
  virtual void invalidate(const Rect& area) = 0;
  // The part of `bounds` that `control` draws on when it lies there, as far as the backend
  // knows: a picture's fully transparent margins change nothing when it moves or shows.
  virtual Rect drawnPart(const Control& control, const Rect& bounds) {
    (void)control;
    return bounds;
  }
  // A windowed element (memo, tick box) changed what it shows or whether it is shown.
  virtual void windowedChanged(Control& control) = 0;
  // Extent of text drawn on one line; text is Windows-1252.
  virtual Size textExtent(const Font& font, const std::string& text) = 0;

  // Modal boxes keep serving timer ticks while they are open. Texts are Windows-1252.
  // Returns the edited text on OK and the preset text on Cancel or close.
  virtual std::string inputBox(const std::string& caption, const std::string& prompt,
                               const std::string& preset) = 0;
  virtual void messageBox(const std::string& caption, const std::string& text,
                          MessageIcon icon) = 0;

  // Shows the busy cursor over the window, or the normal one again; calls nest. Changing
  // it dispatches no event, so that nothing runs in the middle of the operation.
  virtual void setBusy(bool busy) = 0;

  virtual void beep() = 0;
  // A millisecond clock; only differences between readings mean anything.
  virtual std::uint32_t tickCount() = 0;
  // Handles every pending event (ticks, clicks, repaints) and returns.
  virtual void processMessages() = 0;
  // Ends the event loop once the running handler has returned.
  virtual void terminate() = 0;
};

}  // namespace ui
