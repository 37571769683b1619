// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/SoundSettings.h"

namespace ui::qt {

// Picks the sound settings out of the parsed maps by exact name and type, so one published with
// the wrong type counts as missing.
SoundSettings soundSettingsFrom(const XSettings& settings) {
  SoundSettings sound;
  if (auto on = settings.integers.find("Net/EnableEventSounds"); on != settings.integers.end())
    sound.eventSounds = on->second != 0;
  // An empty name counts as unset, leaving "freedesktop" in place.
  if (auto theme = settings.strings.find("Net/SoundThemeName");
      theme != settings.strings.end() && !theme->second.empty())
    sound.themeName = theme->second;
  return sound;
}

}  // namespace ui::qt
