// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and resume. The pause keeps no flag: the timers' states are the pause.
#include <utility>

#include "app/Unit1.h"
#include "game/Playfield.h"

namespace carrots {

void TForm1::Label13Click() {
  formtimer->setEnabled(false);
  for (TTimer* timer : bunnyTimers()) timer->setEnabled(false);
  for (TTimer* timer : {Timershoot1, Timershoot2, Timershoot3, Timershoot4})
    timer->setEnabled(false);
}

void TForm1::Label15Click() {
  // Every bunny timer, also of bunnies waiting hidden: they show up and walk in at once.
  formtimer->setEnabled(true);
  for (TTimer* timer : bunnyTimers()) timer->setEnabled(true);
  const std::pair<TImage*, TTimer*> shots[] = {{munition1, Timershoot1},
                                               {munition2, Timershoot2},
                                               {munition3, Timershoot3},
                                               {munition4, Timershoot4}};
  for (const auto& [shot, timer] : shots)
    if (shot->Left() != kShotRestLeft) timer->setEnabled(true);
}

}  // namespace carrots
