// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play on its own: bare elements on a plain form, and a host that writes down what the
// play asks of it. This program links the play without the game window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/KillBunny.h"
#include "game/LevelEnd.h"
#include "game/Play.h"
#include "game/PlayHost.h"
#include "tests/support/ScriptedBackend.h"
#include "ui/Form.h"

namespace {

// Writes down every request in order; the clock moves on 10 ms at each pump.
class RecordingHost : public carrots::PlayHost {
 public:
  std::vector<std::string> requests;
  std::string nameAnswer;
  std::uint32_t clock = 0;
  bool open = false;

  std::string askName(const std::string& caption, const std::string& prompt,
                      const std::string& preset) override {
    requests.push_back("ask " + caption + " | " + prompt + " | " + preset);
    return nameAnswer;
  }
  void recordScore(const std::string& name, std::int32_t ticks, std::int32_t kills) override {
    requests.push_back("record " + name + " " + std::to_string(ticks) + " " +
                       std::to_string(kills));
  }
  std::uint32_t clockMs() override { return clock; }
  void handlePendingEvents(std::uint32_t waitEnd) override {
    requests.push_back("pump until " + std::to_string(waitEnd));
    clock += 10;
  }
  void beep() override { requests.emplace_back("beep"); }
  bool boxOpen() override { return open; }
  void clickPauseSymbol() override { requests.emplace_back("pause click"); }
};

class PlayAlone : public ::testing::Test {
 protected:
  testing_support::ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  ui::Form form{app, ui::WindowProperties{}};
  RecordingHost host;
  carrots::Play play{host};

  void SetUp() override {
    const ui::Font font{};
    auto image = [&](const std::string& name) {
      return &form.add<ui::TImage>(name, ui::Rect{0, 0, 10, 10}, false, "", true);
    };
    auto label = [&](const std::string& name) {
      return &form.add<ui::TLabel>(name, ui::Rect{0, 0, 10, 10}, false, "", font);
    };
    auto timer = [&](const std::string& name) { return &form.add<ui::TTimer>(name, 10); };
    play.defender = image("defender");
    play.splash = image("splash");
    play.titleCarrot = image("titleCarrot");
    for (carrots::TLabel** l :
         {&play.killsCounter, &play.livesCounter, &play.pauseSymbol, &play.pauseCaption,
          &play.playSymbol, &play.playCaption, &play.levelDoneCheer, &play.levelDoneText,
          &play.resultHeadline, &play.resultLine, &play.startLabel, &play.highscoresLabel,
          &play.exitLabel, &play.continueLabel})
      *l = label("label" + std::to_string(form.controls().size()));
    play.gameTimer = timer("gameTimer");
    for (std::size_t i = 0; i < play.lanes.size(); ++i) {
      carrots::Lane& lane = play.lanes[i];
      const std::string n = std::to_string(i + 1);
      lane.cannon = image("cannon" + n);
      lane.shot = image("shot" + n);
      lane.shotTimer = timer("shotTimer" + n);
      for (carrots::Bunny* bunny : {&lane.firstBunny, &lane.secondBunny}) {
        bunny->image = image("bunny" + n + (bunny == &lane.firstBunny ? "a" : "b"));
        bunny->timer = timer("bunnyTimer" + n + (bunny == &lane.firstBunny ? "a" : "b"));
        bunny->image->setLeft(1046);
      }
      lane.traits = carrots::kLaneTraits.at(i);
    }
    play.setUp();
  }
};

// A lost life asks for the name with its preset, keeps five characters and records them
// with the ticks and kills of the game it ends.
TEST_F(PlayAlone, ALostLifeAsksTheNameAndRecordsTheGame) {
  host.nameAnswer = "Bobby Tables";
  play.vars.ticks = 1234;
  play.vars.kills = 42;
  play.lanes[2].secondBunny.image->setLeft(32);
  carrots::CarrotsReached(play, *play.lanes[2].secondBunny.image);
  EXPECT_EQ(host.requests, (std::vector<std::string>{
                               "ask Highscore | Naam invoeren (5 characters) | Anonymous",
                               "record Bobby 1234 42",
                           }));
  EXPECT_EQ(play.vars.lives, 2);
}

// A completed level asks with the level's preset, and nothing before the carrots are reached.
TEST_F(PlayAlone, ACompletedLevelAsksWithItsOwnPreset) {
  host.nameAnswer = "Ann";
  play.vars.kills = 100;
  play.vars.ticks = 7;
  play.lanes[0].firstBunny.image->setLeft(33);
  carrots::CarrotsReached(play, *play.lanes[0].firstBunny.image);
  EXPECT_TRUE(host.requests.empty());
  play.gameTimerTicked();
  EXPECT_EQ(host.requests, (std::vector<std::string>{
                               "ask Highscore | Naam invoeren (5 characters) | Dadir Irazez",
                               "record Ann 8 100",
                           }));
  EXPECT_EQ(play.continueLabel->Caption(), "level 2");
}

// A kill shows the splash while the host pumps events for 25 ms of its clock, each pump told
// when the wait ends, then beeps.
TEST_F(PlayAlone, AKillPumpsTheHostsEventsThenBeeps) {
  carrots::Lane& lane = play.lanes[1];
  lane.hits = 1;
  host.clock = 1000;
  carrots::KillBunny(play, lane, lane.firstBunny);
  const std::string pump = "pump until 1025";
  EXPECT_EQ(host.requests,
            (std::vector<std::string>{pump, pump, pump, pump, "beep"}));  // 1000 .. 1030 ms
  EXPECT_EQ(play.vars.kills, 1);
}

// Switching away pauses through the host's pause symbol, only while the game runs.
TEST_F(PlayAlone, SwitchingAwayClicksPauseOnlyWhileTheGameRuns) {
  const struct {
    bool tickOn, boxOpen;
    std::size_t clicks;
  } cases[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
  for (const auto& c : cases) {
    host.requests.clear();
    play.gameTimer->setEnabled(c.tickOn);
    host.open = c.boxOpen;
    play.playerSwitchedAway();
    EXPECT_EQ(host.requests.size(), c.clicks) << c.tickOn << c.boxOpen;
  }
}

}  // namespace
