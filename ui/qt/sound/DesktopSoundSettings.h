// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "ui/qt/sound/SoundSettings.h"

struct xcb_connection_t;

namespace ui::qt {

// The sound settings the desktop's settings manager publishes, read on an X connection of
// its own (made on the first read only), so from any one thread; without a display or a
// manager the defaults stand. They are kept until the server tells of a change or of a
// manager gone or new, so that a kill's bell asks the server nothing in between.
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
  // Whether the server has told of a change since the settings were kept.
  bool toldOfChange();
  SoundSettings readFromServer();

  std::optional<SoundSettings> kept_;  // as last read
  bool triedToConnect_ = false;
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t selection_ = 0;  // the screen's settings manager selection, _XSETTINGS_S<n>
  std::uint32_t property_ = 0;   // _XSETTINGS_SETTINGS
  std::uint32_t manager_ = 0;    // MANAGER, announced to the root window by a new manager
};

}  // namespace ui::qt
