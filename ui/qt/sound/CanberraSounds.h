// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/sound/EventSounds.h"

struct ca_context;

namespace ui::qt {

// Event sounds through libcanberra, on the desktop's sound server or on ALSA (its error
// messages kept off standard error). Connects on the first play; one thread at a time.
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
