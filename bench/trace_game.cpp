// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the trace of one scripted busy game (tests/support/TracingBackend.h says what a
// trace holds): every screen, thousands of kills, both levels, lost lives and the board. The
// script plays on the toolkit's clock at a virtual time, a step being one wake-up, and clicks
// by window position, so it names no element: two versions of the game that differ only in
// their names print the same trace apart from the names. Usage: trace_game [steps] >
// trace.txt (run it in an empty folder: the game writes its score file there).
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameWindow.h"
#include "tests/support/TracingBackend.h"

int main(int argc, char** argv) {
  using namespace testing_support;
  const long steps = argc > 1 ? std::stol(argv[1]) : 20000;
  constexpr std::uint32_t kPromptOpenMs = 1000;  // a name typed in a second
  TracingBackend backend(std::cout);
  for (int i = 0; i < 1000; ++i)
    backend.answerInput(i % 2 ? std::optional<std::string>("Trace") : std::nullopt,
                        [&backend] { backend.keepOpenFor(kPromptOpenMs); });
  ui::Application app(backend, "carrots");
  auto form = std::make_unique<carrots::GameWindow>(app);
  backend.attach(*form);
  backend.out << "--- started\n";
  auto click = [&](const Place& p) { backend.clickAt(p.x, p.y, p.what); };

  auto board = [&] {
    click(kHighscoresPlace);
    click(kClearScoresPlace);
    click(kYesPlace);
    click(kGoPlace);
    click(kBackPlace);
    click(kHighscoresPlace);
    click(kBackPlace);
  };
  board();
  click(kStartPlace);
  for (long s = 0; s < steps; ++s) {
    backend.out << "step " << s << "\n";
    if (s % 40 == 0) click(kCannonPlaces[(s / 40) % 4]);
    if (s % 50 == 25) click(kPlayPlace);
    if (s % 997 == 0) click(kPausePlace);
    if (s % 300 == 150) {
      click(kContinuePlace);
      click(kStartPlace);
    }
    if (s % 13 == 3 && s > steps / 2 && s < steps * 7 / 10) click(kCannonPlaces[(s / 13) % 4]);
    backend.step();
  }
  // No more firing and no new game: the bunnies reach the carrots and the menu returns.
  for (long s = 0; s < 3000; ++s) {
    if (s % 50 == 25) click(kPlayPlace);
    backend.step();
  }
  board();
  backend.flush();
  backend.out << "--- beeps " << backend.beeps << ", prompts " << backend.inputs.size() << "\n";
  return 0;
}
