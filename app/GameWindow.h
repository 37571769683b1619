// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "game/GameVariables.h"
#include "game/Lane.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Timer.h"

namespace carrots {

using ui::TCheckBox;
using ui::TImage;
using ui::TLabel;
using ui::TMemo;
using ui::TTimer;

// The game window. Built from its stored definition (app/FormDefinition.cpp), whose element
// names the members below are bound by; every event has a handler named for the event. A
// handler's body lives with its subject: the screens (menu, score board, keys) in app/, play
// in game/; the score file itself is scores/.
class GameWindow : public ui::Form {
 public:
  // Builds the window from its definition, binds members and handlers, then runs
  // windowCreated.
  explicit GameWindow(ui::Application& application);

  // Main menu: the title carrot over the background, and START (or REPLAY), HIGHSCORES,
  // EXIT and the label that continues with the next level.
  TImage* background = nullptr;
  TImage* titleCarrot = nullptr;
  TLabel* startLabel = nullptr;
  TLabel* highscoresLabel = nullptr;
  TLabel* exitLabel = nullptr;
  TLabel* continueLabel = nullptr;

  // Play field: the defender, a kill's splash, the counters, pause and play with their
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

  // Score board: the column heading over the board's text, BACK, clear scores, and the
  // confirmation's two tick boxes with GO!.
  TLabel* boardHeading = nullptr;
  TMemo* boardText = nullptr;
  TLabel* backLabel = nullptr;
  TLabel* clearScoresLabel = nullptr;
  TCheckBox* yesTickBox = nullptr;
  TCheckBox* noTickBox = nullptr;
  TLabel* goLabel = nullptr;

  // Window created (game/GameTick.cpp).
  void windowCreated();
  // Main menu (app/MenuScreens.cpp).
  void startClicked();
  void continueClicked();
  void exitClicked();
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
  // The keyboard (app/KeyControls.cpp): each key stands for a click on an element.
  void keyPressed(ui::Key key);
  // Score board (app/ScoreBoardScreen.cpp).
  void highscoresClicked();
  void backClicked();
  void clearScoresClicked();
  void goClicked();

  GameVariables vars;

  // The eight bunnies lane by lane, first bunny before second.
  std::array<Bunny*, kBunnyCount> bunniesLaneByLane();
  // The eight bunnies, the four first ones (lanes 1 to 4) before the four second ones.
  std::array<Bunny*, kBunnyCount> firstBunniesThenSecond();

 private:
  void bindMembers();
  void bindHandlers();
};

}  // namespace carrots
