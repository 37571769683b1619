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
        manager_ = atom(connection_, "MANAGER");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screen && screens.rem > 0; ++i) xcb_screen_next(&screens);
        if (screens.rem > 0) {
          const std::uint32_t announcements = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(connection_, screens.data->root, XCB_CW_EVENT_MASK,
                                       &announcements);
        }
      }
    }
  }
  return connection_ != nullptr && xcb_connection_has_error(connection_) == 0 &&
         selection_ != XCB_ATOM_NONE && property_ != XCB_ATOM_NONE;
}

SoundSettings DesktopSoundSettings::read() {
  if (!connect()) return {};
  if (toldOfChange()) kept_.reset();
  return kept_ ? *kept_ : readFromServer();
}

bool DesktopSoundSettings::toldOfChange() {
  bool changed = false;
  while (const auto event = xcbOwned(xcb_poll_for_event(connection_))) {
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY:
        changed |=
            reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->atom == property_;
        break;
      case XCB_CLIENT_MESSAGE: {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        changed |= message->type == manager_ && message->format == 32 &&
                   message->data.data32[1] == selection_;
        break;
      }
      case 0:  // an error: the manager's window went before it was watched
      case XCB_DESTROY_NOTIFY:
        changed = true;
        break;
      default:
        break;
    }
  }
  return changed;
}

SoundSettings DesktopSoundSettings::readFromServer() {
  const auto owner = xcbReply(connection_, xcb_get_selection_owner(connection_, selection_),
                              &xcb_get_selection_owner_reply);
  // A manager that starts later announces itself to the root window.
  if (!owner || owner->owner == XCB_WINDOW_NONE) {
    kept_ = SoundSettings{};
    return *kept_;
  }
  // Watched before its property is read, so that no change slips in between.
  const std::uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, owner->owner, XCB_CW_EVENT_MASK, &changes);
  // The owner may vanish before this: the reply is then an error, and the defaults stand.
  const auto property = xcbReply(
      connection_,
      xcb_get_property(connection_, 0, owner->owner, property_, property_, 0, kMaxPropertyWords),
      &xcb_get_property_reply);
  if (!property || property->format != 8) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(property.get()));
  const auto length = static_cast<std::size_t>(xcb_get_property_value_length(property.get()));
  const auto settings = parseXSettings({bytes, length});
  kept_ = settings ? soundSettingsFrom(*settings) : SoundSettings{};
  return *kept_;
}

}  // namespace ui::qt
