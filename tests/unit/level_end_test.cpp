// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Level completion, life loss and game over, with the name prompt scripted per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/LevelEnd.h"
#include "scores/ScoreFile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempWorkingDir.h"

namespace {

using testing_support::clickOn;
using testing_support::tick;

constexpr std::size_t kHeadingBytes = 149;  // the score file's two heading lines with CR LF

// One record line as the score file holds it.
std::string record(const std::string& name, std::int32_t time, std::int32_t kills) {
  return name + std::string(25, ' ') + std::to_string(time) + std::string(31, ' ') +
         std::to_string(kills) + "\r\n";
}

// A game in a fresh working folder whose score file holds only its headings.
class LevelEnd : public testing_support::GameFixture {
 protected:
  testing_support::TempWorkingDir dir;

  void SetUp() override { carrots::CreateScoreFile(); }

  // The record lines of the score file, each with its line end.
  std::vector<std::string> records() const {
    const std::string bytes = dir.read(carrots::kScoreFileName);
    std::vector<std::string> lines;
    for (std::size_t at = kHeadingBytes; at < bytes.size();) {
      const std::size_t end = bytes.find('\n', at);
      lines.push_back(bytes.substr(at, end == std::string::npos ? end : end + 1 - at));
      at = end == std::string::npos ? bytes.size() : end + 1;
    }
    return lines;
  }

  bool anyBunnyTimerOn() const {
    for (const ui::TTimer* t : window.timers())
      if (t != f.gameTimer && t->name().ends_with("BunnyTimer") && t->Enabled()) return true;
    return false;
  }

  void play(int ticks) {
    for (int i = 0; i < ticks; ++i) tick(*f.gameTimer);
  }

  // A bunny walking in its lane at the given place.
  void walkingAt(ui::TImage& bunny, int left) {
    bunny.Show();
    bunny.setLeft(left);
  }

  // A real kill in the lane: its first bunny within reach of the shot's first step, the
  // cannon clicked, the step taken.
  void killIn(carrots::Lane& lane) {
    walkingAt(*lane.firstBunny.image, 280);
    lane.firstBunny.timer->setEnabled(true);
    clickOn(*lane.cannon);
    tick(*lane.shotTimer);
  }

  // A fast player's burst in one lane: the cannon clicked inside every kill's splash wait,
  // so the shot's next step kills the dying bunny again before the wait is over. The kills
  // nest `kills` deep and are all counted as the waits unwind, with no tick between them.
  void burstIn(carrots::Lane& lane, int kills) {
    std::function<void(int)> clickDuringWait = [&](int left) {
      if (left == 0) return;
      backend.post([&, left] {
        clickOn(*lane.cannon);
        clickDuringWait(left - 1);
        tick(*lane.shotTimer);
      });
    };
    clickDuringWait(kills - 1);
    killIn(lane);
  }
};

// The main menu as both endings leave it, without and with the continue label.
const std::vector<std::string> kMenuAfterLoss = {"background", "titleCarrot", "highscoresLabel",
                                                 "startLabel", "exitLabel"};
const std::vector<std::string> kMenuAfterLevel = {"background",  "titleCarrot", "highscoresLabel",
                                                  "startLabel",  "exitLabel",   "continueLabel",
                                                  "livesCounter"};

struct LevelMark {
  std::int32_t kills;
  const char* caption;      // the continue label's offer afterwards
  const char* nextCounter;  // the kills counter at the first tick of the next level
};

void PrintTo(const LevelMark& mark, std::ostream* out) {
  *out << mark.kills << " kills";
}

class LevelCompletion : public LevelEnd, public ::testing::WithParamInterface<LevelMark> {};

TEST_P(LevelCompletion, TheTickThatSeesTheMarkRecordsItAndOffersTheNextLevel) {
  const LevelMark& c = GetParam();
  clickOn(*f.startLabel);
  play(7);
  vars.kills = c.kills;  // the kill that reached the mark came between two ticks
  f.lanes[2].shotTimer->setEnabled(true);
  walkingAt(*f.lanes[0].firstBunny.image, 600);
  bool promptedOnPlayScreen = false;
  backend.answerInput("Bugs Bunny", [&] {
    promptedOnPlayScreen = f.levelDoneCheer->Visible() && f.levelDoneText->Visible() &&
                           !f.gameTimer->Enabled() && !anyBunnyTimerOn() && f.defender->Visible() &&
                           !f.lanes[0].firstBunny.image->Visible();
  });
  tick(*f.gameTimer);

  ASSERT_EQ(backend.inputs.size(), 1u);
  EXPECT_EQ(backend.inputs[0].caption, "Highscore");
  EXPECT_EQ(backend.inputs[0].prompt, "Naam invoeren (5 characters)");
  EXPECT_EQ(backend.inputs[0].preset, "Dadir Irazez");
  EXPECT_TRUE(promptedOnPlayScreen);
  EXPECT_EQ(vars.playerName, "Bugs ");
  EXPECT_EQ(records(), std::vector<std::string>{record("Bugs ", 8, c.kills)});
  EXPECT_EQ(vars.kills, c.kills + 1);
  EXPECT_EQ(vars.lives, 3);
  EXPECT_EQ(f.startLabel->Caption(), "REPLAY");
  EXPECT_EQ(f.continueLabel->Caption(), c.caption);
  EXPECT_EQ(visibleNames(), kMenuAfterLevel);
  EXPECT_EQ(f.lanes[0].firstBunny.image->Left(), 600);  // hidden where it stood
  EXPECT_TRUE(f.lanes[2].shotTimer->Enabled());

  clickOn(*f.continueLabel);
  tick(*f.gameTimer);
  EXPECT_EQ(f.killsCounter->Caption(), c.nextCounter);
  EXPECT_EQ(backend.inputs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCompletion,
                         ::testing::Values(LevelMark{100, "level 2", "101/200"},
                                           LevelMark{200, "Level 3", "201/???"}),
                         [](const auto& info) { return "At" + std::to_string(info.param.kills); });

// Kills that pass a level's mark between two ticks, from two lanes one after the other or
// one inside the other's splash wait, still complete that level, once, at the next tick,
// with the kills as they are then.
TEST_F(LevelEnd, KillsThatPassALevelMarkBetweenTwoTicksCompleteThatLevelOnce) {
  struct Case {
    std::int32_t before;
    bool nested;  // the second kill inside the first one's splash wait
    const char* caption;
  };
  const Case cases[] = {
      {99, false, "level 2"},
      {99, true, "level 2"},
      {199, false, "Level 3"},
      {199, true, "Level 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before << (c.nested ? " nested" : " one after another"));
    carrots::CreateScoreFile();
    backend.inputs.clear();
    clickOn(*f.startLabel);
    play(3);
    vars.kills = c.before;  // the game so far; the mark itself is passed by real kills
    tick(*f.gameTimer);
    if (c.nested) {
      backend.post([&] { killIn(f.lanes[1]); });
      killIn(f.lanes[0]);
    } else {
      killIn(f.lanes[0]);
      killIn(f.lanes[1]);
    }
    ASSERT_EQ(vars.kills, c.before + 2);
    ASSERT_TRUE(backend.inputs.empty());

    backend.answerInput("Ann");
    tick(*f.gameTimer);
    ASSERT_EQ(backend.inputs.size(), 1u);
    EXPECT_EQ(backend.inputs[0].preset, "Dadir Irazez");
    EXPECT_EQ(records(), std::vector<std::string>{record("Ann", vars.ticks, c.before + 2)});
    EXPECT_EQ(vars.kills, c.before + 3);
    EXPECT_EQ(f.continueLabel->Caption(), c.caption);
    EXPECT_EQ(visibleNames(), kMenuAfterLevel);

    clickOn(*f.continueLabel);
    play(2);
    EXPECT_EQ(backend.inputs.size(), 1u) << "the level was completed twice";
  }
}

// A burst that passes both marks between two ticks completes level 1 first, with the kills
// as they stand, and level 2 at the first tick after continuing; a burst that passes only
// the first mark completes level 1 once.
TEST_F(LevelEnd, ABurstOfNestedKillsCompletesEveryLevelItPassedInOrder) {
  struct Case {
    int burst;
    std::vector<const char*> offers;  // the continue label after each completion
  };
  const Case cases[] = {
      {103, {"level 2", "Level 3"}},  // 99 to 202
      {51, {"level 2"}},              // 99 to 150
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a burst of " << c.burst);
    carrots::CreateScoreFile();
    backend.inputs.clear();
    clickOn(*f.startLabel);
    play(3);
    vars.kills = 99;
    tick(*f.gameTimer);
    burstIn(f.lanes[1], c.burst);
    const std::int32_t afterBurst = 99 + c.burst;
    ASSERT_EQ(vars.kills, afterBurst);
    ASSERT_TRUE(backend.inputs.empty());

    std::vector<std::string> expected;
    for (std::size_t level = 0; level < c.offers.size(); ++level) {
      SCOPED_TRACE(::testing::Message() << "completion " << level + 1);
      if (level > 0) clickOn(*f.continueLabel);
      const std::string name = "Lev" + std::to_string(level + 1);
      backend.answerInput(name);
      tick(*f.gameTimer);
      ASSERT_EQ(backend.inputs.size(), level + 1) << "one completion per tick";
      const auto kills = static_cast<std::int32_t>(afterBurst + level);
      expected.push_back(record(name, vars.ticks, kills));
      EXPECT_EQ(records(), expected);
      EXPECT_EQ(f.continueLabel->Caption(), c.offers[level]);
      EXPECT_EQ(vars.kills, kills + 1);
      EXPECT_EQ(visibleNames(), kMenuAfterLevel);
    }

    clickOn(*f.continueLabel);
    play(3);
    EXPECT_EQ(backend.inputs.size(), c.offers.size()) << "a level was completed twice";
  }
}

// REPLAY instead of the continue label starts a new game: the mark that a burst left
// pending for the next level goes with the old game.
TEST_F(LevelEnd, ReplayForgetsTheMarkThatTheLastGameLeftPending) {
  clickOn(*f.startLabel);
  vars.kills = 99;
  tick(*f.gameTimer);
  burstIn(f.lanes[0], 103);
  backend.answerInput("Lev1");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.inputs.size(), 1u);

  clickOn(*f.startLabel);
  play(5);
  EXPECT_EQ(backend.inputs.size(), 1u);
  EXPECT_EQ(f.killsCounter->Caption(), "00/100");
}

TEST_F(LevelEnd, KillsScoredWhilePausedCompleteTheLevelAtTheFirstTickAfterResuming) {
  clickOn(*f.startLabel);
  vars.kills = 99;
  tick(*f.gameTimer);
  clickOn(*f.pauseSymbol);
  killIn(f.lanes[1]);
  killIn(f.lanes[0]);
  ASSERT_EQ(vars.kills, 101);
  EXPECT_TRUE(backend.inputs.empty());

  clickOn(*f.playSymbol);
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.inputs.size(), 1u);
  EXPECT_EQ(records(), std::vector<std::string>{record("Ann", vars.ticks, 101)});
  EXPECT_EQ(f.continueLabel->Caption(), "level 2");
  EXPECT_EQ(vars.kills, 102);
}

// A completion that kills past the mark brought about is retried like any other when its
// record fails: the mark stays until the completion has run to its end.
TEST_F(LevelEnd, AFailedRecordOfALevelPassedBetweenTicksIsRetriedAfterPlay) {
  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  clickOn(*f.startLabel);
  vars.kills = 99;
  tick(*f.gameTimer);
  killIn(f.lanes[0]);
  killIn(f.lanes[1]);
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "File access denied.");
  EXPECT_EQ(vars.kills, 101);

  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  carrots::CreateScoreFile();
  clickOn(*f.playSymbol);
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  EXPECT_EQ(backend.inputs.size(), 2u);
  EXPECT_EQ(records(), std::vector<std::string>{record("Ann", vars.ticks, 101)});
  EXPECT_EQ(f.continueLabel->Caption(), "level 2");
  EXPECT_EQ(vars.kills, 102);
}

// The life loss sets kills to the level-2 mark for the continuation; the mark it sets is
// the tick's to see, not a second completion.
TEST_F(LevelEnd, ALifeLossWithALeftOverLevel3CaptionThenContinueGivesOnePrompt) {
  clickOn(*f.startLabel);
  vars.kills = 200;
  backend.answerInput("Ann");
  tick(*f.gameTimer);  // an earlier game completed level 2
  ASSERT_EQ(f.continueLabel->Caption(), "Level 3");

  clickOn(*f.startLabel);  // REPLAY
  for (int i = 0; i < 5; ++i) killIn(f.lanes[static_cast<std::size_t>(i % 2)]);
  ASSERT_EQ(vars.kills, 5);
  walkingAt(*f.lanes[3].firstBunny.image, 12);
  backend.answerInput("Bob");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.inputs.size(), 2u);
  EXPECT_EQ(vars.kills, 200);

  clickOn(*f.continueLabel);
  backend.answerInput("Cid");
  play(3);
  ASSERT_EQ(backend.inputs.size(), 3u);
  EXPECT_EQ(backend.inputs[2].preset, "Dadir Irazez");
  EXPECT_EQ(records().back(), record("Cid", vars.ticks, 200));
  EXPECT_EQ(vars.kills, 201);
}

TEST_F(LevelEnd, ABunnyIsCaughtAt32AndNotAt33) {
  clickOn(*f.startLabel);
  walkingAt(*f.lanes[2].secondBunny.image, 33);
  tick(*f.gameTimer);
  EXPECT_TRUE(backend.inputs.empty());
  EXPECT_TRUE(f.gameTimer->Enabled());

  f.lanes[2].secondBunny.image->setLeft(32);
  backend.answerInput(std::nullopt);
  tick(*f.gameTimer);
  ASSERT_EQ(backend.inputs.size(), 1u);
  EXPECT_EQ(backend.inputs[0].caption, "Highscore");
  EXPECT_EQ(backend.inputs[0].prompt, "Naam invoeren (5 characters)");
  EXPECT_EQ(backend.inputs[0].preset, "Anonymous");
  EXPECT_EQ(vars.playerName, "Anony");
  EXPECT_EQ(vars.lives, 2);
}

TEST_F(LevelEnd, ALifeLossShowsTheResultOfTheKillsWithStrictBounds) {
  struct Case {
    std::int32_t kills;
    const char* headline;
    const char* line;
  };
  const Case cases[] = {
      {200, "earlier", "texts"},
      {201, "Not Bad..", "You killed 201 bunnies!"},
      {299, "Not Bad..", "You killed 299 bunnies!"},
      {300, "earlier", "texts"},
      {301, "Great! Your are a real killer, man!", "You killed 301 bunnies!!"},
      {500, "earlier", "texts"},
      {501, "Amazing! Bugs will run away smelling you!", "You killed 501 bunnies!!"},
      {800, "earlier", "texts"},
      {801, "Unbelievable.. 801 bunnies..", "you really played this game that long..?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    f.resultHeadline->setCaption("earlier");
    f.resultLine->setCaption("texts");
    vars.kills = c.kills;
    vars.lives = 3;
    f.lanes[3].firstBunny.image->setLeft(32);
    bool shownDuringPrompt = false;
    backend.answerInput(
        "Tom", [&] { shownDuringPrompt = f.resultHeadline->Visible() && f.resultLine->Visible(); });
    carrots::CarrotsReached(f, *f.lanes[3].firstBunny.image);
    EXPECT_TRUE(shownDuringPrompt);
    EXPECT_EQ(f.resultHeadline->Caption(), c.headline);
    EXPECT_EQ(f.resultLine->Caption(), c.line);
    EXPECT_FALSE(f.resultHeadline->Visible());
  }
}

TEST_F(LevelEnd, TheThirdLifeLostEndsTheGameAndTakesBackTheContinuation) {
  clickOn(*f.startLabel);
  vars.kills = 100;
  backend.answerInput("Ann");
  tick(*f.gameTimer);  // level 1 completed: "level 2" is on offer from now on
  ASSERT_EQ(f.continueLabel->Caption(), "level 2");

  for (int lost = 1; lost <= 3; ++lost) {
    SCOPED_TRACE(lost);
    clickOn(*f.startLabel);  // REPLAY
    play(5);
    vars.kills = 42;
    walkingAt(*f.lanes[1].firstBunny.image, 12);
    walkingAt(*f.lanes[3].secondBunny.image, 700);
    std::string headline;
    backend.answerInput(std::nullopt, [&] { headline = f.resultHeadline->Caption(); });
    tick(*f.gameTimer);
    EXPECT_EQ(headline, "YOU LOSE!");  // no result range reached yet this run
    EXPECT_EQ(vars.playerName, "Anony");
    for (const ui::TImage* b : bunnies()) {
      EXPECT_EQ(b->Left(), 1046) << b->name();
      EXPECT_FALSE(b->Visible()) << b->name();
    }
    EXPECT_FALSE(f.gameTimer->Enabled());
    EXPECT_FALSE(anyBunnyTimerOn());
    EXPECT_EQ(f.startLabel->Caption(), "REPLAY");
    if (lost < 3) {
      EXPECT_EQ(vars.lives, 3 - lost);
      EXPECT_EQ(vars.kills, 100);
      EXPECT_TRUE(f.continueLabel->Visible());
    }
  }
  EXPECT_EQ(vars.lives, 3);
  EXPECT_EQ(vars.kills, 0);
  EXPECT_EQ(visibleNames(), kMenuAfterLoss);
  EXPECT_EQ(f.continueLabel->Caption(), "level 2");  // kept for the next life loss
  EXPECT_EQ(backend.inputs.size(), 4u);
  EXPECT_EQ(records().size(), 4u);

  clickOn(*f.startLabel);
  tick(*f.gameTimer);
  EXPECT_EQ(f.livesCounter->Caption(), "3/3 Lives");
}

TEST_F(LevelEnd, ALifeLostWithoutACompletedLevelKeepsKillsAndOffersNothing) {
  clickOn(*f.startLabel);
  vars.kills = 57;
  walkingAt(*f.lanes[0].secondBunny.image, -4);
  backend.answerInput("");
  tick(*f.gameTimer);
  EXPECT_EQ(vars.playerName, "");
  EXPECT_EQ(records(), std::vector<std::string>{record("", 1, 57)});
  EXPECT_EQ(vars.kills, 57);
  EXPECT_EQ(vars.lives, 2);
  EXPECT_EQ(visibleNames(), kMenuAfterLoss);

  clickOn(*f.startLabel);
  tick(*f.gameTimer);
  EXPECT_EQ(f.livesCounter->Caption(), "2/3 Lives");
  EXPECT_EQ(f.killsCounter->Caption(), "00/100");
}

TEST_F(LevelEnd, ContinuingAfterALifeLostCompletesTheLastLevelAgain) {
  struct Case {
    std::int32_t kills;
    const char* caption;
  };
  for (const Case& c : {Case{100, "level 2"}, Case{200, "Level 3"}}) {
    SCOPED_TRACE(c.caption);
    vars.lives = 3;
    clickOn(*f.startLabel);
    vars.kills = c.kills;
    backend.answerInput("Lev");
    tick(*f.gameTimer);
    clickOn(*f.continueLabel);
    walkingAt(*f.lanes[2].firstBunny.image, 30);
    backend.answerInput("Lost");
    tick(*f.gameTimer);
    EXPECT_EQ(vars.kills, c.kills);
    EXPECT_EQ(vars.lives, 2);
    EXPECT_TRUE(f.continueLabel->Visible());
    EXPECT_EQ(f.continueLabel->Caption(), c.caption);

    clickOn(*f.continueLabel);
    backend.answerInput("Again");
    backend.inputs.clear();
    tick(*f.gameTimer);
    ASSERT_EQ(backend.inputs.size(), 1u);
    EXPECT_EQ(backend.inputs[0].preset, "Dadir Irazez");
    EXPECT_EQ(records().back(), record("Again", vars.ticks, c.kills));
    EXPECT_EQ(vars.kills, c.kills + 1);
  }
}

TEST_F(LevelEnd, ABunnyAtTheCarrotsInTheCompletingTickCostsALifeRightAfter) {
  clickOn(*f.startLabel);
  play(3);
  vars.kills = 100;
  walkingAt(*f.lanes[2].firstBunny.image, 30);
  walkingAt(*f.lanes[1].secondBunny.image, 20);
  backend.answerInput("Ann");
  backend.answerInput("Bob");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.inputs.size(), 2u);  // one life per tick, however many bunnies arrived
  EXPECT_EQ(backend.inputs[0].preset, "Dadir Irazez");
  EXPECT_EQ(backend.inputs[1].preset, "Anonymous");
  EXPECT_EQ(records(), (std::vector<std::string>{record("Ann", 4, 100), record("Bob", 4, 101)}));
  EXPECT_EQ(vars.kills, 100);
  EXPECT_EQ(vars.lives, 2);
  EXPECT_TRUE(f.continueLabel->Visible());
  EXPECT_EQ(f.continueLabel->Caption(), "level 2");
  EXPECT_EQ(f.resultHeadline->Caption(), "YOU LOSE!");
}

TEST_F(LevelEnd, AShotScoringWhileThePromptIsOpenCountsInTheRecordButNotInTheResult) {
  // A shot in lane 2 one step before it reaches a bunny standing at 600.
  const auto shotAboutToHit = [&] {
    walkingAt(*f.lanes[1].firstBunny.image, 600);
    f.lanes[1].shot->Show();
    f.lanes[1].shot->setLeft(505);
    f.lanes[1].shotTimer->setEnabled(true);
  };
  clickOn(*f.startLabel);
  vars.kills = 100;
  shotAboutToHit();
  backend.answerInput("Ann", [&] { tick(*f.lanes[1].shotTimer); });
  tick(*f.gameTimer);
  EXPECT_EQ(records().back(), record("Ann", 1, 101));
  EXPECT_EQ(vars.kills, 102);

  clickOn(*f.continueLabel);
  vars.kills = 250;
  walkingAt(*f.lanes[0].firstBunny.image, 0);
  shotAboutToHit();
  backend.answerInput("Bob", [&] { tick(*f.lanes[1].shotTimer); });
  tick(*f.gameTimer);
  EXPECT_EQ(f.resultLine->Caption(), "You killed 250 bunnies!");
  EXPECT_EQ(records().back(), record("Bob", 2, 251));
}

TEST_F(LevelEnd, AFailedRecordLeavesThePlayScreenAndPlayRunsTheWholeSequenceAgain) {
  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  clickOn(*f.startLabel);
  vars.kills = 100;
  backend.answerInput(std::nullopt);
  tick(*f.gameTimer);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].icon, ui::MessageIcon::Error);
  EXPECT_EQ(vars.playerName, "Dadir");
  EXPECT_EQ(vars.kills, 100);
  EXPECT_FALSE(f.gameTimer->Enabled());
  EXPECT_TRUE(f.levelDoneCheer->Visible());
  EXPECT_TRUE(f.defender->Visible());
  EXPECT_TRUE(f.playSymbol->Visible());
  EXPECT_FALSE(f.startLabel->Visible());
  EXPECT_FALSE(f.continueLabel->Visible());

  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  carrots::CreateScoreFile();
  clickOn(*f.playSymbol);
  backend.answerInput("Ann");
  tick(*f.gameTimer);
  EXPECT_EQ(backend.inputs.size(), 2u);
  EXPECT_EQ(records(), std::vector<std::string>{record("Ann", 2, 100)});
  EXPECT_EQ(vars.kills, 101);
  EXPECT_TRUE(f.continueLabel->Visible());

  // The same for a life loss: the bunny stays at the carrots and is caught again.
  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  clickOn(*f.continueLabel);
  vars.kills = 250;
  walkingAt(*f.lanes[3].firstBunny.image, 32);
  backend.answerInput("Bob");
  tick(*f.gameTimer);
  ASSERT_EQ(backend.messages.size(), 2u);
  EXPECT_EQ(f.resultHeadline->Caption(), "Not Bad..");
  EXPECT_TRUE(f.resultHeadline->Visible());
  EXPECT_EQ(f.lanes[3].firstBunny.image->Left(), 32);
  EXPECT_EQ(vars.lives, 3);
  EXPECT_EQ(vars.kills, 250);
  EXPECT_FALSE(f.startLabel->Visible());

  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  carrots::CreateScoreFile();
  clickOn(*f.playSymbol);
  backend.answerInput("Bob");
  tick(*f.gameTimer);
  EXPECT_EQ(records(), std::vector<std::string>{record("Bob", 4, 250)});
  EXPECT_EQ(vars.lives, 2);
  EXPECT_EQ(f.lanes[3].firstBunny.image->Left(), 1046);
  EXPECT_FALSE(f.resultHeadline->Visible());
}

}  // namespace
