// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: start the desktop backend, build the game window, run until EXIT or close.
#include "app/FormDefinition.h"
#include "app/GameWindow.h"
#include "ui/qt/window/QtBackend.h"

int main(int argc, char** argv) {
  ui::qt::QtBackend backend(argc, argv, carrots::windowProperties().outer);
  ui::Application application(backend, ui::applicationTitle(argc > 0 ? argv[0] : "carrots"));
  carrots::GameWindow form(application);
  backend.attach(form);
  return backend.run();
}
