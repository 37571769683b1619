// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "tests/support/ScriptedBackend.h"
#include "ui/Form.h"

namespace testing_support {

// The scripted backend that writes down everything the game does, in the order the backend
// sees it: every wake-up of the clock with its virtual time, every timer enabled, disabled
// and ticked, every change of an element (position, size, visibility, caption, memo lines,
// tick), every beep, pump, prompt and message box. A script plays on the clock, as the window
// fires the timers, and clicks by window position, so a trace names elements only in its
// lines of changes: two versions of the game that play alike write the same trace.
class TracingBackend : public ScriptedBackend {
 public:
  explicit TracingBackend(std::ostream& out) : out(out) {}

  std::ostream& out;
  ui::Form* form = nullptr;

  // Writes the element changes since the last call, one line per changed property.
  void flush();
  // Plays `form` on the clock and writes down what it shows now.
  void attach(ui::Form& form);
  // A click at a window position, written down with what it means to hit.
  void clickAt(int x, int y, const char* what);

  void timerEnabledChanged(ui::TTimer& timer) override;
  void invalidate(const ui::Rect& area) override;
  void windowedChanged(ui::Control& control) override;
  ui::Size textExtent(const ui::Font& font, const std::string& text) override;
  std::string inputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void messageBox(const std::string& caption, const std::string& text,
                  ui::MessageIcon icon) override;
  void beep() override;
  void processMessages() override;

 protected:
  void wake(std::uint32_t at) override;
  void fire(ui::TTimer& timer) override;

 private:
  std::map<std::string, std::map<std::string, std::string>> state_;
};

// A place on the window that a script clicks, and what lies there.
struct Place {
  int x, y;
  const char* what;
};
inline constexpr Place kStartPlace{520, 130, "START"};
inline constexpr Place kContinuePlace{515, 455, "continue"};
inline constexpr Place kPausePlace{30, 630, "pause"};
inline constexpr Place kPlayPlace{115, 630, "play"};
inline constexpr Place kCannonPlaces[] = {
    {200, 120, "cannon 1"}, {200, 260, "cannon 2"}, {200, 400, "cannon 3"}, {200, 540, "cannon 4"}};
inline constexpr Place kHighscoresPlace{450, 240, "HIGHSCORES"};
inline constexpr Place kClearScoresPlace{460, 460, "clear scores"};
inline constexpr Place kYesPlace{360, 300, "YES"};
inline constexpr Place kGoPlace{440, 410, "GO!"};
inline constexpr Place kBackPlace{500, 520, "BACK"};

}  // namespace testing_support
