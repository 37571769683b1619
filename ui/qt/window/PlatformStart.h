// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace ui::qt {

// Held while Qt opens its window system (while the QApplication is made). Where it cannot,
// Qt reports a fatal error and would abort with a core dump; the program ends instead with
// status 1 and one line, "carrots: cannot open the display ...", naming the platform and the
// display variables. Qt's own messages of that moment are held back and shown once the
// window system is open, so that a failed start says one thing.
class PlatformStart {
 public:
  PlatformStart(int argc, char** argv);
  // Shows the messages held back.
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;
};

// The line a failed start prints: the platform asked for (by -platform, QT_QPA_PLATFORM or,
// failing both, the one Qt named in its messages), the -display given if any, and DISPLAY
// and WAYLAND_DISPLAY (null: unset).
std::string cannotOpenDisplayLine(const std::string& platform, const std::string& displayOption,
                                  const char* display, const char* waylandDisplay);

}  // namespace ui::qt
