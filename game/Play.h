// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "game/GameVariables.h"
#include "game/Lane.h"
#include "game/PlayHost.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace carrots {

using ui::TImage;
using ui::TLabel;
using ui::TTimer;

// The play: the rules of a game on the elements it plays with. It draws nothing itself; the
// window that owns it and the elements hands them over before the first event, routes the
// play's events to the handlers below, and answers what the play asks of it through
// PlayHost. The window reads the elements and the variables; only the play changes the
// variables.
class Play {
 public:
  explicit Play(PlayHost& host) : host_(host) {}
  ~Play() = default;
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  // The play field: the defender, a kill's splash, the counters, pause and play with their
  // captions, the game tick, and the texts of a completed level and of a lost life.
  TImage* defender = nullptr;
  TImage* splash = nullptr;
  TLabel* killsCounter = nullptr;
  TLabel* livesCounter = nullptr;
  TLabel* pauseSymbol = nullptr;
  TLabel* pauseCaption = nullptr;
  TLabel* playSymbol = nullptr;
  TLabel* playCaption = nullptr;
  TTimer* gameTimer = nullptr;
  TLabel* levelDoneCheer = nullptr;  // "Yeah!"
  TLabel* levelDoneText = nullptr;   // " The Carrots are safe"
  TLabel* resultHeadline = nullptr;
  TLabel* resultLine = nullptr;

  // Lanes 1 to 4, top to bottom: cannon, shot and two bunnies each.
  std::array<Lane, kLaneCount> lanes;

  // The main menu as a game's end leaves it: the title carrot, START (then REPLAY),
  // HIGHSCORES, EXIT and the label that continues with the next level.
  TImage* titleCarrot = nullptr;
  TLabel* startLabel = nullptr;
  TLabel* highscoresLabel = nullptr;
  TLabel* exitLabel = nullptr;
  TLabel* continueLabel = nullptr;

  GameVariables vars;

  // The start values, once the elements are handed over (game/GameTick.cpp).
  void setUp();
  // The main menu (game/MainMenu.cpp): START begins a game, the continue label the next
  // level; the score board is built from the table HIGHSCORES reads from the score file.
  void startClicked();
  void continueClicked();
  const ScoreTable& readScoreTable();
  // The game tick (game/GameTick.cpp).
  void gameTimerTicked();
  // Bunnies (game/Bunnies.cpp).
  void bunnyTimerTicked(Bunny& bunny);
  // Cannons and shots (game/Shots.cpp).
  void cannonClicked(Lane& lane);
  void shotTimerTicked(Lane& lane);
  // Pause and resume (game/Pause.cpp). The game runs while the game tick is on and no
  // modal box is open; it pauses when the player switches to another window.
  void pauseClicked();
  void playClicked();
  bool gameRuns();
  void playerSwitchedAway();

  // The eight bunnies lane by lane, first bunny before second.
  std::array<Bunny*, kBunnyCount> bunniesLaneByLane();
  // The eight bunnies, the four first ones (lanes 1 to 4) before the four second ones.
  std::array<Bunny*, kBunnyCount> firstBunniesThenSecond();

  PlayHost& host() { return host_; }

 private:
  PlayHost& host_;
};

}  // namespace carrots
