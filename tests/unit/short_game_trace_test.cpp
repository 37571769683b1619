// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The behaviour guard: one short scripted game, traced step by step, must play exactly as the
// trace stored beside the tests. A change of a rule's number or of the order of its steps
// shows as the first line where the two traces part. When a change of behaviour is meant,
// the test leaves the new trace in the build folder to be copied over the stored one.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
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

// The game: START, a kill on lane 1 and its count, a pause with steps that move nothing, play, the
// kill that completes level 1 and its name prompt, the continue label, and the bunnies of level 2
// walking unhindered to the carrots, which costs a life and asks for a name again.
class ShortGame {
 public:
  std::ostringstream trace;
  TracingBackend backend{trace};
  ui::Application app{backend, "carrots"};
  std::unique_ptr<carrots::GameWindow> form;

  ShortGame() {
    // A name is typed in a second, and shots fly on while the prompt is open.
    backend.answerInput("Trace", [this] { backend.keepOpenFor(kPromptOpenMs); });
    backend.answerInput(std::nullopt, [this] { backend.keepOpenFor(kPromptOpenMs); });
    form = std::make_unique<carrots::GameWindow>(app);
    backend.attach(*form);
    trace << "--- started\n";
  }

  void click(const Place& p) { backend.clickAt(p.x, p.y, p.what); }
  static constexpr std::uint32_t kPromptOpenMs = 1000;

  // Wakes the clock until the step has happened. One that does not happen within the limit is noted
  // in the trace and fails the test, and the game goes on, so that the traces are compared
  // all the same.
  void tickUntil(const char* step, const std::function<bool()>& happened) {
    for (int i = 0; i < 2000 && !happened(); ++i) backend.step();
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
    // The game tick that counts it came before the shot in the kill's wake-up.
    tickUntil("the kill counted", [this] { return form->play().killsCounter->Caption() == "01/100"; });

    click(kPausePlace);
    for (int i = 0; i < 3; ++i) backend.step();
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

// What a trace holds against the clock's order: at every wake-up, each bunny timer that a game
// tick enabled (in the release schedule) has fired no more often since than the game tick, so
// for every due moment the tick comes first. A bunny that fires late inside a kill's wait still
// fires for a moment whose tick has come. Returns the lines where it fails, and counts the
// bunny ticks it checked.
struct TickOrder {
  std::vector<std::string> faults;
  int bunnyTicksChecked = 0;
};

TickOrder gameTickFirst(const std::vector<std::string>& lines) {
  struct Since {
    int gameTicks = 0, bunnyTicks = 0;
  };
  TickOrder order;
  std::map<std::string, Since> releasedByTick;  // by bunny timer
  std::string running;                          // the handler or click the lines belong to
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const auto named = [&line](const char* prefix) {
      const std::string p = prefix;
      return line.starts_with(p) ? line.substr(p.size()) : std::string();
    };
    if (line.starts_with("click ")) running = line;
    if (const std::string timer = named("tick "); !timer.empty()) {
      running = timer;
      if (timer == "gameTimer")
        for (auto& [bunny, since] : releasedByTick) ++since.gameTicks;
      if (const auto found = releasedByTick.find(timer); found != releasedByTick.end()) {
        ++order.bunnyTicksChecked;
        if (++found->second.bunnyTicks > found->second.gameTicks)
          order.faults.push_back("line " + std::to_string(n + 1) + ": " + timer +
                                 " fired before the game tick of its moment");
      }
    }
    if (const std::string timer = named("enable "); !timer.empty())
      if (running == "gameTimer" && timer.find("BunnyTimer") != std::string::npos)
        releasedByTick[timer] = {};
    if (const std::string timer = named("disable "); !timer.empty()) {
      releasedByTick.erase(timer);
      if (timer == "gameTimer") releasedByTick.clear();
    }
  }
  return order;
}

TEST(ShortGameTrace, FiresTheGameTickBeforeTheBunniesItReleasedAtEveryWakeUp) {
  TempWorkingDir folder;
  ShortGame game;
  game.play();
  const TickOrder order = gameTickFirst(linesOf(game.trace.str()));
  EXPECT_EQ(order.faults, std::vector<std::string>{});
  EXPECT_GT(order.bunnyTicksChecked, 1000) << "the short game's bunnies walk for seconds";
}

// The check above, on traces small enough to read: one in the form's definition order, where
// the bunny timers come before the game timer, and the clock's, with a kill's wait in which
// a bunny still due at the kill's moment fires before the next moment's game tick.
TEST(ShortGameTrace, TheTickOrderCheckTellsTheDefinitionOrderFromTheClocks) {
  const std::vector<std::string> definitionOrder = {
      "wake 10",
      "tick gameTimer",
      "enable lane1FirstBunnyTimer",
      "wake 20",
      "tick lane1FirstBunnyTimer",
      "tick gameTimer",
  };
  const std::vector<std::string> clockOrder = {
      "wake 10",
      "tick gameTimer",
      "enable lane1FirstBunnyTimer",
      "enable lane1ShotTimer",
      "wake 20",
      "tick gameTimer",
      "tick lane1ShotTimer",
      "pump 20",
      "wake 20",
      "tick lane1FirstBunnyTimer",
      "pump 20",
      "wake 30",
      "tick gameTimer",
      "tick lane1FirstBunnyTimer",
  };
  EXPECT_EQ(gameTickFirst(definitionOrder).faults,
            std::vector<std::string>{"line 5: lane1FirstBunnyTimer fired before the game tick of "
                                     "its moment"});
  const TickOrder clock = gameTickFirst(clockOrder);
  EXPECT_EQ(clock.faults, std::vector<std::string>{});
  EXPECT_EQ(clock.bunnyTicksChecked, 2);
}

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
