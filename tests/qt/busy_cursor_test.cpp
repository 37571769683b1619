// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy cursor on Qt: the wait cursor over the application while an operation runs, the
// normal one after, and no event served in between.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include "tests/qt/QtFixture.h"
#include "ui/BusyCursor.h"

namespace {

using qt_testing::settle;
using qt_testing::sharedBackend;

// The Qt environment is set up once for the whole program, by window_test.cpp.

TEST(QtBusyCursor, IsTheWaitCursorUntilTheOperationEndsAndServesNoEvent) {
  ui::Application app{sharedBackend(), "carrots"};
  settle();
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });  // due at once, served by the event loop
  {
    const ui::BusyCursor busy(app);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      const ui::BusyCursor nested(app);
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the inner one ended the outer one";
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(timerRan) << "an event was served while the cursor changed";
  settle();
  EXPECT_TRUE(timerRan);
}

}  // namespace
