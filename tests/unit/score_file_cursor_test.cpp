// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy cursor while the game reads or writes the score file: showing before the file is
// touched, normal again afterwards, also when the operation fails, before its error shows.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "scores/ScoreFile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempWorkingDir.h"

namespace {

using testing_support::tick;

const std::string kHeadings =
    "   Name                       Time                            Kills\r\n"
    "   ---------------------------------------------------------------------------\r\n";
const std::string kOneRecord = kHeadings + carrots::ScoreRecordLine("Tom", 1234, 57);

// Another game holding the score file, from a thread: it lets go once the game under test
// shows the busy cursor, or after a second. The game waits for the file meanwhile, so the
// cursor it shows then was set before the file was read or written.
class HolderUntilBusy {
 public:
  explicit HolderUntilBusy(const std::atomic<int>& busyCursors) {
    const int fd = open(carrots::kScoreFileName, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) {
      if (fd >= 0) close(fd);
      return;
    }
    holds_ = true;
    thread_ = std::thread([fd, &busyCursors, this] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      while (busyCursors == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
      sawBusy_ = busyCursors > 0;
      close(fd);
    });
  }
  ~HolderUntilBusy() {
    if (thread_.joinable()) thread_.join();
  }
  HolderUntilBusy(const HolderUntilBusy&) = delete;
  HolderUntilBusy& operator=(const HolderUntilBusy&) = delete;

  bool holds() const { return holds_; }
  // Whether the busy cursor showed while the game waited; once the holder has let go.
  bool sawBusy() {
    if (thread_.joinable()) thread_.join();
    return sawBusy_;
  }

 private:
  bool holds_ = false;
  std::atomic<bool> sawBusy_ = false;
  std::thread thread_;
};

class BusyCursor : public testing_support::GameFixture {
 protected:
  testing_support::TempWorkingDir dir;

  // The handlers run through the application's dispatch, as clicks do, but whatever screen
  // a failed handler left up.
  void run(void (carrots::GameWindow::*handler)()) {
    app.dispatch([&] { (window.*handler)(); });
  }
  void run(void (carrots::Play::*handler)()) {
    app.dispatch([&] { (f.*handler)(); });
  }

 public:
  void showBoard() {
    run(&carrots::GameWindow::highscoresClicked);
    run(&carrots::GameWindow::backClicked);
  }
  // A life lost in the first tick of a game: the game writes Ann's record, time 1, 0 kills.
  void loseALife() {
    run(&carrots::Play::startClicked);
    f.lanes[0].firstBunny.image->Show();
    f.lanes[0].firstBunny.image->setLeft(32);
    backend.answerInput("Ann");
    tick(*f.gameTimer);
  }
  void clearScores() {
    run(&carrots::GameWindow::clearScoresClicked);
    window.yesTickBox->setChecked(true);
    run(&carrots::GameWindow::goClicked);
  }
};

struct Operation {
  const char* what;
  std::function<void(BusyCursor&)> run;
  std::string fileAfter;  // from kOneRecord
};

TEST_F(BusyCursor, ShowsWhileTheGameWaitsForReadsAndWritesTheScoreFile) {
  const Operation operations[] = {
      {"the board's read", &BusyCursor::showBoard, kOneRecord},
      {"a record's write", &BusyCursor::loseALife,
       kOneRecord + carrots::ScoreRecordLine("Ann", 1, 0)},
      {"clearing", &BusyCursor::clearScores, kHeadings},
  };
  for (const Operation& op : operations) {
    dir.write(carrots::kScoreFileName, kOneRecord);
    const int shownBefore = backend.busyCursorsShown;
    HolderUntilBusy holder(backend.busyCursors);
    ASSERT_TRUE(holder.holds());
    op.run(*this);
    EXPECT_TRUE(holder.sawBusy()) << op.what;
    EXPECT_EQ(backend.busyCursors, 0) << op.what;
    EXPECT_EQ(backend.busyCursorsShown - shownBefore, 1) << op.what;
    for (const auto& message : backend.messages) {
      EXPECT_NE(message.icon, ui::MessageIcon::Error) << op.what << ": " << message.text;
      EXPECT_FALSE(message.busyCursor) << op.what << ": " << message.text;
    }
    EXPECT_EQ(dir.read(carrots::kScoreFileName), op.fileAfter) << op.what;
  }
}

// The cursor is back to normal before the error of a failed operation shows.
TEST_F(BusyCursor, IsNormalAgainWhenTheErrorOfAFailedOperationShows) {
  const Operation operations[] = {
      {"the board's read", &BusyCursor::showBoard, ""},
      {"a record's write", &BusyCursor::loseALife, ""},
      {"clearing", &BusyCursor::clearScores, ""},
  };
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);  // access denied
  for (const Operation& op : operations) {
    backend.messages.clear();
    const int shownBefore = backend.busyCursorsShown;
    op.run(*this);
    EXPECT_EQ(backend.busyCursorsShown - shownBefore, 1) << op.what;
    EXPECT_EQ(backend.busyCursors, 0) << op.what;
    bool errorShown = false;
    for (const auto& message : backend.messages) {
      if (message.icon != ui::MessageIcon::Error) continue;
      errorShown = true;
      EXPECT_EQ(message.text, "File access denied.") << op.what;
      EXPECT_FALSE(message.busyCursor) << op.what;
    }
    EXPECT_TRUE(errorShown) << op.what;
  }
}

}  // namespace
