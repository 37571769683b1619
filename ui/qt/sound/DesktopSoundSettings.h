// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/qt/sound/SoundSettings.h"

struct xcb_connection_t;

namespace ui::qt {

// Asks the X server for the sound settings that the desktop's settings manager publishes.
// It holds an X connection of its own, made on the first read and never again, so it can be
// read from any one thread; without a display or a settings manager the defaults stand.
class DesktopSoundSettings {
 public:
  DesktopSoundSettings() = default;
  ~DesktopSoundSettings();
  DesktopSoundSettings(const DesktopSoundSettings&) = delete;
  DesktopSoundSettings& operator=(const DesktopSoundSettings&) = delete;

  // The settings as they are now: the desktop may change them while the game runs.
  SoundSettings read();

 private:
  bool connect();

  bool triedToConnect_ = false;
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t selection_ = 0;  // the screen's settings manager selection, _XSETTINGS_S<n>
  std::uint32_t property_ = 0;   // _XSETTINGS_SETTINGS
};

}  // namespace ui::qt
