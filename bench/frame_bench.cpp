// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time to paint one frame of the game window: the whole window with every element shown,
// and the repaint after one bunny moved, each rendered into an image of the window's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "app/GameWindow.h"
#include "ui/qt/placement/GameView.h"
#include "ui/qt/window/QtBackend.h"
#include "ui/qt/window/WindowWidget.h"

namespace {

constexpr int kBunnyStep = 2;  // px per move, as a bunny walks before level 2
// What the window really paints into: the X11 window's 24-bit visual and the offscreen
// platform both give opaque 32-bit pixels.
constexpr QImage::Format backingStoreFormat = QImage::Format_RGB32;

// The window with every element shown, painted once so that pictures and label images are
// cached as they are in a running game.
struct ShownWindow {
  ShownWindow(int& argc, char** argv) : backend(argc, argv), application(backend, "carrots") {
    form = std::make_unique<carrots::GameWindow>(application);
    backend.attach(*form);
    backend.show();
    for (ui::Control* control : form->controls()) control->Show();
    QApplication::processEvents();
    image = QImage(backend.window()->size(), backingStoreFormat);
    render(backend.window()->rect());
  }
  ~ShownWindow() { backend.detach(); }

  // What the window paints for `area`; an opaque window fills every pixel itself.
  void render(const QRect& area) {
    backend.window()->render(&image, area.topLeft(), QRegion(area), QWidget::DrawChildren);
  }

  ui::qt::QtBackend backend;
  ui::Application application;
  std::unique_ptr<carrots::GameWindow> form;
  QImage image;
};

ShownWindow* window = nullptr;

QRect toQRect(const ui::Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

void BM_FullFrame(benchmark::State& state) {
  const QRect all = window->backend.window()->rect();
  for (auto _ : state) {
    window->render(all);
    benchmark::DoNotOptimize(window->image.constBits());
  }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

// One bunny walks a step: the repaint covers where it was and where it is, as one rectangle.
void BM_PartialFrameOneBunnyMoved(benchmark::State& state) {
  ui::TImage& bunny = *window->form->play().lanes[1].firstBunny.image;
  const int home = bunny.Left();
  for (auto _ : state) {
    const QRect before = toQRect(bunny.bounds());
    bunny.setLeft(bunny.Left() > home - 600 ? bunny.Left() - kBunnyStep : home);
    window->render(before.united(toQRect(bunny.bounds())));
    benchmark::DoNotOptimize(window->image.constBits());
  }
  bunny.setLeft(home);
}
BENCHMARK(BM_PartialFrameOneBunnyMoved)->Unit(benchmark::kMicrosecond);

// The same window drawn smaller, as on a 1280 x 720 screen without a frame. Set once, after
// the full-size runs above, which are registered first and so run first.
constexpr double kFitScale = 720.0 / 763;
const ui::qt::GameView fitted = ui::qt::GameView::fitted(kFitScale, 1.0);

void drawSmaller() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& widget = static_cast<ui::qt::WindowWidget&>(*window->backend.window());
  widget.setFitScale(kFitScale);
  widget.resize(fitted.toWindow(QRect(0, 0, 1209, 763)).size());
  QApplication::processEvents();
  window->image = QImage(widget.size(), backingStoreFormat);
}

void BM_FullFrameAtFitScale(benchmark::State& state) {
  drawSmaller();
  const QRect all = window->backend.window()->rect();
  for (auto _ : state) {
    window->render(all);
    benchmark::DoNotOptimize(window->image.constBits());
  }
}
BENCHMARK(BM_FullFrameAtFitScale)->Unit(benchmark::kMicrosecond);

void BM_PartialFrameOneBunnyMovedAtFitScale(benchmark::State& state) {
  drawSmaller();
  ui::TImage& bunny = *window->form->play().lanes[1].firstBunny.image;
  const int home = bunny.Left();
  for (auto _ : state) {
    const QRect before = toQRect(bunny.bounds());
    bunny.setLeft(bunny.Left() > home - 600 ? bunny.Left() - kBunnyStep : home);
    window->render(fitted.toWindow(before.united(toQRect(bunny.bounds()))));
    benchmark::DoNotOptimize(window->image.constBits());
  }
  bunny.setLeft(home);
}
BENCHMARK(BM_PartialFrameOneBunnyMovedAtFitScale)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Painting into an image needs no display; the same platform gives comparable figures.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  ShownWindow shown(argc, argv);
  window = &shown;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window = nullptr;
  return 0;
}
