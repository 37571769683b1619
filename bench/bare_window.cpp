// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window of the game window's size, the yardstick of the start-up and memory
// benchmarks: it paints one colour and, like the game with CARROTS_REPORT_FIRST_FRAME set,
// writes the end of its first paint to standard output.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "bench/ProcessStats.h"

namespace {

constexpr int kWindowWidth = 1209;  // px, the game window's designed outer size
constexpr int kWindowHeight = 763;  // px

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(240, 240, 240));
    if (reported_) return;
    reported_ = true;
    std::printf("first-frame-ns %lld\n", static_cast<long long>(bench::monotonicNs()));
    std::fflush(stdout);
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  BareWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(kWindowWidth, kWindowHeight);
  window.show();
  return QApplication::exec();
}
