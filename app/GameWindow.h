// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "game/Play.h"
#include "game/PlayHost.h"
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
// names the members below and the play's elements are bound by; every event has a handler
// named for the event. The window holds the play (game/Play.h), which has the play field,
// the lanes and the menu elements a game's end changes, with their handlers, and is its
// host: it answers what the play asks of it. Its own screens (EXIT, the score board, the
// keys) are in app/; the score file itself is scores/.
class GameWindow : public ui::Form, private PlayHost {
 public:
  // Builds the window from its definition, binds the elements and handlers, then sets the
  // play's start values.
  explicit GameWindow(ui::Application& application);

  Play& play() { return play_; }

  // The main menu's background; the play holds the menu's other elements.
  TImage* background = nullptr;

  // Score board: the column heading over the board's text, BACK, clear scores, and the
  // confirmation's two tick boxes with GO!.
  TLabel* boardHeading = nullptr;
  TMemo* boardText = nullptr;
  TLabel* backLabel = nullptr;
  TLabel* clearScoresLabel = nullptr;
  TCheckBox* yesTickBox = nullptr;
  TCheckBox* noTickBox = nullptr;
  TLabel* goLabel = nullptr;

  // Main menu (app/MenuScreens.cpp).
  void exitClicked();
  // The keyboard (app/KeyControls.cpp): each key stands for a click on an element.
  void keyPressed(ui::Key key);
  // Score board (app/ScoreBoardScreen.cpp).
  void highscoresClicked();
  void backClicked();
  void clearScoresClicked();
  void goClicked();

 private:
  Play play_{*this};

  void bindMembers();
  void bindHandlers();

  // What the play asks of the window (app/PlayHostWindow.cpp).
  std::string askName(const std::string& caption, const std::string& prompt,
                      const std::string& preset) override;
  void recordScore(const std::string& name, std::int32_t ticks, std::int32_t kills) override;
  std::uint32_t clockMs() override;
  void handlePendingEvents(std::uint32_t waitEnd) override;
  void beep() override;
  bool boxOpen() override;
  void clickPauseSymbol() override;
};

}  // namespace carrots
