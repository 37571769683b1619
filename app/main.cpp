// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: answer --help and --version before anything opens, start the desktop backend,
// check what Qt left of the arguments, build the game window, run until EXIT or close.
#include <variant>

#include "app/CommandLine.h"
#include "app/FormDefinition.h"
#include "app/GameWindow.h"
#include "ui/qt/window/QtBackend.h"

int main(int argc, char** argv) {
  if (const auto answer = carrots::answerBeforeStart(carrots::argumentsOf(argc, argv)))
    return carrots::deliver(*answer);
  ui::qt::QtBackend backend(argc, argv, carrots::windowProperties().outer);
  // Qt has taken its own options out of argc and argv.
  const auto options = carrots::readStartOptions(carrots::argumentsOf(argc, argv));
  if (const auto* answer = std::get_if<carrots::TerminalAnswer>(&options))
    return carrots::deliver(*answer);
  ui::Application application(backend, ui::applicationTitle(argc > 0 ? argv[0] : "carrots"));
  carrots::GameWindow form(application);
  backend.attach(form);
  return backend.run(std::get<carrots::StartOptions>(options).fullScreen);
}
