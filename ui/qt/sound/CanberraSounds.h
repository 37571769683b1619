// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/sound/EventSounds.h"

struct ca_context;

namespace ui::qt {

// Event sounds through libcanberra, which finds the sound in the theme and plays it on the
// desktop's sound server (PulseAudio, or PipeWire in its place) or on ALSA, whose error
// messages it keeps off standard error. Connects on the first play; to be used from one thread
// at a time.
class CanberraSounds : public EventSounds {
 public:
  CanberraSounds() = default;
  ~CanberraSounds() override;
  CanberraSounds(const CanberraSounds&) = delete;
  CanberraSounds& operator=(const CanberraSounds&) = delete;

  Result play(const std::string& eventId, const std::string& themeName) override;

 private:
  ca_context* context_ = nullptr;
};

}  // namespace ui::qt
