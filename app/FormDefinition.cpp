// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FormDefinition.h"

#include <array>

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

constexpr const char* kBackground = "background.jpg";
constexpr const char* kBunny = "bunny.bmp";
constexpr const char* kShot = "shot.bmp";
constexpr const char* kCannon = "cannon.bmp";

const std::array kElements = {
    ElementDefinition{I, "Image1", {0, -8, 1208, 748}, true, kBackground, nullptr, ""},
    ElementDefinition{I, "gegner1", {1064, 0, 161, 145}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "gegner2", {1064, 144, 161, 145}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "gegner3", {1064, 288, 161, 145}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "gegner4", {1064, 432, 161, 137}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "Image6", {-8, 0, 377, 737}, true, "title-carrot.bmp", nullptr, ""},
    ElementDefinition{I, "munition1", {200, 64, 105, 41}, false, kShot, nullptr, ""},
    ElementDefinition{I, "munition2", {200, 208, 105, 41}, false, kShot, nullptr, ""},
    ElementDefinition{I, "munition3", {200, 352, 105, 41}, false, kShot, nullptr, ""},
    ElementDefinition{I, "munition4", {200, 496, 105, 41}, false, kShot, nullptr, ""},
    ElementDefinition{I, "button1", {88, 56, 169, 129}, false, kCannon, nullptr, "button1Click"},
    ElementDefinition{I, "button2", {88, 200, 169, 129}, false, kCannon, nullptr, "button2Click"},
    ElementDefinition{I, "button3", {80, 344, 177, 129}, false, kCannon, nullptr, "button3Click"},
    ElementDefinition{I, "button4", {80, 488, 177, 129}, false, kCannon, nullptr, "button4Click"},
    ElementDefinition{I, "fighter", {0, 320, 121, 161}, false, "defender.bmp", nullptr, ""},
    ElementDefinition{T, "Timershoot1", {}, false, "", nullptr, "Timershoot1Timer"},
    ElementDefinition{T, "Timershoot2", {}, false, "", nullptr, "Timershoot2Timer"},
    ElementDefinition{T, "Timergegner1", {}, false, "", nullptr, "Timergegner1Timer"},
    ElementDefinition{T, "Timergegner2", {}, false, "", nullptr, "Timergegner2Timer"},
    ElementDefinition{T, "Timershoot3", {}, false, "", nullptr, "Timershoot3Timer"},
    ElementDefinition{T, "Timershoot4", {}, false, "", nullptr, "Timershoot4Timer"},
    ElementDefinition{T, "Timergegner11", {}, false, "", nullptr, "Timergegner11Timer"},
    ElementDefinition{T, "Timergegner21", {}, false, "", nullptr, "Timergegner21Timer"},
    ElementDefinition{T, "Timergegner3", {}, false, "", nullptr, "Timergegner3Timer"},
    ElementDefinition{T, "Timergegner31", {}, false, "", nullptr, "Timergegner31Timer"},
    ElementDefinition{T, "Timergegner41", {}, false, "", nullptr, "Timergegner41Timer"},
    ElementDefinition{T, "Timergegner4", {}, false, "", nullptr, "Timergegner4Timer"},
    ElementDefinition{I, "gegner11", {1064, 0, 169, 145}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "gegner31", {1064, 288, 169, 145}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "gegner21", {1064, 144, 169, 145}, false, kBunny, nullptr, ""},
    ElementDefinition{I, "gegner41", {1064, 432, 169, 137}, false, kBunny, nullptr, ""},
    ElementDefinition{T, "formtimer", {}, false, "", nullptr, "formtimerTimer"},
    ElementDefinition{L, "Label1", {432, 224, 327, 67}, true, "HIGHSCORES", &kMenu, "Label1Click"},
    ElementDefinition{
        L, "Label2", {432, 208, 193, 29}, false, "Name    Time      Kill", &kColumnHeading, ""},
    ElementDefinition{L, "Label3", {784, 592, 275, 135}, false, "...........", &kKillsCounter, ""},
    ElementDefinition{L, "Label4", {504, 112, 165, 67}, true, "START", &kMenu, "Label4Click"},
    ElementDefinition{L, "Label5", {512, 344, 124, 67}, true, "EXIT", &kMenu, "Label5Click"},
    ElementDefinition{
        L, "Label6", {488, 512, 70, 38}, false, "BACK", &kBoardButtons, "Label6Click"},
    ElementDefinition{L, "Label7", {464, 0, 169, 95}, false, "Yeah!", &kLevelDone, ""},
    ElementDefinition{
        L, "Label8", {264, 96, 681, 95}, false, " The Carrots are safe", &kLevelDone, ""},
    ElementDefinition{I, "bloed", {784, 288, 129, 153}, false, "splash.bmp", nullptr, ""},
    ElementDefinition{L, "Label9", {376, 48, 518, 135}, false, "YOU LOSE!", &kResultHeadline, ""},
    ElementDefinition{L, "Label10", {384, 520, 417, 90}, false, "TRY AGAIN...", &kResultLine, ""},
    ElementDefinition{
        L, "Label11", {448, 448, 153, 38}, false, "clear scores", &kBoardButtons, "Label11Click"},
    ElementDefinition{
        L, "Label12", {432, 400, 46, 38}, false, "GO!", &kBoardButtons, "Label12Click"},
    ElementDefinition{L, "Label13", {16, 616, 64, 65}, false, "''", &kPauseSymbol, "Label13Click"},
    ElementDefinition{L, "Label14", {24, 688, 53, 23}, false, "PAUSE", &kSymbolCaption, ""},
    ElementDefinition{L, "Label15", {104, 616, 57, 73}, false, "w", &kPlaySymbol, "Label15Click"},
    ElementDefinition{L, "Label16", {104, 688, 40, 23}, false, "PLAY", &kSymbolCaption, ""},
    ElementDefinition{
        L, "Label17", {504, 440, 84, 67}, false, ".......", &kContinue, "Label17Click"},
    ElementDefinition{L, "Label18", {376, 632, 224, 90}, false, "..............", &kResultLine, ""},
    ElementDefinition{ElementKind::Memo, "Memo1", {432, 240, 193, 201}, false, "", nullptr, ""},
    ElementDefinition{ElementKind::CheckBox,
                      "CheckBox1",
                      {352, 288, 201, 49},
                      false,
                      "YES, I want to delete my scores",
                      nullptr,
                      ""},
    ElementDefinition{ElementKind::CheckBox,
                      "CheckBox2",
                      {352, 344, 201, 49},
                      false,
                      "NO, I don't want to delete my scores",
                      nullptr,
                      ""},
};

static_assert(kElements.size() == 54);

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
