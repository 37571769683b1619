// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: answer --help and --version and refuse a wrong command line before anything
// opens, start the desktop backend, build the game window, run until EXIT or close.
#include <variant>

#include "app/CommandLine.h"
#include "app/FormDefinition.h"
#include "app/GameWindow.h"
#include "ui/qt/window/QtBackend.h"

int main(int argc, char** argv) {
  const auto arguments = carrots::argumentsOf(argc, argv);
  if (const auto answer = carrots::answerBeforeStart(arguments)) return carrots::deliver(*answer);
  const auto options = carrots::readStartOptions(arguments);
  if (const auto* answer = std::get_if<carrots::TerminalAnswer>(&options))
    return carrots::deliver(*answer);
  // Ends the program with status 1 and one line on standard error where Qt cannot open its
  // window system.
  ui::qt::QtBackend backend(argc, argv, carrots::windowProperties().outer);
  ui::Application application(backend, ui::applicationTitle(argc > 0 ? argv[0] : "carrots"));
  carrots::GameWindow form(application);
  backend.attach(form);
  return backend.run(std::get<carrots::StartOptions>(options).fullScreen);
}
