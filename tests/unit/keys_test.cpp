// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: which click each key stands for on each screen and where it does nothing,
// and the pause when the player switches to another window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scores/ScoreFile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempWorkingDir.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;
using ui::Key;
using ui::keyOf;

// Every key the game knows, with a few it does not.
const std::vector<Key> kKeys = {keyOf('1'), keyOf('2'),  keyOf('3'), keyOf('4'), keyOf('0'),
                                keyOf('5'), Key::Space,  keyOf('P'), Key::Enter, keyOf('N'),
                                keyOf('H'), Key::Escape, keyOf('X'), Key::Other};

std::string keyName(Key key) {
  if (key == Key::Space) return "Space";
  if (key == Key::Enter) return "Enter";
  if (key == Key::Escape) return "Escape";
  if (key == Key::Other) return "another key";
  return std::string(1, static_cast<char>(key));
}

class Keys : public testing_support::GameFixture {
 protected:
  testing_support::TempWorkingDir dir;

  void SetUp() override { carrots::CreateScoreFile(); }

  // A real kill in the lane by its cannon's key: its first bunny within reach of the shot's
  // first step, the key pressed, the step taken.
  void killByKey(std::size_t lane) {
    carrots::Lane& l = f.lanes[lane];
    l.firstBunny.image->Show();
    l.firstBunny.image->setLeft(280);
    window.keyPress(keyOf(static_cast<char>('1' + lane)));
    tick(*l.shotTimer);
  }
};

// A screen of the game, brought about by the clicks that lead there, with the clicks each
// key then stands for; every key not named reaches nothing there.
struct KeyScreen {
  const char* name;
  std::function<void(carrots::GameWindow&)> reach;
  std::function<const ui::Control*(carrots::GameWindow&)> focused;  // none: the window
  std::map<Key, std::string> clicks;
};

TEST_F(Keys, EachKeyReachesTheClickItStandsForOnlyWhereThatElementIsShown) {
  using carrots::GameWindow;
  const auto none = [](GameWindow&) -> const ui::Control* { return nullptr; };
  const auto start = [](GameWindow& w) { clickOn(*w.play().startLabel); };
  const auto board = [](GameWindow& w) { clickOn(*w.play().highscoresLabel); };
  const auto confirmation = [](GameWindow& w) {
    clickOn(*w.play().highscoresLabel);
    clickOn(*w.clearScoresLabel);
  };
  const std::map<Key, std::string> kPlayKeys = {{keyOf('1'), "lane1Cannon"},
                                                {keyOf('2'), "lane2Cannon"},
                                                {keyOf('3'), "lane3Cannon"},
                                                {keyOf('4'), "lane4Cannon"}};
  auto playKeys = [&](const char* spaceClicks) {
    auto clicks = kPlayKeys;
    clicks[Key::Space] = spaceClicks;
    clicks[keyOf('P')] = spaceClicks;
    return clicks;
  };
  const KeyScreen screens[] = {
      {"main menu",
       [](GameWindow&) {},
       none,
       {{Key::Enter, "startLabel"}, {keyOf('N'), "startLabel"}, {keyOf('H'), "highscoresLabel"}}},
      {"main menu offering the next level",
       [](GameWindow& w) {
         w.play().continueLabel->setCaption("level 2");
         w.play().continueLabel->Show();
       },
       none,
       {{Key::Enter, "continueLabel"},
        {keyOf('N'), "startLabel"},
        {keyOf('H'), "highscoresLabel"}}},
      {"game running", start, none, playKeys("pauseSymbol")},
      {"game paused",
       [&](GameWindow& w) {
         start(w);
         clickOn(*w.play().pauseSymbol);
       },
       none, playKeys("playSymbol")},
      {"score board", board, none, {{Key::Escape, "backLabel"}}},
      {"score board, its text box focused",
       board,
       [](GameWindow& w) -> const ui::Control* { return w.boardText; },
       {}},
      {"clear-scores confirmation", confirmation, none, {}},
      {"clear-scores confirmation, a tick box focused",
       confirmation,
       [](GameWindow& w) -> const ui::Control* { return w.noTickBox; },
       {}},
  };

  for (const KeyScreen& screen : screens) {
    for (const Key key : kKeys) {
      SCOPED_TRACE(keyName(key) + " on the " + screen.name);
      testing_support::ScriptedBackend backend;
      ui::Application app{backend, "carrots"};
      GameWindow window(app);
      screen.reach(window);
      std::vector<std::string> reached;
      for (ui::Control* c : window.controls())
        c->setOnClick([&reached, c] { reached.push_back(c->name()); });
      window.keyPress(key, screen.focused(window));
      const auto expected = screen.clicks.find(key);
      EXPECT_EQ(reached, expected == screen.clicks.end()
                             ? std::vector<std::string>{}
                             : std::vector<std::string>{expected->second});
    }
  }
}

// Enter starts, a digit kills, Space pauses and resumes, a life loss asks for the name, H
// shows the board and Escape leaves it: a game without the mouse.
TEST_F(Keys, AWholeGameIsPlayedWithTheKeyboardAlone) {
  window.keyPress(Key::Enter);
  ASSERT_TRUE(f.gameTimer->Enabled());
  tick(*f.gameTimer);
  killByKey(2);
  EXPECT_EQ(vars.kills, 1);
  EXPECT_EQ(f.defender->Top(), 320);

  window.keyPress(Key::Space);
  for (const ui::TTimer* t : window.timers()) EXPECT_FALSE(t->Enabled()) << t->name();
  window.keyPress(Key::Space);
  EXPECT_TRUE(f.gameTimer->Enabled());

  f.lanes[0].secondBunny.image->setLeft(30);
  backend.answerInput("Kim");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.inputs.size(), 1u);
  EXPECT_EQ(vars.lives, 2);
  EXPECT_TRUE(f.startLabel->Visible());

  window.keyPress(keyOf('H'));
  ASSERT_TRUE(window.backLabel->Visible());
  EXPECT_EQ(window.boardText->lines().size(), 1u);
  window.keyPress(Key::Escape);
  EXPECT_FALSE(window.backLabel->Visible());
  EXPECT_TRUE(f.startLabel->Visible());
}

TEST_F(Keys, ACannonsKeyFiresOnlyWhileABunnyOfItsLaneIsOnTheField) {
  window.keyPress(Key::Enter);
  window.keyPress(keyOf('2'));
  EXPECT_FALSE(f.lanes[1].shotTimer->Enabled());
  EXPECT_EQ(f.defender->Top(), 320);
  f.lanes[1].secondBunny.image->Show();
  window.keyPress(keyOf('2'));
  EXPECT_TRUE(f.lanes[1].shotTimer->Enabled());
  EXPECT_EQ(f.defender->Top(), 184);
}

// Nothing acts while a modal box is open: the box keeps its own keys.
TEST_F(Keys, NoKeyActsWhileANameOrMessageBoxIsOpen) {
  window.keyPress(Key::Enter);
  vars.kills = 100;
  auto pressEveryKey = [&] {
    for (const Key key : kKeys) window.keyPress(key);
  };
  std::vector<std::string> switchesWhileOpen;
  backend.answerInput("Ann", [&] {
    f.lanes[0].firstBunny.image->Show();
    backend.timerLog.clear();
    pressEveryKey();
    switchesWhileOpen = backend.timerLog;
  });
  tick(*f.gameTimer);
  EXPECT_TRUE(switchesWhileOpen.empty());
  EXPECT_EQ(f.continueLabel->Caption(), "level 2");

  window.keyPress(keyOf('H'));
  backend.whileNextMessage(pressEveryKey);
  clickOn(*window.clearScoresLabel);
  EXPECT_TRUE(window.goLabel->Visible());
  EXPECT_FALSE(window.backLabel->Visible());
  EXPECT_FALSE(f.gameTimer->Enabled());
  EXPECT_EQ(backend.inputs.size(), 1u);
}

// A record that failed leaves the play screen stopped with play shown; Space runs the level's
// end again, as a click on play does.
TEST_F(Keys, SpaceRetriesARecordThatFailed) {
  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  window.keyPress(Key::Enter);
  vars.kills = 100;
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.messages.size(), 1u);
  ASSERT_FALSE(f.gameTimer->Enabled());

  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  carrots::CreateScoreFile();
  window.keyPress(Key::Space);
  EXPECT_TRUE(f.gameTimer->Enabled());
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  EXPECT_EQ(backend.inputs.size(), 2u);
  const std::string bytes = dir.read(carrots::kScoreFileName);
  EXPECT_TRUE(bytes.ends_with(" 100\r\n")) << bytes;
  EXPECT_TRUE(f.continueLabel->Visible());
}

TEST_F(Keys, EnterAfterACompletedLevelContinuesWithItsKills) {
  window.keyPress(Key::Enter);
  vars.kills = 100;
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  ASSERT_TRUE(f.continueLabel->Visible());
  window.keyPress(Key::Enter);
  EXPECT_TRUE(f.gameTimer->Enabled());
  EXPECT_EQ(vars.kills, 101);
}

class SwitchingAway : public Keys {
 protected:
  void SetUp() override {
    Keys::SetUp();
    window.windowActivated();
    clickOn(*f.startLabel);
  }
};

TEST_F(SwitchingAway, PausesARunningGameExactlyAsThePauseSymbolDoesAndNeverResumes) {
  // Every timer on, as after any resume, with a shot in flight.
  f.lanes[2].shot->setLeft(400);
  clickOn(*f.pauseSymbol);
  clickOn(*f.playSymbol);
  backend.timerLog.clear();
  clickOn(*f.pauseSymbol);
  const std::vector<std::string> pauseClick = backend.timerLog;
  clickOn(*f.playSymbol);
  backend.timerLog.clear();
  window.windowDeactivated();
  EXPECT_EQ(backend.timerLog, pauseClick);
  ASSERT_EQ(backend.timerLog.size(), 10u);  // the tick, the eight bunnies and the shot in flight

  backend.timerLog.clear();
  window.windowActivated();
  window.windowDeactivated();  // already paused: nothing more
  EXPECT_TRUE(backend.timerLog.empty());
  window.keyPress(Key::Space);
  EXPECT_TRUE(f.gameTimer->Enabled());
}

TEST_F(SwitchingAway, LeavesTheGameAloneWhereItDoesNotRun) {
  // On the main menu after a completed level, with a shot still flying.
  f.lanes[1].shotTimer->setEnabled(true);
  vars.kills = 100;
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  ASSERT_TRUE(f.startLabel->Visible());
  backend.timerLog.clear();
  window.windowDeactivated();
  EXPECT_TRUE(backend.timerLog.empty()) << "on the main menu";
  EXPECT_TRUE(f.lanes[1].shotTimer->Enabled());

  // The game's own box takes the focus while the game tick runs.
  clickOn(*f.continueLabel);
  backend.whileNextMessage([&] { window.windowDeactivated(); });
  app.ShowMessage("a box of the game's own");
  EXPECT_TRUE(f.gameTimer->Enabled()) << "while a box of the game's own is open";
}

TEST(SwitchingAwayUnfocused, AWindowThatNeverHadTheFocusIsNeverPaused) {
  testing_support::ScriptedBackend backend;
  ui::Application app{backend, "carrots"};
  carrots::GameWindow window(app);
  clickOn(*window.play().startLabel);
  window.windowDeactivated();
  EXPECT_TRUE(window.play().gameTimer->Enabled());
  window.windowActivated();
  window.windowDeactivated();
  EXPECT_FALSE(window.play().gameTimer->Enabled());
}

}  // namespace
