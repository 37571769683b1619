// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace ui::qt {

// The desktop's settings as its settings manager publishes them to X clients (the
// _XSETTINGS_SETTINGS property): names like "Net/SoundThemeName" with an integer or a
// string. Colours are skipped; the game has no use for them.
struct XSettings {
  std::map<std::string, std::int32_t> integers;
  std::map<std::string, std::string> strings;
};

// Reads the property's bytes; nothing when they are cut short or hold a type of setting
// whose length cannot be known.
std::optional<XSettings> parseXSettings(std::span<const std::uint8_t> bytes);

}  // namespace ui::qt
