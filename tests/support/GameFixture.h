// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "tests/support/ScriptedBackend.h"

namespace testing_support {

// A freshly started game window on the scripted backend: the program's state just after
// start-up, main menu showing, every timer off.
class GameFixture : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  std::unique_ptr<carrots::TForm1> form = std::make_unique<carrots::TForm1>(app);
  carrots::TForm1& f = *form;
  carrots::GameVariables& vars = form->vars;

  // The names of the elements shown now, in definition order: what the screen is.
  std::vector<std::string> visibleNames() const {
    std::vector<std::string> names;
    for (const ui::Control* c : f.controls())
      if (c->Visible()) names.push_back(c->name());
    return names;
  }
  std::vector<ui::TImage*> bunnies() const {
    return {f.gegner1, f.gegner11, f.gegner2, f.gegner21,
            f.gegner3, f.gegner31, f.gegner4, f.gegner41};
  }
};

}  // namespace testing_support
