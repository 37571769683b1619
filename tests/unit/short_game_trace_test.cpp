// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The behaviour guard: one short scripted game, traced step by step, must play exactly as the
// trace stored beside the tests. A change of a rule's number or of the order of its steps
// shows as the first line where the two traces part. When a change of behaviour is meant,
// the test leaves the new trace in the build folder to be copied over the stored one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameWindow.h"
#include "tests/support/TempWorkingDir.h"
#include "tests/support/TracingBackend.h"

namespace {

using namespace testing_support;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The game: START, a kill on lane 1, a pause with ticks that move nothing, play, the kill
// that completes level 1 and its name prompt, the continue label, and the bunnies of level 2
// walking unhindered to the carrots, which costs a life and asks for a name again.
class ShortGame {
 public:
  std::ostringstream trace;
  TracingBackend backend{trace};
  ui::Application app{backend, "carrots"};
  std::unique_ptr<carrots::GameWindow> form;

  ShortGame() {
    // Shots fly on while a prompt is open.
    backend.answerInput("Trace", [this] { backend.tickAll(); });
    backend.answerInput(std::nullopt, [this] { backend.tickAll(); });
    form = std::make_unique<carrots::GameWindow>(app);
    backend.form = form.get();
    backend.flush();
    trace << "--- started\n";
  }

  void click(const Place& p) { backend.clickAt(p.x, p.y, p.what); }
  // Ticks until the step has happened. One that does not happen within the limit is noted
  // in the trace and fails the test, and the game goes on, so that the traces are compared
  // all the same.
  void tickUntil(const char* step, const std::function<bool()>& happened) {
    for (int i = 0; i < 2000 && !happened(); ++i) backend.tickAll();
    if (happened()) return;
    trace << "--- " << step << " did not happen\n";
    ADD_FAILURE() << step << " did not happen";
  }
  std::function<bool()> laneHasBunny(std::size_t lane) const {
    return [this, lane] {
      const carrots::Lane& l = form->play().lanes.at(lane);
      return l.firstBunny.image->Visible() || l.secondBunny.image->Visible();
    };
  }
  std::function<bool()> prompts(std::size_t count) const {
    return [this, count] { return backend.inputs.size() == count; };
  }

  void play() {
    click(kStartPlace);
    tickUntil("a bunny on lane 1", laneHasBunny(0));
    click(kCannonPlaces[0]);
    tickUntil("a kill", [this] { return backend.beeps == 1; });

    click(kPausePlace);
    for (int i = 0; i < 3; ++i) backend.tickAll();
    click(kPlayPlace);

    trace << "--- the next kill completes level 1\n";
    form->play().vars.kills = 99;
    tickUntil("a bunny on lane 2", laneHasBunny(1));
    click(kCannonPlaces[1]);
    tickUntil("a completed level's prompt", prompts(1));

    click(kContinuePlace);
    tickUntil("a lost life's prompt", prompts(2));
    backend.flush();
    trace << "--- beeps " << backend.beeps << ", prompts " << backend.inputs.size() << "\n";
  }
};

TEST(ShortGameTrace, PlaysAsTheStoredTrace) {
  TempWorkingDir folder;  // the prompts append score records
  ShortGame game;
  game.play();
  std::vector<std::string> presets;
  for (const auto& input : game.backend.inputs) presets.push_back(input.preset);
  EXPECT_EQ(presets, (std::vector<std::string>{"Dadir Irazez", "Anonymous"}))
      << "a completed level's prompt, then a lost life's";

  std::ifstream stored(CARROTS_STORED_TRACE, std::ios::binary);
  ASSERT_TRUE(stored) << "cannot read " << CARROTS_STORED_TRACE;
  std::ostringstream storedText;
  storedText << stored.rdbuf();

  const std::string actualText = game.trace.str();
  if (actualText == storedText.str()) return;
  std::ofstream(CARROTS_NEW_TRACE, std::ios::binary) << actualText;
  const std::vector<std::string> expected = linesOf(storedText.str());
  const std::vector<std::string> actual = linesOf(actualText);
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  const auto lineOr = [](const std::vector<std::string>& lines, std::size_t n) {
    return n < lines.size() ? lines[n] : std::string("(end of trace)");
  };
  ADD_FAILURE() << "the game played differently from line " << i + 1 << " on:\n"
                << "  stored: " << lineOr(expected, i) << "\n"
                << "  played: " << lineOr(actual, i) << "\n"
                << "The trace as played is " << CARROTS_NEW_TRACE << "; copy it over "
                << CARROTS_STORED_TRACE << " if the change is meant.";
}

}  // namespace
