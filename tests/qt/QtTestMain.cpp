// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every test program that runs the window on Qt: its own Qt environment, made
// once before its first test.
#include <gtest/gtest.h>

#include "tests/qt/QtFixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new qt_testing::QtEnvironment(argv[0]));
  return RUN_ALL_TESTS();
}
