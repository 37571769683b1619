// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FormDefinition.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/Lane.h"

namespace carrots {
namespace {

using ui::Charset;
using ui::Color;
using ui::Font;

constexpr Color kOrange = Color::rgb(238, 90, 2);
constexpr const char* kComic = "Comic Sans MS";

const Font kMenu{kComic, 48, kOrange, Charset::Default, false};
const Font kContinue{kComic, 48, kOrange, Charset::Ansi, false};
const Font kColumnHeading{kComic, 21, kOrange, Charset::Default, false};
const Font kKillsCounter{kComic, 96, kOrange, Charset::Default, false};
const Font kResultHeadline{kComic, 96, kOrange, Charset::Ansi, false};
const Font kBoardButtons{kComic, 27, kOrange, Charset::Default, false};
const Font kLevelDone{kComic, 67, kOrange, Charset::Default, false};
const Font kResultLine{kComic, 64, kOrange, Charset::Ansi, false};
const Font kPauseSymbol{"SPSS Marker Set", 64, Color::windowText(), Charset::Symbol, false};
const Font kPlaySymbol{"Wingdings 3", 64, Color::windowText(), Charset::Symbol, true};
const Font kSymbolCaption{kComic, 16, Color::windowText(), Charset::Ansi, false};

constexpr auto I = ElementKind::Image;
constexpr auto L = ElementKind::Label;
constexpr auto T = ElementKind::Timer;
constexpr auto M = ElementKind::Memo;
constexpr auto C = ElementKind::CheckBox;

constexpr const char* kBackground = "background.jpg";
constexpr const char* kBunny = "bunny.bmp";
constexpr const char* kShot = "shot.bmp";
constexpr const char* kCannon = "cannon.bmp";

// An image's picture is drawn whole, or with its key colour left out so that the background
// shows around the figure.
constexpr bool kOpaque = false;
constexpr bool kSeeThrough = true;

// One row per element in definition order: kind, name, rectangle, visible at start, picture or
// caption, transparent picture, font, handler. The compiler counts the rows.
// clang-format off
constexpr auto kElements = std::to_array<ElementDefinition>({
    {I, "background", {0, -8, 1208, 748}, true, kBackground, kOpaque, nullptr, ""},
    {I, "lane1FirstBunny", {1064, 0, 161, 145}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "lane2FirstBunny", {1064, 144, 161, 145}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "lane3FirstBunny", {1064, 288, 161, 145}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "lane4FirstBunny", {1064, 432, 161, 137}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "titleCarrot", {-8, 0, 377, 737}, true, "title-carrot.bmp", kSeeThrough, nullptr, ""},
    {I, "lane1Shot", {200, 64, 105, 41}, false, kShot, kSeeThrough, nullptr, ""},
    {I, "lane2Shot", {200, 208, 105, 41}, false, kShot, kSeeThrough, nullptr, ""},
    {I, "lane3Shot", {200, 352, 105, 41}, false, kShot, kSeeThrough, nullptr, ""},
    {I, "lane4Shot", {200, 496, 105, 41}, false, kShot, kSeeThrough, nullptr, ""},
    {I, "lane1Cannon", {88, 56, 169, 129}, false, kCannon, kSeeThrough, nullptr, "cannonClicked"},
    {I, "lane2Cannon", {88, 200, 169, 129}, false, kCannon, kSeeThrough, nullptr, "cannonClicked"},
    {I, "lane3Cannon", {80, 344, 177, 129}, false, kCannon, kSeeThrough, nullptr, "cannonClicked"},
    {I, "lane4Cannon", {80, 488, 177, 129}, false, kCannon, kSeeThrough, nullptr, "cannonClicked"},
    {I, "defender", {0, 320, 121, 161}, false, "defender.bmp", kSeeThrough, nullptr, ""},
    {T, "lane1ShotTimer", {}, false, "", false, nullptr, "shotTimerTicked"},
    {T, "lane2ShotTimer", {}, false, "", false, nullptr, "shotTimerTicked"},
    {T, "lane1FirstBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane2FirstBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane3ShotTimer", {}, false, "", false, nullptr, "shotTimerTicked"},
    {T, "lane4ShotTimer", {}, false, "", false, nullptr, "shotTimerTicked"},
    {T, "lane1SecondBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane2SecondBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane3FirstBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane3SecondBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane4SecondBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {T, "lane4FirstBunnyTimer", {}, false, "", false, nullptr, "bunnyTimerTicked"},
    {I, "lane1SecondBunny", {1064, 0, 169, 145}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "lane3SecondBunny", {1064, 288, 169, 145}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "lane2SecondBunny", {1064, 144, 169, 145}, false, kBunny, kSeeThrough, nullptr, ""},
    {I, "lane4SecondBunny", {1064, 432, 169, 137}, false, kBunny, kSeeThrough, nullptr, ""},
    {T, "gameTimer", {}, false, "", false, nullptr, "gameTimerTicked"},
    {L, "highscoresLabel", {432, 224, 327, 67}, true, "HIGHSCORES", false, &kMenu, "highscoresClicked"},
    {L, "boardHeading", {432, 208, 193, 29}, false, "Name    Time      Kill", false, &kColumnHeading, ""},
    {L, "killsCounter", {784, 592, 275, 135}, false, "...........", false, &kKillsCounter, ""},
    {L, "startLabel", {504, 112, 165, 67}, true, "START", false, &kMenu, "startClicked"},
    {L, "exitLabel", {512, 344, 124, 67}, true, "EXIT", false, &kMenu, "exitClicked"},
    {L, "backLabel", {488, 512, 70, 38}, false, "BACK", false, &kBoardButtons, "backClicked"},
    {L, "levelDoneCheer", {464, 0, 169, 95}, false, "Yeah!", false, &kLevelDone, ""},
    {L, "levelDoneText", {264, 96, 681, 95}, false, " The Carrots are safe", false, &kLevelDone, ""},
    {I, "splash", {784, 288, 129, 153}, false, "splash.bmp", kSeeThrough, nullptr, ""},
    {L, "resultHeadline", {376, 48, 518, 135}, false, "YOU LOSE!", false, &kResultHeadline, ""},
    {L, "resultLine", {384, 520, 417, 90}, false, "TRY AGAIN...", false, &kResultLine, ""},
    {L, "clearScoresLabel", {448, 448, 153, 38}, false, "clear scores", false, &kBoardButtons, "clearScoresClicked"},
    {L, "goLabel", {432, 400, 46, 38}, false, "GO!", false, &kBoardButtons, "goClicked"},
    {L, "pauseSymbol", {16, 616, 64, 65}, false, "''", false, &kPauseSymbol, "pauseClicked"},
    {L, "pauseCaption", {24, 688, 53, 23}, false, "PAUSE", false, &kSymbolCaption, ""},
    {L, "playSymbol", {104, 616, 57, 73}, false, "w", false, &kPlaySymbol, "playClicked"},
    {L, "playCaption", {104, 688, 40, 23}, false, "PLAY", false, &kSymbolCaption, ""},
    {L, "continueLabel", {504, 440, 84, 67}, false, ".......", false, &kContinue, "continueClicked"},
    {L, "livesCounter", {376, 632, 224, 90}, false, "..............", false, &kResultLine, ""},
    {M, "boardText", {432, 240, 193, 201}, false, "", false, nullptr, ""},
    {C, "yesTickBox", {352, 288, 201, 49}, false, "YES, I want to delete my scores", false, nullptr, ""},
    {C, "noTickBox", {352, 344, 201, 49}, false, "NO, I don't want to delete my scores", false, nullptr, ""},
});
// clang-format on

// The main menu's 6 elements, the play field's 13, the score board's 7 and 7 for each lane
// of kLaneTraits (a cannon, a shot, two bunnies and a timer for each of the three): a row
// lost or doubled, or a lane without its rows, shows here.
static_assert(kElements.size() == 6 + 13 + 7 + kLaneCount * 7);
// A row cut short would leave the names it lacks empty: the window would be built from null
// texts. Every row names its element, what it shows and its handler ("" for none), and
// every label its font.
static_assert(std::ranges::all_of(kElements, [](const ElementDefinition& e) {
  return e.name != nullptr && e.shows != nullptr && e.handler != nullptr &&
         (e.kind != ElementKind::Label || e.font != nullptr);
}));
// Only a picture can let through what lies below it.
static_assert(std::ranges::all_of(kElements, [](const ElementDefinition& e) {
  return e.kind == ElementKind::Image || !e.transparent;
}));

// A shot's Top is given twice: in its row here, and as its lane's shotTop, which the play sets
// again when the window is created. The two must agree for every lane.
constexpr bool shotTopsAgreeWithLanes() {
  std::size_t shotsFound = 0;
  for (const ElementDefinition& e : kElements) {
    const std::string_view name = e.name;
    if (name.size() != 9 || !name.starts_with("lane") || !name.ends_with("Shot")) continue;
    const auto lane = static_cast<std::size_t>(name[4] - '1');
    if (lane >= kLaneCount || e.bounds.top != kLaneTraits[lane].shotTop) return false;
    ++shotsFound;
  }
  return shotsFound == kLaneCount;
}
static_assert(shotTopsAgreeWithLanes());

}  // namespace

const ui::WindowProperties& windowProperties() {
  static const ui::WindowProperties properties{
      "Form1",
      {53, 139, 1209, 763},
      Color::buttonFace(),
      Font{"MS Sans Serif", 11, Color::windowText(), Charset::Default, false},
      "carrots.ico",
  };
  return properties;
}

std::span<const ElementDefinition> elementDefinitions() {
  return kElements;
}

}  // namespace carrots
