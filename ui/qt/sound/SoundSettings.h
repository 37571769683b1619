// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/qt/sound/XSettings.h"

namespace ui::qt {

// What the desktop says about event sounds: whether to play them, and in which sound theme.
struct SoundSettings {
  bool eventSounds = true;
  std::string themeName = "freedesktop";

  bool operator==(const SoundSettings&) const = default;
};

// The desktop's Net/EnableEventSounds and Net/SoundThemeName; a setting it does not publish
// keeps its default.
SoundSettings soundSettingsFrom(const XSettings& settings);

}  // namespace ui::qt
