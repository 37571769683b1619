// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "game/GameVariables.h"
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

// The game window. Built from its stored definition; every element is a member bound by
// name, and every event has a handler named after its element and event. A handler's body
// lives with its subject: the menu in app/, play in game/, the score board in scores/.
class TForm1 : public ui::Form {
 public:
  // Builds the window from its definition, binds members and handlers, then runs FormCreate.
  explicit TForm1(ui::Application& application);

  TImage* Image1 = nullptr;
  TImage *gegner1 = nullptr, *gegner2 = nullptr, *gegner3 = nullptr, *gegner4 = nullptr;
  TImage* Image6 = nullptr;
  TImage *munition1 = nullptr, *munition2 = nullptr, *munition3 = nullptr, *munition4 = nullptr;
  TImage *button1 = nullptr, *button2 = nullptr, *button3 = nullptr, *button4 = nullptr;
  TImage* fighter = nullptr;
  TTimer *Timershoot1 = nullptr, *Timershoot2 = nullptr;
  TTimer *Timergegner1 = nullptr, *Timergegner2 = nullptr;
  TTimer *Timershoot3 = nullptr, *Timershoot4 = nullptr;
  TTimer *Timergegner11 = nullptr, *Timergegner21 = nullptr, *Timergegner3 = nullptr;
  TTimer *Timergegner31 = nullptr, *Timergegner41 = nullptr, *Timergegner4 = nullptr;
  TImage *gegner11 = nullptr, *gegner31 = nullptr, *gegner21 = nullptr, *gegner41 = nullptr;
  TTimer* formtimer = nullptr;
  TMemo* Memo1 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  TImage* bloed = nullptr;
  TLabel *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
  TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
  TLabel *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
  TLabel *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr;

  // Window created (game/GameTick.cpp).
  void FormCreate();
  // Score board (scores/ScoreBoard.cpp).
  void Label1Click();
  void Label6Click();
  void Label11Click();
  void Label12Click();
  // Cannons and shots (game/Shots.cpp).
  void button1Click();
  void button2Click();
  void button3Click();
  void button4Click();
  void Timershoot1Timer();
  void Timershoot2Timer();
  void Timershoot3Timer();
  void Timershoot4Timer();
  // Bunnies (game/Bunnies.cpp).
  void Timergegner1Timer();
  void Timergegner2Timer();
  void Timergegner3Timer();
  void Timergegner4Timer();
  void Timergegner11Timer();
  void Timergegner21Timer();
  void Timergegner31Timer();
  void Timergegner41Timer();
  // The game tick (game/GameTick.cpp).
  void formtimerTimer();
  // Main menu (app/MenuScreens.cpp).
  void Label4Click();
  void Label5Click();
  void Label17Click();
  // Pause and resume (game/Pause.cpp).
  void Label13Click();
  void Label15Click();

  GameVariables vars;

  // The eight bunnies lane by lane, first bunny before second: gegner1, gegner11, gegner2 ...
  std::array<TImage*, 8> bunniesLaneByLane() const;
  // Their movement timers, first bunnies before second ones: Timergegner1 ... Timergegner4,
  // then Timergegner11 ... Timergegner41.
  std::array<TTimer*, 8> bunnyTimers() const;

 private:
  void bindMembers();
  void bindHandlers();
};

}  // namespace carrots
