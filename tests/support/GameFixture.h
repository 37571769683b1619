// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWindow.h"
#include "tests/support/ScriptedBackend.h"

namespace testing_support {

// The four lanes as the game's description gives them, top to bottom: the one lane table the
// tests check the window against.
struct LaneFacts {
  int shotTop;
  int firingTop;                             // the defender's Top when the lane's cannon fires
  std::int32_t firstRelease, secondRelease;  // the release schedule's start values
};
inline constexpr LaneFacts kLanes[4] = {
    {64, 56, 100, 200},
    {208, 184, 150, 200},
    {352, 320, 250, 150},
    {496, 472, 250, 100},
};

// A freshly started game window on the scripted backend: the program's state just after
// start-up, main menu showing, every timer off. `window` is the window, `f` the play it holds.
class GameFixture : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  std::unique_ptr<carrots::GameWindow> form = std::make_unique<carrots::GameWindow>(app);
  carrots::GameWindow& window = *form;
  carrots::Play& f = form->play();
  carrots::GameVariables& vars = f.vars;

  // The names of the elements shown now, in definition order: what the screen is.
  std::vector<std::string> visibleNames() const {
    std::vector<std::string> names;
    for (const ui::Control* c : window.controls())
      if (c->Visible()) names.push_back(c->name());
    return names;
  }
  // The eight bunnies lane by lane, first bunny before second.
  std::vector<ui::TImage*> bunnies() const {
    std::vector<ui::TImage*> images;
    for (const carrots::Lane& lane : f.lanes) {
      images.push_back(lane.firstBunny.image);
      images.push_back(lane.secondBunny.image);
    }
    return images;
  }
};

}  // namespace testing_support
