// Level completion, life loss and game over.
#include "game/LevelEnd.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/Unit1.h"
#include "game/Int32.h"
#include "scores/ScoreFile.h"

namespace carrots {
namespace {

constexpr int kCarrotsLeft = 32;        // px; a bunny at or left of this has reached the carrots
constexpr int kBunnyStartLeft = 1046;   // px, where the end of a game puts every bunny
constexpr std::size_t kNameLength = 5;  // characters kept of the answer to the name prompt
// A continuation after a life loss goes back to the mark of the last completed level, so its
// first tick completes that level again.
constexpr std::int32_t kLevel1Mark = 100;  // kills
constexpr std::int32_t kLevel2Mark = 200;  // kills
constexpr std::int32_t kFullLives = 3;

std::array<TTimer*, 8> bunnyTimers(TForm1& f) {
  return {f.Timergegner1,  f.Timergegner2,  f.Timergegner3,  f.Timergegner4,
          f.Timergegner11, f.Timergegner21, f.Timergegner31, f.Timergegner41};
}

std::array<TImage*, 8> bunniesLaneByLane(TForm1& f) {
  return {f.gegner1, f.gegner11, f.gegner2, f.gegner21,
          f.gegner3, f.gegner31, f.gegner4, f.gegner41};
}

// The modal name prompt. Cancel or closing it gives back the preset.
void askPlayerName(TForm1& f, const std::string& preset) {
  const std::string answer =
      f.application().InputBox("Highscore", "Naam invoeren (5 characters)", preset);
  f.vars.playername = answer.substr(0, kNameLength);
}

// The headline and line that a life loss shows for this many kills; none for 200 or fewer
// and for exactly 300, 500 and 800, which leave the last texts standing.
std::optional<std::pair<std::string, std::string>> resultTexts(std::int32_t kills) {
  const std::string n = std::to_string(kills);
  if (kills > 200 && kills < 300) return {{"Not Bad..", "You killed " + n + " bunnies!"}};
  if (kills > 300 && kills < 500)
    return {{"Great! Your are a real killer, man!", "You killed " + n + " bunnies!!"}};
  if (kills > 500 && kills < 800)
    return {{"Amazing! Bugs will run away smelling you!", "You killed " + n + " bunnies!!"}};
  if (kills > 800)
    return {{"Unbelievable.. " + n + " bunnies..", "you really played this game that long..?"}};
  return std::nullopt;
}

// The main menu after a game or a level: what both endings show and hide alike.
void showMainMenu(TForm1& f) {
  f.Label4->setCaption("REPLAY");
  f.Label4->Show();
  f.Label5->Show();
  f.Label1->Show();
}

void hidePlayControls(TForm1& f) {
  for (TLabel* label : {f.Label13, f.Label14, f.Label15, f.Label16}) label->Hide();
  for (TImage* element : {f.fighter, f.button1, f.button2, f.button3, f.button4}) element->Hide();
  f.Image6->Show();
}

}  // namespace

void CompleteLevel(TForm1& f, const std::string& continueCaption) {
  f.formtimer->setEnabled(false);
  for (TTimer* timer : bunnyTimers(f)) timer->setEnabled(false);
  f.Label7->Show();
  f.Label8->Show();
  for (TImage* bunny : bunniesLaneByLane(f)) bunny->Hide();

  // Shots keep flying while the prompt is open, so kills is read again after it.
  askPlayerName(f, "Dadir Irazez");
  AppendScoreRecord(f.vars.playername, f.vars.ticks, f.vars.kills);

  showMainMenu(f);
  f.Label17->setCaption(continueCaption);
  f.Label17->Show();
  f.Label3->Hide();
  f.Label7->Hide();
  f.Label8->Hide();
  hidePlayControls(f);
  f.vars.kills = wrappingAdd(f.vars.kills, 1);
}

void CarrotsReached(TForm1& f, ui::TImage& bunny) {
  if (bunny.Left() > kCarrotsLeft) return;

  for (TTimer* timer : bunnyTimers(f)) timer->setEnabled(false);
  f.formtimer->setEnabled(false);
  f.Label9->Show();
  f.Label10->Show();
  if (const auto texts = resultTexts(f.vars.kills)) {
    f.Label9->setCaption(texts->first);
    f.Label10->setCaption(texts->second);
  }

  askPlayerName(f, "Anonymous");
  AppendScoreRecord(f.vars.playername, f.vars.ticks, f.vars.kills);

  f.Label9->Hide();
  f.Label10->Hide();
  for (TImage* b : bunniesLaneByLane(f)) {
    b->Hide();
    b->setLeft(kBunnyStartLeft);
  }
  showMainMenu(f);
  for (TLabel* label : {f.Label7, f.Label8, f.Label3}) label->Hide();
  f.Label18->Hide();
  hidePlayControls(f);

  f.vars.lives = wrappingSub(f.vars.lives, 1);
  const std::string& offered = f.Label17->Caption();
  if (f.vars.lives > 0 && offered == "level 2") {
    f.Label17->Show();
    f.vars.kills = kLevel1Mark;
  } else if (f.vars.lives > 0 && offered == "Level 3") {
    f.Label17->Show();
    f.vars.kills = kLevel2Mark;
  } else if (f.vars.lives <= 0) {
    f.vars.kills = 0;
    f.vars.lives = kFullLives;
    f.Label17->Hide();
  }
}

}  // namespace carrots
