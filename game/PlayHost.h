// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace carrots {

// What the play asks of the window that shows it. The play moves, shows and hides its own
// elements; everything else it needs from around it goes through here, so that it can be
// read, built and tested without the window.
class PlayHost {
 public:
  virtual ~PlayHost() = default;

  // The modal name prompt; Cancel or closing it gives back the preset.
  virtual std::string askName(const std::string& caption, const std::string& prompt,
                              const std::string& preset) = 0;
  // Appends the record of the game just ended to the score file.
  virtual void recordScore(const std::string& name, std::int32_t ticks, std::int32_t kills) = 0;

  // The event pump of a kill's wait: the clock in milliseconds, which wraps after 49 days,
  // and handling the window's pending events, timers included, for a wait that ends when the
  // clock reads `waitEnd`: with nothing pending, the window may sleep until an event or then.
  virtual std::uint32_t clockMs() = 0;
  virtual void handlePendingEvents(std::uint32_t waitEnd) = 0;
  // The sound of a kill.
  virtual void beep() = 0;

  // True while a modal box is open: it takes the player's keys and clicks.
  virtual bool boxOpen() = 0;
  // Clicks the pause symbol as the player would, through the window's dispatch.
  virtual void clickPauseSymbol() = 0;

 protected:
  PlayHost() = default;
  PlayHost(const PlayHost&) = default;
  PlayHost& operator=(const PlayHost&) = default;
};

}  // namespace carrots
