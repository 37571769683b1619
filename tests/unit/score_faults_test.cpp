// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score file under faults that come while the game runs: a disk that fills, a file made
// read-only, the working folder removed or moved. The game shows the error, keeps every
// record it wrote before, and the file stays readable.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "scores/ScoreFile.h"
#include "scores/ScoreReader.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempWorkingDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::tick;

const std::string kHeadings =
    "   Name                       Time                            Kills\r\n"
    "   ---------------------------------------------------------------------------\r\n";

class ScoreFaults : public testing_support::GameFixture {
 protected:
  testing_support::TempWorkingDir dir;

  // The board's handlers run through the application's dispatch, as clicks do, but
  // whatever screen a failed handler left up.
  void run(void (carrots::GameWindow::*handler)()) {
    app.dispatch([&] { (window.*handler)(); });
  }
  void run(void (carrots::Play::*handler)()) {
    app.dispatch([&] { (f.*handler)(); });
  }

  // A life lost in a running game: START, a bunny at the carrots, the name prompt answered.
  // The game writes the record; returns the texts of the errors shown meanwhile.
  std::vector<std::string> loseALife(const std::string& name) {
    run(&carrots::Play::startClicked);  // START
    f.lanes[0].firstBunny.image->Show();
    f.lanes[0].firstBunny.image->setLeft(32);
    backend.answerInput(name);
    return errorsShownBy([&] { tick(*f.gameTimer); });
  }

  std::vector<std::string> errorsShownBy(const std::function<void()>& action) {
    const std::size_t before = backend.messages.size();
    action();
    std::vector<std::string> errors;
    for (std::size_t i = before; i < backend.messages.size(); ++i)
      if (backend.messages[i].icon == ui::MessageIcon::Error)
        errors.push_back(backend.messages[i].text);
    return errors;
  }

  bool messageShown(const std::string& text) const {
    for (const auto& m : backend.messages)
      if (m.text == text) return true;
    return false;
  }

  // "clear scores", YES ticked, GO!.
  std::vector<std::string> clearScores() {
    run(&carrots::GameWindow::clearScoresClicked);
    window.yesTickBox->setChecked(true);
    window.noTickBox->setChecked(false);
    return errorsShownBy([&] { run(&carrots::GameWindow::goClicked); });
  }

  // HIGHSCORES: the board's lines, or the error shown instead.
  std::vector<std::string> boardOrError(std::string& error) {
    const auto errors = errorsShownBy([&] { run(&carrots::GameWindow::highscoresClicked); });
    error = errors.empty() ? "" : errors.front();
    std::vector<std::string> lines;
    if (window.boardText->Visible()) lines = window.boardText->lines();
    run(&carrots::GameWindow::backClicked);  // BACK
    return lines;
  }

  // The score file of the working folder, wherever that is now.
  static std::string scoreFileBytes() {
    std::ifstream in(carrots::kScoreFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// --- a disk that fills ------------------------------------------------------------------

constexpr std::size_t kPage = 4096;  // bytes, what tmpfs gives a file at a time

// A tmpfs of a few pages in a mount namespace of this test process alone, as the working
// folder.
class SmallDisk : public ScoreFaults {
 protected:
  explicit SmallDisk(const char* size) : size_(size) {}

  fs::path disk;
  bool mounted = false;

  void SetUp() override {
    disk = dir.path() / "disk";
    fs::create_directory(disk);
    if (unshare(CLONE_NEWNS) != 0)
      GTEST_SKIP() << "cannot make a mount namespace (needs root): " << strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, size_) != 0)
      GTEST_SKIP() << "cannot mount a small tmpfs: " << strerror(errno);
    mounted = true;
    fs::current_path(disk);
  }
  void TearDown() override {
    fs::current_path(dir.path());
    if (mounted) umount2(disk.c_str(), MNT_DETACH);
  }

 private:
  const char* size_;
};

// Two pages: one is taken by another file, the score file gets the other, already nearly
// full of records.
class FullDisk : public SmallDisk {
 protected:
  FullDisk() : SmallDisk("size=8k") {}
};

TEST_F(FullDisk, ShowsTheErrorKeepsEveryRecordWrittenAndClearingStillWorks) {
  std::ofstream("other", std::ios::binary) << std::string(kPage, 'x');
  std::string bytes = kHeadings;
  const std::string old = carrots::ScoreRecordLine("Old", 100, 7);
  while (bytes.size() + 2 * old.size() < kPage) bytes += old;
  std::ofstream(carrots::kScoreFileName, std::ios::binary) << bytes;
  const std::size_t oldRecords = (bytes.size() - kHeadings.size()) / old.size();

  // Records go in while there is room; the first one that does not fit shows the error.
  std::vector<std::string> errors;
  int written = 0;
  for (int life = 0; life < 10 && errors.empty(); ++life) {
    errors = loseALife("Tom");
    if (errors.empty()) {
      ++written;
      bytes = scoreFileBytes();  // what the game has reported written
    }
  }
  ASSERT_EQ(errors.size(), 1u) << "the disk never filled";
  EXPECT_TRUE(errors[0] == "Disk full." || errors[0] == "I/O error 112.") << errors[0];
  EXPECT_GE(written, 1);
  EXPECT_EQ(scoreFileBytes(), bytes) << "the failed record changed the file";

  std::string error;
  const auto board = boardOrError(error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(board.size(), oldRecords + static_cast<std::size_t>(written));

  // Emptying the file frees the room: clearing works and records can be written again.
  EXPECT_TRUE(clearScores().empty());
  EXPECT_TRUE(messageShown("Highscores deleted"));
  EXPECT_EQ(scoreFileBytes(), kHeadings);
  EXPECT_TRUE(loseALife("Ann").empty());
  ASSERT_EQ(carrots::ReadScoreRecords().size(), 1u);
}

// --- a full disk that another program keeps full -----------------------------------------

// Another program on the same disk that takes every page as soon as one is free, as a
// download would: it fills the disk, then keeps trying from a thread of its own.
class PageGrabber {
 public:
  PageGrabber() : fd_(open("grabbed", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {}
  ~PageGrabber() {
    stopTrying();
    close(fd_);
  }
  PageGrabber(const PageGrabber&) = delete;
  PageGrabber& operator=(const PageGrabber&) = delete;

  bool fillDisk() {
    while (grabOne()) {
    }
    return fd_ >= 0;
  }
  void giveBack(std::size_t pages) {
    held_ -= std::min(held_, pages * kPage);
    EXPECT_EQ(ftruncate(fd_, static_cast<off_t>(held_)), 0);
  }
  void giveBackAll() { giveBack(held_ / kPage); }
  // Returns once the thread is trying, so that it is running when the game writes.
  void startTrying() {
    stop_ = false;
    tries_ = 0;
    thread_ = std::thread([this] {
      while (!stop_) {
        grabOne();
        ++tries_;
      }
    });
    while (tries_ < kTriesBeforeTheGame) std::this_thread::yield();
  }
  void stopTrying() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  bool grabOne() {
    const std::string page(kPage, 'g');
    if (pwrite(fd_, page.data(), page.size(), static_cast<off_t>(held_)) !=
        static_cast<ssize_t>(page.size()))
      return false;
    held_ += kPage;
    return true;
  }

  static constexpr int kTriesBeforeTheGame = 100;

  int fd_;
  std::size_t held_ = 0;  // bytes; only the grabbing thread changes it while it runs
  std::atomic<bool> stop_{false};
  std::atomic<int> tries_{0};
  std::thread thread_;
};

// Four pages: a score file of up to three, and the grabber takes what is left.
class HammeredDisk : public SmallDisk {
 protected:
  HammeredDisk() : SmallDisk("size=16k") {}

  // The headings and "Old" records up to `size` bytes, no record cut.
  static std::string scoresOf(std::size_t size) {
    const std::string old = carrots::ScoreRecordLine("Old", 100, 7);
    std::string bytes = kHeadings;
    while (bytes.size() + old.size() <= size) bytes += old;
    return bytes;
  }

  static constexpr int kTries = 30;  // a fault of one clear in three slips through 1 in 190,000
};

// Clearing a file of records on a disk kept full: whether the clear gets through or shows
// its error, the file never ends up shorter than its headings. A file of one page is the
// hard case for cutting first: the one page it frees is all the grabber needs. A file of
// three gives two pages back when it is cut to its headings, and the grabber takes them.
TEST_F(HammeredDisk, AClearNeverLeavesTheFileWithoutItsHeadings) {
  PageGrabber grabber;
  int failed = 0;
  int headingsLost = 0;
  std::size_t shortest = SIZE_MAX;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    SCOPED_TRACE("clear number " + std::to_string(attempt + 1));
    grabber.giveBackAll();
    const std::string before = scoresOf(attempt % 3 == 0 ? 3 * kPage - 100 : kPage - 100);
    std::ofstream(carrots::kScoreFileName, std::ios::binary | std::ios::trunc) << before;
    ASSERT_EQ(scoreFileBytes(), before) << "no room for the scores";
    ASSERT_TRUE(grabber.fillDisk());

    grabber.startTrying();
    const std::vector<std::string> errors = clearScores();
    grabber.stopTrying();

    const std::string after = scoreFileBytes();
    shortest = std::min(shortest, after.size());
    if (!after.starts_with(kHeadings)) ++headingsLost;
    EXPECT_TRUE(after.starts_with(kHeadings))
        << "the file lost its headings: " << after.size() << " bytes left";
    if (errors.empty()) {
      EXPECT_EQ(after, kHeadings);
    } else {
      ++failed;
      EXPECT_TRUE(after == before || after == kHeadings) << after.size() << " bytes";
    }
  }
  std::cout << kTries << " clears on a full disk: " << failed << " showed an error, "
            << headingsLost << " left the file without its headings; the shortest file had "
            << shortest << " bytes\n";
}

// A record that does not fit the last page is written in part, then cut back, while the
// grabber keeps trying for pages; the file then takes records again once there is room.
TEST_F(HammeredDisk, AFailedAppendIsCutBackWhileAnotherProgramTakesEveryPage) {
  PageGrabber grabber;
  const std::string before = scoresOf(kPage);
  std::ofstream(carrots::kScoreFileName, std::ios::binary) << before;
  ASSERT_EQ(scoreFileBytes(), before) << "no room for the scores";
  ASSERT_GT(kPage - before.size(), 0u) << "the record would not be written in part";
  ASSERT_TRUE(grabber.fillDisk());
  int failed = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    SCOPED_TRACE("append number " + std::to_string(attempt + 1));
    grabber.startTrying();
    const std::vector<std::string> errors = loseALife("Tom");
    grabber.stopTrying();
    if (!errors.empty()) ++failed;
    EXPECT_EQ(errors, std::vector<std::string>{"Disk full."});
    EXPECT_EQ(scoreFileBytes(), before) << "the failed record was not cut back";
  }
  std::cout << kTries << " appends on a full disk: " << failed << " showed an error\n";

  grabber.giveBackAll();
  EXPECT_TRUE(loseALife("Ann").empty());
  const std::string after = scoreFileBytes();
  EXPECT_TRUE(after.starts_with(before));
  EXPECT_EQ(carrots::ReadScoreRecords().back().name, "Ann  ");
}

// --- a file made read-only --------------------------------------------------------------

constexpr uid_t kNobody = 65534;
constexpr int kCouldNotDrop = 200;

// Runs `body` in a forked child as the user "nobody" when we are root, since root writes
// into read-only files. The child exits with the number of its first failed check, 0 when
// all held.
int inChildAsUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(kCouldNotDrop);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#define CHILD_CHECK(number, condition) \
  if (!(condition)) return number

TEST_F(ScoreFaults, AFileMadeReadOnlyWhileTheGameRunsRefusesRecordsAndClearingButKeepsTheRest) {
  fs::permissions(dir.path(), fs::perms::all);
  const int failedAt = inChildAsUser([&] {
    carrots::CreateScoreFile();
    CHILD_CHECK(1, loseALife("Ann").empty());
    CHILD_CHECK(2, chmod(carrots::kScoreFileName, 0444) == 0);  // the player's doing

    CHILD_CHECK(3, loseALife("Bob") == std::vector<std::string>{"File access denied."});
    CHILD_CHECK(4, clearScores() == std::vector<std::string>{"File access denied."});
    CHILD_CHECK(5, !messageShown("Highscores deleted"));
    std::string error;
    CHILD_CHECK(6, boardOrError(error).size() == 1);
    CHILD_CHECK(7, error.empty());
    return 0;
  });
  if (failedAt == kCouldNotDrop) GTEST_SKIP() << "cannot switch to an unprivileged user";
  ASSERT_EQ(failedAt, 0) << "check number " << failedAt << " failed in the child";

  const std::string bytes = scoreFileBytes();
  EXPECT_EQ(bytes.substr(0, kHeadings.size()), kHeadings);
  const auto records = carrots::ReadScoreRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Ann  ");
}

// --- the working folder removed or moved -------------------------------------------------

TEST_F(ScoreFaults, AWorkingFolderRemovedWhileTheGameRunsShowsInvalidFilenameEverywhere) {
  const fs::path play = dir.path() / "play";
  fs::create_directory(play);
  fs::current_path(play);
  carrots::CreateScoreFile();
  ASSERT_TRUE(loseALife("Ann").empty());
  ASSERT_EQ(carrots::ReadScoreRecords().size(), 1u);

  fs::remove_all(play);  // the player deletes the folder the game was started in

  EXPECT_EQ(loseALife("Bob"), std::vector<std::string>{"Invalid filename."});
  std::string error;
  EXPECT_TRUE(boardOrError(error).empty());
  EXPECT_EQ(error, "Invalid filename.");
  EXPECT_EQ(clearScores(), std::vector<std::string>{"Invalid filename."});
  EXPECT_FALSE(messageShown("Highscores deleted"));
  EXPECT_TRUE(fs::is_empty(dir.path())) << "something was written outside the removed folder";
}

TEST_F(ScoreFaults, AWorkingFolderMovedWhileTheGameRunsKeepsCollectingRecordsThere) {
  const fs::path play = dir.path() / "play";
  const fs::path moved = dir.path() / "moved";
  fs::create_directory(play);
  fs::current_path(play);
  carrots::CreateScoreFile();
  ASSERT_TRUE(loseALife("Ann").empty());

  fs::rename(play, moved);

  EXPECT_TRUE(loseALife("Bob").empty());
  std::string error;
  EXPECT_EQ(boardOrError(error).size(), 2u);
  EXPECT_EQ(error, "");
  EXPECT_FALSE(fs::exists(play));
  EXPECT_EQ(dir.read("moved/file1.txt").substr(0, kHeadings.size()), kHeadings);
}

}  // namespace
