// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace ui::qt {

// Plays a sound of the desktop's sound theme. The real one is libcanberra; tests stand in
// for it to see what is asked for and to make it fail.
class EventSounds {
 public:
  enum class Result {
    Started,      // playing now
    NotInTheme,   // neither the theme nor the themes it falls back on has the sound
    SwitchedOff,  // the sound system was told to stay quiet
    Failed,       // nothing can play: no sound server, no device
  };

  virtual ~EventSounds() = default;
  // Starts the sound named for an event and returns without waiting for it to end, so that
  // sounds started one after another overlap. The first call may wait for the sound server.
  virtual Result play(const std::string& eventId, const std::string& themeName) = 0;
};

}  // namespace ui::qt
