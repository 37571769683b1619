// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy wait of a kill, handling events as it waits.
#include "game/PumpWait.h"

#include "game/Play.h"

namespace carrots {

void PumpWait(Play& play, std::int32_t waitMs) {
  GameVariables& vars = play.vars;
  PlayHost& host = play.host();
  vars.waitStart = host.clockMs();
  do {
    vars.waitLatest = host.clockMs();
    host.handlePendingEvents(vars.waitStart + static_cast<std::uint32_t>(waitMs));
    // Read after the events ran: a nested wait has replaced both readings by then. The
    // clock wraps after 49 days, so the difference is taken modulo 2^32.
  } while (static_cast<std::int32_t>(vars.waitLatest - vars.waitStart) < waitMs);
}

}  // namespace carrots
