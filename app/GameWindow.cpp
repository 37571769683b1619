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

using HandlerMethod = void (GameWindow::*)();

// The handlers without an argument, the window's and the play's, by the names the window's
// definition uses for them. The lanes' handlers (cannonClicked, shotTimerTicked, bunnyTimerTicked)
// take their lane or bunny and are bound in bindHandlers.
constexpr auto kHandlers = std::to_array<std::pair<std::string_view, HandlerMethod>>({
    {"highscoresClicked", &GameWindow::highscoresClicked},
    {"gameTimerTicked", &GameWindow::gameTimerTicked},
    {"backClicked", &GameWindow::backClicked},
    {"startClicked", &GameWindow::startClicked},
    {"exitClicked", &GameWindow::exitClicked},
    {"clearScoresClicked", &GameWindow::clearScoresClicked},
    {"goClicked", &GameWindow::goClicked},
    {"pauseClicked", &GameWindow::pauseClicked},
    {"playClicked", &GameWindow::playClicked},
    {"continueClicked", &GameWindow::continueClicked},
});

}  // namespace

// PlayHost stands before Play in the list of bases, so the host part of this object is already
// built when Play receives the reference to it. Keep that order in the class.
GameWindow::GameWindow(ui::Application& application)
    : Form(application, windowProperties()), Play(static_cast<PlayHost&>(*this)) {
  for (const ElementDefinition& e : elementDefinitions()) {
    // There is no default case: an element of a new kind would not be created here until it gets a
    // case of its own.
    switch (e.kind) {
      case ElementKind::Image:
        add<TImage>(e.name, e.bounds, e.visible, e.shows, e.transparent);
        break;
      case ElementKind::Label:
        // The font can be dereferenced because a static_assert in FormDefinition.cpp refuses a
        // label row without one.
        add<TLabel>(e.name, e.bounds, e.visible, e.shows, *e.font);
        break;
      case ElementKind::Memo:
        add<TMemo>(e.name, e.bounds, e.visible);
        break;
      case ElementKind::CheckBox:
        add<TCheckBox>(e.name, e.bounds, e.visible, e.shows);
        break;
      case ElementKind::Timer:
        // A timer's rectangle and visible flag are not used, and every timer is created with the
        // same interval.
        add<TTimer>(e.name, kTimerIntervalMs);
        break;
    }
  }
  // The order matters. bindHandlers asks each lane's cannon and timers for their names, so
  // bindMembers must have pointed them at their elements first. setUp follows when members, lane
  // traits and handlers are all in place.
  bindMembers();
  bindHandlers();
  setUp();
}

void GameWindow::bindHandlers() {
  // The handler for the element of that name, which the definition says it names.
  auto handlerFor = [this](std::string_view handler, const std::string& element) {
    // Handlers without an argument are found by name alone. The method pointer is copied into the
    // closure, which calls it on this window.
    for (const auto& entry : kHandlers)
      if (entry.first == handler)
        return std::function<void()>([this, method = entry.second] { (this->*method)(); });
    // The four lanes share handler names, so the element's name decides which lane is meant:
    // "cannonClicked" for "lane3Cannon" matches at the third lane and yields a call of
    // cannonClicked with lanes[2]. The closures refer to the lane itself, so the elements of lanes
    // must stay where they are while the handlers are in use.
    for (Lane& lane : lanes) {
      if (handler == "cannonClicked" && lane.cannon->name() == element)
        return std::function<void()>([this, &lane] { cannonClicked(lane); });
      if (handler == "shotTimerTicked" && lane.shotTimer->name() == element)
        return std::function<void()>([this, &lane] { shotTimerTicked(lane); });
      // The bunny is captured as a copied pointer, because the loop variable is gone by the time
      // the timer ticks.
      for (Bunny* bunny : {&lane.firstBunny, &lane.secondBunny})
        if (handler == "bunnyTimerTicked" && bunny->timer->name() == element)
          return std::function<void()>([this, bunny] { bunnyTimerTicked(*bunny); });
    }
    // Also reached when a lane handler is named by an element that belongs to no lane. The
    // exception leaves the constructor, so a misspelt name stops the window from being built
    // instead of leaving an element that does nothing.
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
  // Keys and the loss of focus belong to the window and not to an element, so no row of the
  // definition names them and they are bound here.
  setOnKeyPress([this](ui::Key key) { keyPressed(key); });
  setOnDeactivate([this] { playerSwitchedAway(); });
}

void GameWindow::bindMembers() {
  // The element type comes from the member's own declaration: for the TMemo pointer boardText this
  // calls find<TMemo>("boardText"). Dereferencing a pointer gives a reference type, hence the
  // remove_reference_t.
  auto bind = [this](auto*& member, const std::string& name) {
    member = &find<std::remove_reference_t<decltype(*member)>>(name);
  };
  bind(background, "background");
  bind(titleCarrot, "titleCarrot");
  bind(startLabel, "startLabel");
  bind(highscoresLabel, "highscoresLabel");
  bind(exitLabel, "exitLabel");
  bind(continueLabel, "continueLabel");

  bind(defender, "defender");
  bind(splash, "splash");
  bind(killsCounter, "killsCounter");
  bind(livesCounter, "livesCounter");
  bind(pauseSymbol, "pauseSymbol");
  bind(pauseCaption, "pauseCaption");
  bind(playSymbol, "playSymbol");
  bind(playCaption, "playCaption");
  bind(gameTimer, "gameTimer");
  bind(levelDoneCheer, "levelDoneCheer");
  bind(levelDoneText, "levelDoneText");
  bind(resultHeadline, "resultHeadline");
  bind(resultLine, "resultLine");

  // Lanes count from 0 here and from 1 in the element names: i = 2 gives the prefix "lane3" and so
  // "lane3Shot" and "lane3FirstBunnyTimer". Renaming a lane's element in the definition means
  // changing the suffix here too.
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    Lane& lane = lanes[i];
    const std::string prefix = "lane" + std::to_string(i + 1);
    bind(lane.cannon, prefix + "Cannon");
    bind(lane.shot, prefix + "Shot");
    bind(lane.shotTimer, prefix + "ShotTimer");
    bind(lane.firstBunny.image, prefix + "FirstBunny");
    bind(lane.firstBunny.timer, prefix + "FirstBunnyTimer");
    bind(lane.secondBunny.image, prefix + "SecondBunny");
    bind(lane.secondBunny.timer, prefix + "SecondBunnyTimer");
    // Row i of the traits belongs to the elements named with i + 1, the same pairing that
    // shotTopsAgreeWithLanes checks at compile time.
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
