// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameWindow.h"

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/FormDefinition.h"
#include "game/RuleNumbers.h"

namespace carrots {
namespace {

// Builds the game's window from the table of element definitions and connects it to the play. The
// constructor creates one element per row, then bindMembers looks the elements up by name and
// fills the pointers of the window, the play and its lanes. Next bindHandlers turns each row's
// handler name into a call on the window or on the play. It compares names through the lanes'
// pointers, so it must run after bindMembers. The play's start values are set last, when elements
// and handlers are in place.
template <typename Owner>
using Handlers = std::array<std::pair<std::string_view, void (Owner::*)()>, 5>;

// The handlers without an argument, the window's and the play's, by the names the window's
// definition uses for them. The lanes' handlers (cannonClicked, shotTimerTicked, bunnyTimerTicked)
// take their lane or bunny and are bound in bindHandlers.
constexpr Handlers<GameWindow> kWindowHandlers = {{
    {"highscoresClicked", &GameWindow::highscoresClicked},
    {"backClicked", &GameWindow::backClicked},
    {"exitClicked", &GameWindow::exitClicked},
    {"clearScoresClicked", &GameWindow::clearScoresClicked},
    {"goClicked", &GameWindow::goClicked},
}};
// Kept apart from the window's table because these methods are called on play_. Both tables hold
// exactly five entries: a sixth needs a larger size in Handlers.
constexpr Handlers<Play> kPlayHandlers = {{
    {"gameTimerTicked", &Play::gameTimerTicked},
    {"startClicked", &Play::startClicked},
    {"pauseClicked", &Play::pauseClicked},
    {"playClicked", &Play::playClicked},
    {"continueClicked", &Play::continueClicked},
}};

}  // namespace

GameWindow::GameWindow(ui::Application& application) : Form(application, windowProperties()) {
  for (const ElementDefinition& e : elementDefinitions()) {
    switch (e.kind) {
      case ElementKind::Image:
        add<TImage>(e.name, e.bounds, e.visible, e.shows, e.transparent);
        break;
      case ElementKind::Label:
        // A label's font pointer may be followed here because a static_assert beside the
        // definitions demands one in every label row.
        add<TLabel>(e.name, e.bounds, e.visible, e.shows, *e.font);
        break;
      case ElementKind::Memo:
        add<TMemo>(e.name, e.bounds, e.visible);
        break;
      case ElementKind::CheckBox:
        add<TCheckBox>(e.name, e.bounds, e.visible, e.shows);
        break;
      case ElementKind::Timer:
        // Timer rows carry no rectangle or interval of their own, so all timers are created with
        // the same one.
        add<TTimer>(e.name, kTimerIntervalMs);
        break;
    }
  }
  bindMembers();
  bindHandlers();
  play_.setUp();
}

void GameWindow::bindHandlers() {
  // The handler for the element of that name, which the definition says it names.
  auto handlerFor = [this](std::string_view handler, const std::string& element) {
    // The name is resolved once, here; the stored call keeps the method pointer and searches
    // nothing when the event comes.
    for (const auto& entry : kWindowHandlers)
      if (entry.first == handler)
        return std::function<void()>([this, method = entry.second] { (this->*method)(); });
    for (const auto& entry : kPlayHandlers)
      if (entry.first == handler)
        return std::function<void()>([this, method = entry.second] { (play_.*method)(); });
    // Several elements share each of these handler names, so the element's name picks the lane:
    // "shotTimerTicked" on "lane3ShotTimer" binds to lanes[2]. The calls refer to the Lane objects
    // themselves, which must stay in place while handlers can run.
    for (Lane& lane : play_.lanes) {
      if (handler == "cannonClicked" && lane.cannon->name() == element)
        return std::function<void()>([this, &lane] { play_.cannonClicked(lane); });
      if (handler == "shotTimerTicked" && lane.shotTimer->name() == element)
        return std::function<void()>([this, &lane] { play_.shotTimerTicked(lane); });
      // The pointer is captured by value, since the loop variable is gone when the timer ticks.
      for (Bunny* bunny : {&lane.firstBunny, &lane.secondBunny})
        if (handler == "bunnyTimerTicked" && bunny->timer->name() == element)
          return std::function<void()>([this, bunny] { play_.bunnyTimerTicked(*bunny); });
    }
    // Also reached when a lane handler is named by an element that belongs to no lane. The
    // exception leaves the constructor, so no window comes up with a dead element.
    throw std::logic_error("the window names an unknown handler " + std::string(handler));
  };
  for (const ElementDefinition& e : elementDefinitions()) {
    if (std::string_view(e.handler).empty()) continue;
    auto call = handlerFor(e.handler, e.name);
    if (e.kind == ElementKind::Timer)
      find<TTimer>(e.name).setOnTimer(std::move(call));
    else
      find<ui::Control>(e.name).setOnClick(std::move(call));
  }
  // Keys and the loss of focus belong to the whole window, so no definition row names them.
  setOnKeyPress([this](ui::Key key) { keyPressed(key); });
  setOnDeactivate([this] { play_.playerSwitchedAway(); });
}

void GameWindow::bindMembers() {
  // The element type is taken from the pointer's declaration: a TLabel* asks find for a TLabel. An
  // element that changes its kind in the definition needs its member changed too.
  auto bind = [this](auto*& member, const std::string& name) {
    member = &find<std::remove_reference_t<decltype(*member)>>(name);
  };
  bind(background, "background");
  bind(play_.titleCarrot, "titleCarrot");
  bind(play_.startLabel, "startLabel");
  bind(play_.highscoresLabel, "highscoresLabel");
  bind(play_.exitLabel, "exitLabel");
  bind(play_.continueLabel, "continueLabel");

  bind(play_.defender, "defender");
  bind(play_.splash, "splash");
  bind(play_.killsCounter, "killsCounter");
  bind(play_.livesCounter, "livesCounter");
  bind(play_.pauseSymbol, "pauseSymbol");
  bind(play_.pauseCaption, "pauseCaption");
  bind(play_.playSymbol, "playSymbol");
  bind(play_.playCaption, "playCaption");
  bind(play_.gameTimer, "gameTimer");
  bind(play_.levelDoneCheer, "levelDoneCheer");
  bind(play_.levelDoneText, "levelDoneText");
  bind(play_.resultHeadline, "resultHeadline");
  bind(play_.resultLine, "resultLine");

  for (std::size_t i = 0; i < play_.lanes.size(); ++i) {
    Lane& lane = play_.lanes[i];
    // Names count lanes from 1 and the array from 0, so index 0 binds "lane1Cannon", "lane1Shot"
    // and so on.
    const std::string prefix = "lane" + std::to_string(i + 1);
    bind(lane.cannon, prefix + "Cannon");
    bind(lane.shot, prefix + "Shot");
    bind(lane.shotTimer, prefix + "ShotTimer");
    bind(lane.firstBunny.image, prefix + "FirstBunny");
    bind(lane.firstBunny.timer, prefix + "FirstBunnyTimer");
    bind(lane.secondBunny.image, prefix + "SecondBunny");
    bind(lane.secondBunny.timer, prefix + "SecondBunnyTimer");
    // Traits go by the same index as the names, and at() throws if there are more lanes than
    // traits.
    lane.traits = kLaneTraits.at(i);
  }

  bind(boardHeading, "boardHeading");
  bind(boardText, "boardText");
  bind(backLabel, "backLabel");
  bind(clearScoresLabel, "clearScoresLabel");
  bind(yesTickBox, "yesTickBox");
  bind(noTickBox, "noTickBox");
  bind(goLabel, "goLabel");
}

}  // namespace carrots
