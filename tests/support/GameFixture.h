#pragma once

#include <gtest/gtest.h>

#include <memory>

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
};

}  // namespace testing_support
