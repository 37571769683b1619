// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score file shared with other programs: two games writing at once, and a player's
// script holding the file with flock(1) while the game appends, shows the board or clears.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scores/ScoreFile.h"
#include "scores/ScoreReader.h"
#include "tests/support/GameFixture.h"
#include "tests/support/InOutErrorMessage.h"
#include "tests/support/TempWorkingDir.h"
#include "ui/Errors.h"

extern char** environ;

namespace {

using carrots::AppendScoreRecord;
using carrots::CreateScoreFile;
using carrots::ReadScoreRecords;
using testing_support::clickOn;

const std::string kHeadings =
    "   Name                       Time                            Kills\r\n"
    "   ---------------------------------------------------------------------------\r\n";

using testing_support::messageOf;

class ScoreSharing : public ::testing::Test {
 protected:
  testing_support::TempWorkingDir dir;

  std::string bytes() const { return dir.read(carrots::kScoreFileName); }
};

// --- two games at once ------------------------------------------------------------------

constexpr int kRecordsPerGame = 1000;

// A game in a child process: waits at the gate, then appends its records with its own
// name, the record's number as the time and as the kills. Exits 0 when every append held.
pid_t startGame(const std::string& name, int gate) {
  const pid_t child = fork();
  if (child != 0) return child;
  char go = 0;
  if (read(gate, &go, 1) != 1) _exit(2);
  try {
    for (int i = 0; i < kRecordsPerGame; ++i) AppendScoreRecord(name, i, i);
  } catch (...) {
    _exit(1);
  }
  _exit(0);
}

// Both start on a missing file, so they also race to create it.
TEST_F(ScoreSharing, TwoGamesAppendingAtOnceLoseAndTearNoRecord) {
  std::array<int, 2> gate{};
  ASSERT_EQ(pipe(gate.data()), 0);
  const pid_t first = startGame("Ann", gate[0]);
  const pid_t second = startGame("Bob", gate[0]);
  ASSERT_EQ(write(gate[1], "go", 2), 2);  // both start together
  close(gate[0]);
  close(gate[1]);
  for (const pid_t game : {first, second}) {
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game's append failed";
  }

  // Every line whole: the headings once, then each game's records in its own order.
  const std::string file = bytes();
  ASSERT_EQ(file.substr(0, kHeadings.size()), kHeadings);
  std::array<int, 2> next{};  // the next record number expected from Ann and from Bob
  std::size_t pos = kHeadings.size();
  int torn = 0;
  while (pos < file.size()) {
    const std::size_t end = file.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "the last line is cut short";
    const std::string line = file.substr(pos, end + 2 - pos);
    pos = end + 2;
    const int game = line.starts_with("Ann") ? 0 : 1;
    const std::string name = game == 0 ? "Ann" : "Bob";
    if (line != carrots::ScoreRecordLine(name, next[game], next[game])) {
      ++torn;
      continue;
    }
    ++next[game];
  }
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(next[0], kRecordsPerGame);
  EXPECT_EQ(next[1], kRecordsPerGame);
  EXPECT_EQ(ReadScoreRecords().size(), 2u * kRecordsPerGame);
}

// --- a player's script holding the file with flock(1) -------------------------------------

enum class Hold { Shared, Exclusive };

// flock(1) holding the score file, started and waited for until it has the lock. A short
// hold lets go by itself after 0.3 s; a long one holds until the test lets go.
class FlockHolder {
 public:
  FlockHolder(Hold mode, bool shortHold) {
    std::array<int, 2> toHolder{};
    std::array<int, 2> fromHolder{};
    if (pipe2(toHolder.data(), O_CLOEXEC) != 0 || pipe2(fromHolder.data(), O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHolder[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHolder[1], STDOUT_FILENO);
    const std::string script = shortHold ? "echo held; exec sleep 0.3" : "echo held; exec cat";
    std::vector<std::string> args = {"flock",
                                     mode == Hold::Shared ? "--shared" : "--exclusive",
                                     carrots::kScoreFileName,
                                     "sh",
                                     "-c",
                                     script};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&pid_, "flock", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toHolder[0]);
    close(fromHolder[1]);
    release_ = toHolder[1];
    if (spawned != 0) {
      pid_ = -1;
      close(fromHolder[0]);
      return;
    }
    std::array<char, 5> held{};
    held_ = read(fromHolder[0], held.data(), held.size()) == 5 &&
            std::string(held.data(), held.size()) == "held\n";
    close(fromHolder[0]);
  }
  ~FlockHolder() { letGo(); }
  FlockHolder(const FlockHolder&) = delete;
  FlockHolder& operator=(const FlockHolder&) = delete;

  bool holds() const { return held_; }

  // Ends the hold and waits until flock(1) has exited.
  void letGo() {
    if (release_ >= 0) close(release_);
    release_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool held_ = false;
};

const std::string kOneRecord = kHeadings + carrots::ScoreRecordLine("Tom", 1234, 57);

struct Operation {
  const char* what;
  std::function<void()> run;
  bool readsOnly;
  std::string fileAfter;  // from kOneRecord, when the operation has run
};

const Operation kOperations[] = {
    {"append", [] { AppendScoreRecord("Ann", 5, 6); }, false,
     kOneRecord + carrots::ScoreRecordLine("Ann", 5, 6)},
    {"the board's read", [] { EXPECT_EQ(ReadScoreRecords().size(), 1u); }, true, kOneRecord},
    {"clearing", CreateScoreFile, false, kHeadings},
};

TEST_F(ScoreSharing, ALongHoldGivesIOError32AndLeavesTheFileUnchanged) {
  for (const Operation& op : kOperations) {
    for (const Hold mode : {Hold::Exclusive, Hold::Shared}) {
      const std::string under =
          mode == Hold::Shared ? " under a shared hold" : " under an exclusive hold";
      dir.write(carrots::kScoreFileName, kOneRecord);
      FlockHolder holder(mode, false);
      ASSERT_TRUE(holder.holds()) << "flock(1) did not take the file";
      const bool conflicts = mode == Hold::Exclusive || !op.readsOnly;
      EXPECT_EQ(messageOf(op.run), conflicts ? "I/O error 32" : "") << op.what << under;
      holder.letGo();
      EXPECT_EQ(bytes(), conflicts ? kOneRecord : op.fileAfter) << op.what << under;
    }
  }
}

TEST_F(ScoreSharing, AShortHoldIsWaitedOutAndTheOperationDone) {
  for (const Operation& op : kOperations) {
    dir.write(carrots::kScoreFileName, kOneRecord);
    FlockHolder holder(Hold::Exclusive, true);
    ASSERT_TRUE(holder.holds()) << "flock(1) did not take the file";
    EXPECT_EQ(messageOf(op.run), "") << op.what;
    holder.letGo();
    EXPECT_EQ(bytes(), op.fileAfter) << op.what;
  }
}

// On the screen: the board and GO! show the error and stay where they were, and work once
// the script lets go.
class HeldScoreFile : public testing_support::GameFixture {
 protected:
  testing_support::TempWorkingDir dir;

  bool shown(const std::string& text, ui::MessageIcon icon) const {
    for (const auto& m : backend.messages)
      if (m.text == text && m.icon == icon) return true;
    return false;
  }
};

TEST_F(HeldScoreFile, TheBoardAndClearingShowIOError32WhileAScriptHoldsTheFile) {
  dir.write(carrots::kScoreFileName, kOneRecord);
  {
    FlockHolder holder(Hold::Exclusive, false);
    ASSERT_TRUE(holder.holds());
    clickOn(*f.highscoresLabel);
    EXPECT_TRUE(shown("I/O error 32.", ui::MessageIcon::Error));
    EXPECT_FALSE(window.boardText->Visible());
    EXPECT_TRUE(window.backLabel->Visible());
    EXPECT_TRUE(window.clearScoresLabel->Visible());
  }
  backend.messages.clear();
  clickOn(*window.backLabel);
  clickOn(*f.highscoresLabel);
  EXPECT_TRUE(backend.messages.empty());
  EXPECT_EQ(window.boardText->lines().size(), 1u);

  clickOn(*window.clearScoresLabel);
  window.yesTickBox->setChecked(true);
  {
    FlockHolder holder(Hold::Shared, false);  // a reader keeps the clearing out too
    ASSERT_TRUE(holder.holds());
    clickOn(*window.goLabel);
    EXPECT_TRUE(shown("I/O error 32.", ui::MessageIcon::Error));
    EXPECT_FALSE(shown("Highscores deleted", ui::MessageIcon::None));
    EXPECT_TRUE(window.goLabel->Visible());
    EXPECT_TRUE(window.yesTickBox->Visible());
  }
  EXPECT_EQ(dir.read(carrots::kScoreFileName), kOneRecord);
  clickOn(*window.goLabel);
  EXPECT_TRUE(shown("Highscores deleted", ui::MessageIcon::None));
  EXPECT_EQ(dir.read(carrots::kScoreFileName), kHeadings);
}

}  // namespace
