#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "ui/qt/QtBackend.h"

namespace qt_testing {

// One Qt backend for the whole test program: Qt allows one application object per process.
inline ui::qt::QtBackend& sharedBackend() {
  static int argc = 1;
  static char name[] = "qt_backend_test";
  static char* argv[] = {name, nullptr};
  static ui::qt::QtBackend backend(argc, argv);
  return backend;
}

// Lets Qt handle everything pending, posted repaints included.
inline void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
}

// What the window shows now, one pixel per client-area pixel.
inline QImage grabWindow() {
  settle();
  return sharedBackend().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace qt_testing
