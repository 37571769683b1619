// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score board: its lines and order, the screens it switches, and clearing the scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "scores/BoardOrder.h"
#include "scores/ScoreFile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempWorkingDir.h"

namespace {

using testing_support::clickOn;

// Plays the score board through clicks on the window's labels and tick boxes, against a real score
// file in a temporary directory. A case writes the file, opens the board and compares the lines,
// the visible elements, the messages and the file's bytes. Screens lead from the main menu to the
// board, from there to the confirmation, and back to the board by the GO label. Ticks and the file
// outlive a screen change, so cases that loop must restore them. The last part checks the order of
// the lines against a slow but simple procedure.
const std::string kHeadings =
    "   Name                       Time                            Kills\r\n"
    "   ---------------------------------------------------------------------------\r\n";
// A board line is the name, this separator, the time, the second separator and the kills. The
// second is one blank shorter, so mixing them up fails the comparisons.
const std::string kSeparator1 = "         -         ";  // 19 characters
const std::string kSeparator2 = "         -        ";   // 18 characters

// Keep names to five characters at most: the reader takes the first five characters of a line as
// the name and looks for the numbers after them. "Tom" is therefore read as "Tom" and two blanks.
std::string recordLine(const std::string& name, std::int32_t time, std::int32_t kills) {
  return name + std::string(25, ' ') + std::to_string(time) + std::string(31, ' ') +
         std::to_string(kills) + "\r\n";
}

const std::vector<std::string> kBoardScreen = {"background", "titleCarrot",      "boardHeading",
                                               "backLabel",  "clearScoresLabel", "boardText"};
// What stays visible when reading the file failed: the heading and the list are hidden, but the
// player can still go back or clear the scores.
const std::vector<std::string> kBoardWithoutList = {"background", "titleCarrot", "backLabel",
                                                    "clearScoresLabel"};
const std::vector<std::string> kConfirmation = {"background", "titleCarrot", "goLabel",
                                                "yesTickBox", "noTickBox"};
const std::vector<std::string> kMainMenu = {"background", "titleCarrot", "highscoresLabel",
                                            "startLabel", "exitLabel"};

// Each case gets its own fixture object and directory, so it starts without a score file unless it
// writes one.
class ScoreBoard : public testing_support::GameFixture {
 protected:
  testing_support::TempWorkingDir dir;

  std::string bytes() const { return dir.read(carrots::kScoreFileName); }
  void write(const std::string& content) const { dir.write(carrots::kScoreFileName, content); }

  // Holds every message since the log was last cleared, so comparing the whole list also shows
  // that no further message appeared.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : backend.messages) texts.push_back(m.text);
    return texts;
  }
  // The program start's screen and tick boxes, for the next case of a table.
  void backToMainMenuUnticked() {
    // Sets every control, shown or hidden, so nothing of the screen the last case ended on is left
    // over.
    for (ui::Control* c : window.controls())
      c->setVisible(std::find(kMainMenu.begin(), kMainMenu.end(), c->name()) != kMainMenu.end());
    window.boardText->clear();
    window.yesTickBox->setChecked(false);
    window.noTickBox->setChecked(false);
  }
  // Works with or without a score file. The question asked on the way is dropped from the log, so
  // that only messages from later clicks remain.
  void openConfirmation() {
    clickOn(*f.highscoresLabel);
    clickOn(*window.clearScoresLabel);
    backend.messages.clear();
  }
};

TEST_F(ScoreBoard, ListsTheMostKillsFirstAndEqualKillsInFileOrder) {
  // B and C tie at 12 kills and must keep their file order, while A with 5 moves from first to
  // third place.
  write(kHeadings + recordLine("A", 10, 5) + recordLine("B", 20, 12) + recordLine("C", 30, 12) +
        recordLine("D", 40, 3));
  clickOn(*f.highscoresLabel);
  EXPECT_EQ(window.boardText->lines(), (std::vector<std::string>{
                                           "B    " + kSeparator1 + "20" + kSeparator2 + "12",
                                           "C    " + kSeparator1 + "30" + kSeparator2 + "12",
                                           "A    " + kSeparator1 + "10" + kSeparator2 + "5",
                                           "D    " + kSeparator1 + "40" + kSeparator2 + "3",
                                       }));
  EXPECT_EQ(visibleNames(), kBoardScreen);
  EXPECT_TRUE(backend.messages.empty());
  // The table keeps the records in file order; their kills live on in the board's lines.
  ASSERT_EQ(vars.scoreTable.size(), 4u);
  // A is still the first record here although the board shows it third: sorting touches the lines,
  // not the table.
  EXPECT_EQ(vars.scoreTable[0].name, "A    ");
  EXPECT_EQ(vars.scoreTable[0].time, 10);
  EXPECT_EQ(vars.scoreTable[3].name, "D    ");
  EXPECT_EQ(vars.scoreTable[3].time, 40);
}

TEST_F(ScoreBoard, ShowsTheExampleLineAndABlankLastLinePlacedByItsZeroKills) {
  // The final empty line counts as a record with time 0 and 0 kills, which puts it between 57 and
  // -4. Its name stays empty, without the padding to five characters that "Tom" gets.
  write(kHeadings + recordLine("Tom", 1234, 57) + recordLine("Neg", 1, -4) + "\r\n");
  clickOn(*f.highscoresLabel);
  EXPECT_EQ(window.boardText->lines(), (std::vector<std::string>{
                                           "Tom  " + kSeparator1 + "1234" + kSeparator2 + "57",
                                           kSeparator1 + "0" + kSeparator2 + "0",
                                           "Neg  " + kSeparator1 + "1" + kSeparator2 + "-4",
                                       }));
}

// A new machine has no score file yet; that is an empty list, not an error.
TEST_F(ScoreBoard, AMissingFileOrOneWithoutRecordLinesShowsTheEmptyBoard) {
  // The missing file has to come first, because the later contents leave a file behind.
  const std::optional<std::string> contents[] = {std::nullopt, "", "just one line", kHeadings};
  for (const auto& content : contents) {
    if (content) write(*content);
    // A leftover record shows whether opening the board empties the table even when there is
    // nothing to read.
    vars.scoreTable = {{"old", 1, 2}};
    backend.messages.clear();
    clickOn(*f.highscoresLabel);
    EXPECT_EQ(visibleNames(), kBoardScreen) << content.value_or("(missing)");
    EXPECT_TRUE(window.boardText->lines().empty());
    EXPECT_TRUE(vars.scoreTable.empty());
    EXPECT_TRUE(backend.messages.empty());
    EXPECT_EQ(dir.exists(carrots::kScoreFileName), content.has_value());  // nothing created
    clickOn(*window.backLabel);
  }
}

TEST_F(ScoreBoard, AnUnreadableRecordShowsTheErrorAndLeavesTheListHidden) {
  // Shown beforehand so that the list of visible names also proves that opening the board hides
  // it.
  f.continueLabel->Show();
  // The first record is sound, but "12a4" in the second is no number. One bad record drops the
  // whole list, so Tom must not appear either.
  write(kHeadings + recordLine("Tom", 1234, 57) + "Bad   12a4 5\r\n");
  clickOn(*f.highscoresLabel);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "Invalid numeric input.");
  EXPECT_EQ(backend.messages[0].icon, ui::MessageIcon::Error);
  EXPECT_EQ(visibleNames(), kBoardWithoutList);
  EXPECT_TRUE(window.boardText->lines().empty());
}

TEST_F(ScoreBoard, AFolderCarryingTheFileNameShowsFileAccessDenied) {
  // Something exists under the name but cannot be opened as a file, which must give an error and
  // not the empty board of a missing file.
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  clickOn(*f.highscoresLabel);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"File access denied."});
  EXPECT_EQ(visibleNames(), kBoardWithoutList);
}

TEST_F(ScoreBoard, BackEmptiesTheListAndLeavesTheContinueLabelHidden) {
  write(kHeadings + recordLine("Tom", 1234, 57) + recordLine("Ann", 5, 80));
  f.continueLabel->setCaption("level 2");
  f.continueLabel->Show();
  clickOn(*f.highscoresLabel);
  // Copied before the back label empties the list. The second showing must equal it, neither
  // doubled nor shortened.
  const std::vector<std::string> firstShowing = window.boardText->lines();
  ASSERT_EQ(firstShowing.size(), 2u);
  clickOn(*window.backLabel);
  EXPECT_TRUE(window.boardText->lines().empty());
  EXPECT_EQ(visibleNames(), kMainMenu);
  clickOn(*f.highscoresLabel);
  EXPECT_EQ(window.boardText->lines(), firstShowing);
}

TEST_F(ScoreBoard, ClearScoresAsksFirstThenShowsTheConfirmation) {
  write(kHeadings + recordLine("Tom", 1234, 57));
  clickOn(*f.highscoresLabel);
  std::vector<std::string> visibleWhileAsking;
  // Runs while the question is up and catches the moment in between: the board is already hidden
  // and the confirmation is not yet shown.
  backend.whileNextMessage([&] { visibleWhileAsking = visibleNames(); });
  clickOn(*window.clearScoresLabel);
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{"Are you sure? You really wanna delete all highscores?"});
  EXPECT_EQ(visibleWhileAsking, (std::vector<std::string>{"background", "titleCarrot"}));
  EXPECT_EQ(visibleNames(), kConfirmation);
  // Agreeing to the question deletes nothing; only GO with YES ticked does.
  EXPECT_EQ(bytes(), kHeadings + recordLine("Tom", 1234, 57));
}

TEST_F(ScoreBoard, GoActsOnTheTickBoxesAndLeavesTheirTicks) {
  const std::string scores = kHeadings + recordLine("Tom", 1234, 57);
  struct Case {
    bool yes, no;
    std::vector<std::string> messages;
    std::vector<std::string> screen;
    std::string file;
    std::size_t boardLines;
  };
  // GO needs exactly one tick. With none or both it complains and stays on the confirmation, where
  // the hidden list still holds its 1 line. YES empties file and list, and NO returns to the board
  // with both unchanged.
  const Case cases[] = {
      {false, false, {"You have to check either box"}, kConfirmation, scores, 1},
      {true, true, {"You have to check either box"}, kConfirmation, scores, 1},
      {true, false, {"Highscores deleted"}, kBoardScreen, kHeadings, 0},
      {false, true, {}, kBoardScreen, scores, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "YES " << c.yes << ", NO " << c.no);
    // Written anew for each case, since the YES case leaves only the headings.
    write(scores);
    openConfirmation();
    if (c.yes) clickOn(*window.yesTickBox);
    if (c.no) clickOn(*window.noTickBox);
    clickOn(*window.goLabel);
    EXPECT_EQ(messageTexts(), c.messages);
    EXPECT_EQ(visibleNames(), c.screen);
    EXPECT_EQ(bytes(), c.file);
    EXPECT_EQ(window.boardText->lines().size(), c.boardLines);
    EXPECT_EQ(window.yesTickBox->Checked(), c.yes);
    EXPECT_EQ(window.noTickBox->Checked(), c.no);
    // GO leaves the ticks in place, so without this the next case would click a ticked box and
    // untick it.
    backToMainMenuUnticked();
  }
}

TEST_F(ScoreBoard, AKeptYesTickClearsAgainAtTheNextConfirmation) {
  write(kHeadings + recordLine("Tom", 1234, 57));
  openConfirmation();
  clickOn(*window.yesTickBox);
  clickOn(*window.goLabel);
  clickOn(*window.backLabel);
  // Added straight to the file after the clearing. The single line found next is Ann's, which
  // shows that Tom's record is really gone.
  carrots::AppendScoreRecord("Ann", 5, 6);
  clickOn(*f.highscoresLabel);
  ASSERT_EQ(window.boardText->lines().size(), 1u);
  clickOn(*window.clearScoresLabel);
  // Nobody clicked the box this time: the tick is left from the first clearing, and GO acts on it.
  EXPECT_TRUE(window.yesTickBox->Checked());
  clickOn(*window.goLabel);
  EXPECT_EQ(bytes(), kHeadings);
  EXPECT_TRUE(window.boardText->lines().empty());
  clickOn(*window.backLabel);
  clickOn(*f.highscoresLabel);
  EXPECT_TRUE(window.boardText->lines().empty());
}

TEST_F(ScoreBoard, GoWithYesCreatesAMissingFile) {
  openConfirmation();
  clickOn(*window.yesTickBox);
  clickOn(*window.goLabel);
  EXPECT_EQ(bytes(), kHeadings);
  EXPECT_EQ(visibleNames(), kBoardScreen);
}

// "Highscores deleted" may only show for scores that are gone.
TEST_F(ScoreBoard, HighscoresDeletedShowsOnlyAfterTheFileWasRewritten) {
  write(kHeadings + recordLine("Tom", 1234, 57));
  openConfirmation();
  clickOn(*window.yesTickBox);
  std::string fileWhileShown;
  // Reads the file at the moment the message shows. If no message came, the string would stay
  // empty and the comparison would fail.
  backend.whileNextMessage([&] { fileWhileShown = bytes(); });
  clickOn(*window.goLabel);
  EXPECT_EQ(fileWhileShown, kHeadings);
}

TEST_F(ScoreBoard, AFailedRewriteShowsTheErrorAndKeepsTheConfirmationUp) {
  openConfirmation();
  // Created only after the confirmation is open, so the board first opens as for a missing file
  // and just the rewrite fails.
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  clickOn(*window.yesTickBox);
  clickOn(*window.goLabel);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"File access denied."});
  EXPECT_EQ(visibleNames(), kConfirmation);
  // YES is still ticked from the failed attempt, so this click unticks it and leaves NO as the
  // only tick.
  clickOn(*window.yesTickBox);
  clickOn(*window.noTickBox);
  clickOn(*window.goLabel);
  // The folder is still there, and reading it would hide the list. NO therefore has to show the
  // board again without a new read.
  EXPECT_EQ(visibleNames(), kBoardScreen);
}

// --- whatever the file holds, the board neither crashes, hangs nor changes the file -----

TEST_F(ScoreBoard, BadFilesShowRecordsOrTheErrorAndStayUnchanged) {
  std::string binary;
  // The fixed seed gives the same 4096 bytes in every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>(random() & 0xFF));
  struct Case {
    const char* what;
    std::string content;
    std::vector<std::string> lines;  // empty with an error
    std::string error;
  };
  const std::string tenMegabytes(10 * 1024 * 1024, ' ');
  // Each case pins one reading rule. The first two lines are skipped whatever they hold, even 10
  // MB of blanks. Any run of blanks may stand before a number. A lone CR ends no line: "Tom\r1234
  // 57" has the five-character name "Tom\r1", which leaves 234 as the time. A number beyond 32
  // bits is an error, like letters.
  const Case cases[] = {
      {"a 10 MB line of letters",
       kHeadings + "Tom  " + std::string(10 * 1024 * 1024, 'x'),
       {},
       "Invalid numeric input."},
      {"numbers after 10 MB of blanks",
       kHeadings + "Tom  " + tenMegabytes + "7" + tenMegabytes + "8",
       {"Tom  " + kSeparator1 + "7" + kSeparator2 + "8"},
       ""},
      {"10 MB of heading line",
       tenMegabytes + "\r\n\r\nAnn   1 2",
       {"Ann  " + kSeparator1 + "1" + kSeparator2 + "2"},
       ""},
      {"a lone CR",
       kHeadings + "Tom\r1234 57\r\n",
       {"Tom\r1" + kSeparator1 + "234" + kSeparator2 + "57"},
       ""},
      {"no line end at all",
       kHeadings + "Ann   3 4",
       {"Ann  " + kSeparator1 + "3" + kSeparator2 + "4"},
       ""},
      {"out of range",
       kHeadings + recordLine("Tom", 1, 2) + "Ann   99999999999 4\r\n",
       {},
       "Invalid numeric input."},
      {"heading lines only, without line ends", "abc\rdef", {}, ""},
  };
  for (const Case& c : cases) {
    write(c.content);
    backend.messages.clear();
    clickOn(*f.highscoresLabel);
    EXPECT_EQ(window.boardText->lines(), c.lines) << c.what;
    if (c.error.empty()) {
      EXPECT_TRUE(backend.messages.empty()) << c.what;
    } else {
      EXPECT_EQ(messageTexts(), std::vector<std::string>{c.error}) << c.what;
    }
    // Looking at the board must never write, not even after a read error.
    EXPECT_EQ(bytes(), c.content) << c.what;
    clickOn(*window.backLabel);
  }

  write(kHeadings + binary);
  backend.messages.clear();
  clickOn(*f.highscoresLabel);
  // What random bytes hold is not worked out here, so either outcome passes: a list on show or the
  // numeric error. The file must stay as it was in both.
  EXPECT_TRUE(window.boardText->Visible() ||
              messageTexts() == std::vector<std::string>{"Invalid numeric input."});
  EXPECT_EQ(bytes(), kHeadings + binary);
}

TEST_F(ScoreBoard, AMillionBlankLinesGiveAMillionEmptyRecords) {
  constexpr std::size_t kLines = 1000000;
  // A bare LF ends a line too, and the last one starts no further record, so the count is exactly
  // a million. Comparing every line with every other would take 10^12 steps at this size, so the
  // board's own ordering has to be far quicker.
  write(kHeadings + std::string(kLines, '\n'));
  clickOn(*f.highscoresLabel);
  ASSERT_EQ(window.boardText->lines().size(), kLines);
  EXPECT_EQ(window.boardText->lines().front(), kSeparator1 + "0" + kSeparator2 + "0");
  EXPECT_EQ(vars.scoreTable.size(), kLines);
}

// --- the order, against the board's plain procedure written out -------------------------

// Every line against every line, then each record fills the first line that still holds
// its kill count: the slow procedure whose result the board must give.
using TextRow = std::vector<std::string>;  // name, time and kills as text

// Takes the rows by value because it blanks their kill counts as it goes.
std::vector<std::string> slowBoard(std::vector<TextRow> rows) {
  const std::size_t m = rows.size();
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back(row[2]);
  // Sorts the kill counts in descending order, although j also runs over places before i. For 5,
  // 12, 3 the pass for i = 0 gives 3, 12, 5, the pass for i = 1 gives 12, 3, 5 and the last one
  // gives 12, 5, 3.
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < m; ++j) {
      std::int32_t a = std::stoi(lines[i]);
      std::int32_t b = std::stoi(lines[j]);
      if (a > b) carrots::Swap(a, b);
      lines[i] = std::to_string(a);
      lines[j] = std::to_string(b);
    }
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < m; ++j)
      if (lines[j] == rows[i][2]) {
        // A filled line holds separators and can no longer equal a bare number, so the next record
        // with the same kills takes the next line. That keeps ties in file order.
        lines[j] = rows[i][0] + kSeparator1 + rows[i][1] + kSeparator2 + rows[i][2];
        // Without this the record would go on to fill every other line with the same kill count.
        rows[i][2].clear();
      }
  return lines;
}

TEST_F(ScoreBoard, OrderMatchesTheSlowProcedureOnRandomFiles) {
  std::mt19937 random(20240611);
  const std::string nameLetters = "ABCxyz 09-";
  for (int round = 0; round < 300; ++round) {
    // The first two rounds force the sizes 0 and 1; later rounds draw 0 to 39 records.
    const int m = round < 2 ? round : static_cast<int>(random() % 40);
    const bool fewValues = round % 3 != 0;  // many equal kills
    std::string file = kHeadings;
    std::vector<TextRow> rows;
    for (int r = 0; r < m; ++r) {
      std::string name;
      for (std::size_t k = random() % 6; k > 0; --k)
        name += nameLetters[random() % nameLetters.size()];
      // The conversion from unsigned wraps, so about half of the times are negative and the full
      // 32-bit range is covered.
      const auto time = static_cast<std::int32_t>(random());
      // Seven values from -3 to 3 over up to 39 records give many ties, which test the file order.
      // Every third round uses the full range instead.
      const auto kills = fewValues ? static_cast<std::int32_t>(random() % 7) - 3
                                   : static_cast<std::int32_t>(random());
      file += recordLine(name, time, kills);
      // Padded to five as the board shows it. Even an empty name becomes five blanks here, because
      // its line in the file is not blank.
      rows.push_back(
          {name + std::string(5 - name.size(), ' '), std::to_string(time), std::to_string(kills)});
    }
    write(file);
    clickOn(*f.highscoresLabel);
    // Stops at the first round that differs. With the fixed seed, the round number is enough to
    // find the same file again.
    ASSERT_EQ(window.boardText->lines(), slowBoard(rows)) << "round " << round;
    clickOn(*window.backLabel);
  }
}

TEST(Swap, ExchangesTwoNumbers) {
  // The largest 32-bit value next to a negative one: a swap done by subtracting the two would
  // overflow.
  std::int32_t a = -7, b = 2147483647;
  carrots::Swap(a, b);
  EXPECT_EQ(a, 2147483647);
  EXPECT_EQ(b, -7);
}

}  // namespace
