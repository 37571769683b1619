// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ui/Form.h"
#include "ui/qt/window/QtBackend.h"

namespace qt_testing {

// One Qt backend for the whole test program, since Qt allows one application object per
// process. It is made before the first test and taken down after the last, while Qt's own
// globals still exist: tearing it down during the program's exit crashes inside Qt.
// tests/qt/QtTestMain.cpp registers it for each Qt test program.
class QtEnvironment : public ::testing::Environment {
 public:
  // programName: the test program's argv[0], which lives as long as the program.
  explicit QtEnvironment(char* programName) : programName_(programName) {}
  void SetUp() override {
    // A kill's bell finds no sound server here, so none sounds out loud on the desktop the
    // tests run on: it falls back to the X bell, which the offscreen platform keeps quiet.
    setenv("CANBERRA_DRIVER", "pulse", 1);
    setenv("PULSE_SERVER", "unix:/nonexistent/carrots-tests", 1);
    argv_[0] = programName_;
    backend_ = std::make_unique<ui::qt::QtBackend>(argc_, argv_);
  }
  void TearDown() override { backend_.reset(); }
  static ui::qt::QtBackend& backend() { return *backend_; }

 private:
  char* programName_;
  // Qt keeps references to the arguments for the application's lifetime.
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  static inline std::unique_ptr<ui::qt::QtBackend> backend_;
};

inline ui::qt::QtBackend& sharedBackend() {
  return QtEnvironment::backend();
}

// Lets Qt handle everything pending, posted repaints included.
inline void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
}

// Puts the form into the window and shows it, with everything pending handled.
inline void showOnScreen(ui::Form& form) {
  sharedBackend().attach(form);
  sharedBackend().show();
  settle();
}

// Runs the event loop until the condition holds; false if it never did within the limit,
// which is only a guard against a hang, not a measure of speed.
inline bool runUntil(const std::function<bool()>& condition, int limitMs = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > limitMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// What the window shows now, one pixel per client-area pixel.
inline QImage grabWindow() {
  settle();
  return sharedBackend().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace qt_testing
