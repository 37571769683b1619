// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameWindow.h"
#include "tests/qt/QtFixture.h"
#include "ui/Application.h"

namespace qt_testing {

// The game window on the real backend, shown offscreen, and taken down after each test.
class ShownGameWindow : public ::testing::Test {
 protected:
  ui::Application app{sharedBackend(), "carrots"};
  std::unique_ptr<carrots::GameWindow> form;
  void SetUp() override {
    form = std::make_unique<carrots::GameWindow>(app);
    showOnScreen(*form);
  }
  void TearDown() override {
    sharedBackend().detach();
    form.reset();
  }
};

}  // namespace qt_testing
