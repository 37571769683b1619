// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu's three handlers: START (or REPLAY), the continue label and EXIT.
#include "app/Unit1.h"
#include "game/Playfield.h"

namespace carrots {
namespace {

// What START and the continue label share, in their order; only START then zeroes kills.
void switchToPlayScreen(TForm1& f) {
  f.Label13->Show();
  f.Label14->Show();
  f.Label15->Show();
  f.Label16->Show();
  f.Label3->Show();
  f.Label18->Show();
  f.formtimer->setEnabled(true);
  for (TImage* bunny : f.bunniesLaneByLane()) bunny->setLeft(kBunnyStartLeft);
  f.Label3->Show();
  f.Label1->Hide();
  f.Label4->Hide();
  f.Label5->Hide();
  f.Image6->Hide();
  f.Label17->Hide();
  f.fighter->Show();
  f.button1->Show();
  f.button2->Show();
  f.button3->Show();
  f.button4->Show();
}

}  // namespace

void TForm1::Label4Click() {
  switchToPlayScreen(*this);
  vars.kills = 0;
}

void TForm1::Label17Click() {
  switchToPlayScreen(*this);
}

void TForm1::Label5Click() {
  application().Terminate();
}

}  // namespace carrots
