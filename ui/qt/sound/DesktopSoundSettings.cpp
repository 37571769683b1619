// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/DesktopSoundSettings.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ui/qt/XcbReply.h"

namespace ui::qt {
namespace {

// The settings property is small; this is only a bound against a broken manager.
constexpr std::uint32_t kMaxPropertyWords = 64 * 1024;

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name) {
  const auto answer = xcbReply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
      &xcb_intern_atom_reply);
  return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

DesktopSoundSettings::~DesktopSoundSettings() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

// Connects on the first read only. A display that refuses the game (one it has no authority
// for, as with DISPLAY set for a game on Wayland) has libxcb print the refusal on every try,
// and one that has gone away has taken the game's window with it: without a connection the
// defaults stand for the rest of the run.
bool DesktopSoundSettings::connect() {
  if (!triedToConnect_) {
    triedToConnect_ = true;
    if (std::getenv("DISPLAY") != nullptr) {
      int screen = 0;
      connection_ = xcb_connect(nullptr, &screen);
      if (xcb_connection_has_error(connection_) == 0) {
        selection_ = atom(connection_, "_XSETTINGS_S" + std::to_string(screen));
        property_ = atom(connection_, "_XSETTINGS_SETTINGS");
      }
    }
  }
  return connection_ != nullptr && xcb_connection_has_error(connection_) == 0 &&
         selection_ != XCB_ATOM_NONE && property_ != XCB_ATOM_NONE;
}

SoundSettings DesktopSoundSettings::read() {
  if (!connect()) return {};
  const auto owner = xcbReply(connection_, xcb_get_selection_owner(connection_, selection_),
                              &xcb_get_selection_owner_reply);
  if (!owner || owner->owner == XCB_WINDOW_NONE) return {};
  // The owner may vanish before this: the reply is then an error, and the defaults stand.
  const auto property = xcbReply(
      connection_,
      xcb_get_property(connection_, 0, owner->owner, property_, property_, 0, kMaxPropertyWords),
      &xcb_get_property_reply);
  if (!property || property->format != 8) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(property.get()));
  const auto length = static_cast<std::size_t>(xcb_get_property_value_length(property.get()));
  const auto settings = parseXSettings({bytes, length});
  return settings ? soundSettingsFrom(*settings) : SoundSettings{};
}

}  // namespace ui::qt
