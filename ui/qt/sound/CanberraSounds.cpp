// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/CanberraSounds.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

namespace ui::qt {
namespace {

void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

}  // namespace

CanberraSounds::~CanberraSounds() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

EventSounds::Result CanberraSounds::play(const std::string& eventId, const std::string& themeName) {
  if (context_ == nullptr) {
    // With no sound server libcanberra tries ALSA, whose library writes a few lines to standard
    // error for every sound it cannot play, on a machine without a sound card on every kill.
    // The X bell rings instead, and the lines tell the player nothing. The game uses ALSA for
    // nothing else.
    snd_lib_error_set_handler(&ignoreAlsaMessage);
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return Result::Failed;
    }
    // Who is playing, for the sound server's mixer and its per-program volume.
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "carrots", CA_PROP_APPLICATION_ID,
                            "io.github.carrots", CA_PROP_APPLICATION_ICON_NAME, "carrots", nullptr);
  }
  // Id 0 for every play: a sound is never cancelled, and kills close together overlap.
  // The bell comes often, so the sound server keeps it decoded in its cache, as desktop
  // programs do with their event sounds. The cache holds it by event name whatever the
  // theme: the desktop's settings daemon empties it when the sound theme changes.
  const int played =
      ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId.c_str(),
                      CA_PROP_CANBERRA_XDG_THEME_NAME, themeName.c_str(), CA_PROP_MEDIA_ROLE,
                      "event", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
  switch (played) {
    case CA_SUCCESS:
      return Result::Started;
    case CA_ERROR_NOTFOUND:
      return Result::NotInTheme;
    case CA_ERROR_DISABLED:
      return Result::SwitchedOff;
    default:
      return Result::Failed;
  }
}

}  // namespace ui::qt
