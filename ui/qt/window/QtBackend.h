// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "ui/Backend.h"

class QWidget;

namespace ui {
class Form;
}

namespace ui::qt {

class DesktopBell;

// The real backend: one top-level Qt window that paints the form's graphic elements, real
// child widgets for the windowed ones, QTimers, Qt's modal boxes and its event loop.
// Its header names no Qt type, so the game's program entry stays toolkit-free.
class QtBackend : public Backend {
 public:
  // Starts Qt for the program; argc and argv are Qt's own (platform and display options).
  // Where Qt cannot open its window system, the program ends here with status 1 and one
  // line on standard error that names the platform and the display, instead of Qt's abort.
  QtBackend(int& argc, char** argv);
  // The same for a program whose window is designed as `designedWindow` (outer rectangle,
  // frame included, in screen pixels): learns the desktop first, so that the window can be
  // drawn smaller where the screen cannot hold it.
  QtBackend(int& argc, char** argv, const Rect& designedWindow);
  ~QtBackend() override;

  // Creates the window for a form that has been built on this backend.
  void attach(Form& form);
  // Closes the window and drops the timers; the form may then be destroyed.
  void detach();
  // Shows the window where the form's properties put it, or in full screen, and runs the
  // event loop until the program is told to terminate or the window is closed.
  int run(bool fullScreen = false);
  // Shows the window without running the loop (tests drive the loop themselves).
  void show();
  QWidget* window() const;
  // Below 1 when the screen cannot hold the window and everything in it is drawn smaller.
  double fitScale() const;
  // The bell that beep() rings; tests and benchmarks put in one of their own.
  DesktopBell& bell();
  void setBell(std::unique_ptr<DesktopBell> bell);

  void timerEnabledChanged(TTimer& timer) override;
  void invalidate(const Rect& area) override;
  Rect drawnPart(const Control& control, const Rect& bounds) override;
  void windowedChanged(Control& control) override;
  Size textExtent(const Font& font, const std::string& text) override;
  std::string inputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void messageBox(const std::string& caption, const std::string& text, MessageIcon icon) override;
  void setBusy(bool busy) override;
  void beep() override;
  std::uint32_t tickCount() override;
  void processMessages() override;
  void terminate() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui::qt
