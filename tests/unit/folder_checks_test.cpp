// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's checks of the scores' folder and the folder that holds it, made as a second
// user: folders planted or opened up by other users are refused with the fix, the player's
// own are used.
#include "launcher/FolderChecks.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "launcher/ScoresFolder.h"
#include "tests/support/TempWorkingDir.h"

namespace {

namespace fs = std::filesystem;

// The player is "daemon", whose login group "daemon" is a private group with nobody else in
// it; "bin" is another user, "users" a group the player shares with others.
struct Ids {
  uid_t player, other;
  gid_t privateGroup, sharedGroup;
};

// Each answer of the user database is read before the next call overwrites it.
std::optional<Ids> lookUpIds() {
  Ids ids{};
  const passwd* user = getpwnam("daemon");
  if (user == nullptr) return std::nullopt;
  ids.player = user->pw_uid;
  ids.privateGroup = user->pw_gid;
  user = getpwnam("bin");
  if (user == nullptr) return std::nullopt;
  ids.other = user->pw_uid;
  const group* shared = getgrnam("users");
  if (shared == nullptr) return std::nullopt;
  ids.sharedGroup = shared->gr_gid;
  return ids;
}

void own(const fs::path& path, uid_t user, gid_t group, mode_t mode) {
  ASSERT_EQ(lchown(path.c_str(), user, group), 0) << path;
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// What the launcher, run by the player, finds: empty when it may start the game in the
// folder, then also `playsIn` is the folder's inode; otherwise the refusal.
struct Outcome {
  std::string refusal;
  ino_t playsIn = 0;
};

Outcome checkAsPlayer(const fs::path& folder, const Ids& ids, bool makeMissing = true) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return {"no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    if (setgroups(0, nullptr) != 0 || setgid(ids.privateGroup) != 0 || setuid(ids.player) != 0)
      _exit(1);
    // As the launcher does: check the holding folder, make what is missing, then check what
    // is there.
    const std::string heldBy = launcher::refusalOfHolder(folder, launcher::Player::current());
    const std::string made =
        heldBy.empty() && makeMissing ? launcher::makeScoresFolder(folder) : "";
    std::string answer = heldBy.empty() ? made : heldBy;
    if (heldBy.empty() && (made.empty() || fs::is_directory(folder))) {
      const launcher::CheckedScoresFolder checked(folder, launcher::Player::current());
      struct stat info {};
      if (!checked.refusal().empty())
        answer = checked.refusal();
      else if (made.empty() && fstat(checked.fd(), &info) == 0)
        answer = "+" + std::to_string(info.st_ino);
    }
    const bool written =
        write(pipe[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    _exit(written ? 0 : 1);
  }
  close(pipe[1]);
  std::string answer;
  std::array<char, 512> chunk{};
  for (ssize_t n; (n = read(pipe[0], chunk.data(), chunk.size())) > 0;)
    answer.append(chunk.data(), n);
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"the check as the player failed"};
  if (answer.starts_with("+")) return {"", static_cast<ino_t>(std::stoull(answer.substr(1)))};
  return {answer};
}

struct Plant {
  fs::path holder, folder;  // the holding folder and the scores' folder in it
  const Ids& ids;
};

struct FolderCase {
  const char* name;
  std::function<void(const Plant&)> plant;  // the player's own folders, changed
  bool aboutTheHolder;                      // else about the scores' folder
  std::string refusalSays;                  // empty: the game starts there; {} is the path
  std::string fix;  // the command that ends the refusal; none: another XDG_DATA_HOME
};

std::string replaced(std::string text, const std::string& path) {
  for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, path);
  return text;
}

// A score file that every user may write, as an open folder tends to collect.
void plantScores(const fs::path& folder, uid_t user, gid_t group) {
  std::ofstream(folder / "file1.txt") << "scores\r\n";
  own(folder / "file1.txt", user, group, 0666);
}

const FolderCase kCases[] = {
    {"AnotherOwner",
     [](const Plant& p) {
       own(p.folder, p.ids.other, p.ids.other, 0700);
       plantScores(p.folder, p.ids.other, p.ids.other);
     },
     false,
     {"in {}: it belongs to bin, not to you."},
     "mv {} {}.old"},
    {"OpenToEveryone",
     [](const Plant& p) {
       own(p.folder, p.ids.player, p.ids.privateGroup, 0777);
       plantScores(p.folder, p.ids.player, p.ids.privateGroup);
     },
     false,
     {"in {}: every user may write to it."},
     "chmod -R go-w {}"},
    {"OpenToASharedGroup",
     [](const Plant& p) { own(p.folder, p.ids.player, p.ids.sharedGroup, 0775); },
     false,
     {"in {}: the group users may write to it."},
     "chmod -R go-w {}"},
    {"OpenToThePlayersPrivateGroup",
     [](const Plant& p) { own(p.folder, p.ids.player, p.ids.privateGroup, 0775); },
     false,
     {},
     ""},
    {"LinkToTmp",
     [](const Plant& p) {
       fs::remove(p.folder);
       fs::create_symlink("/tmp", p.folder);
     },
     false,
     {"in {}, which leads to /tmp: it belongs to root, not to you, and every user may write"},
     "rm {}"},
    {"LinkToAFolderOfThePlayers",
     [](const Plant& p) {
       fs::remove(p.folder);
       fs::create_directory(p.holder / "elsewhere");
       own(p.holder / "elsewhere", p.ids.player, p.ids.privateGroup, 0700);
       fs::create_symlink(p.holder / "elsewhere", p.folder);
     },
     false,
     {},
     ""},
    {"HoldingFolderOfRoot", [](const Plant& p) { own(p.holder, 0, 0, 0755); }, true, {}, ""},
    // XDG_DATA_HOME set to another user's open folder, where the score file has been made a
    // link to the player's private file.
    {"HoldingFolderOfAnotherUserOpenToEveryone",
     [](const Plant& p) {
       own(p.holder, p.ids.other, p.ids.other, 0777);
       fs::create_symlink(p.holder.parent_path() / "private.txt", p.folder / "file1.txt");
     },
     true,
     {"under {}: it belongs to bin, not to you, and every user may write to it."},
     ""},
};

void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.name;
}

class FolderChecks : public ::testing::TestWithParam<FolderCase> {
 protected:
  testing_support::TempWorkingDir dir;
};

// The fix that the refusal gives is run (as root, in place of sudo); afterwards the launcher
// starts the game, in a folder with nothing in it that others may change.
TEST_P(FolderChecks, RefuseFoldersOthersMayWriteAndSayHowToFixThem) {
  const std::optional<Ids> ids = lookUpIds();
  if (geteuid() != 0 || !ids) GTEST_SKIP() << "needs root and the users daemon and bin";
  const FolderCase& c = GetParam();
  fs::permissions(dir.path(), fs::perms(0755));
  const Plant plant{dir.path() / "share", dir.path() / "share" / "carrots", *ids};
  fs::create_directories(plant.folder);
  own(plant.holder, ids->player, ids->privateGroup, 0700);
  own(plant.folder, ids->player, ids->privateGroup, 0700);
  c.plant(plant);
  const std::string path = (c.aboutTheHolder ? plant.holder : plant.folder).string();

  const Outcome outcome = checkAsPlayer(plant.folder, *ids);
  if (c.refusalSays.empty()) {
    EXPECT_EQ(outcome.refusal, "");
    struct stat target {};
    ASSERT_EQ(stat(plant.folder.c_str(), &target), 0);
    EXPECT_EQ(outcome.playsIn, target.st_ino) << "the game would play elsewhere";
    return;
  }
  EXPECT_NE(outcome.refusal.find(replaced(c.refusalSays, path)), std::string::npos)
      << outcome.refusal;
  const std::string fix = replaced(c.fix, path);
  if (fix.empty()) {
    EXPECT_TRUE(
        outcome.refusal.ends_with("\n\nTo fix this, set XDG_DATA_HOME to a folder of your own."))
        << outcome.refusal;
    return;
  }
  EXPECT_TRUE(outcome.refusal.ends_with("\n" + fix)) << outcome.refusal;

  std::string asRoot = fix;
  if (asRoot.starts_with("sudo ")) asRoot.erase(0, 5);
  ASSERT_EQ(std::system(asRoot.c_str()), 0) << asRoot;
  const Outcome fixed = checkAsPlayer(plant.folder, *ids);
  EXPECT_EQ(fixed.refusal, "") << "after " << fix;
  EXPECT_NE(fixed.playsIn, 0u);
  // What the folder held is the player's now, and closed to others, too.
  for (const fs::directory_entry& entry : fs::directory_iterator(plant.folder)) {
    struct stat info {};
    ASSERT_EQ(lstat(entry.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ids->player) << entry.path() << " after " << fix;
    EXPECT_EQ(info.st_mode & (S_IWGRP | S_IWOTH), 0u) << entry.path() << " after " << fix;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderChecks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FolderCase>& info) {
                           return info.param.name;
                         });

// /tmp as XDG_DATA_HOME: a folder for everyone's files, which is not to be closed.
TEST(FolderChecksOfTmp, SendThePlayerElsewhere) {
  const std::optional<Ids> ids = lookUpIds();
  if (geteuid() != 0 || !ids) GTEST_SKIP() << "needs root and the user daemon";
  const Outcome outcome = checkAsPlayer("/tmp/carrots", *ids, false);
  EXPECT_TRUE(
      outcome.refusal.starts_with("carrots will not keep your scores under /tmp: every "
                                  "user may write to it."))
      << outcome.refusal;
  EXPECT_TRUE(outcome.refusal.ends_with("To fix this, set XDG_DATA_HOME to a folder of your own."));
}

// A holding folder that others may write to gets nothing made in it: the refusal comes first.
TEST(FolderChecksOfAnOpenHolder, MakeNothingInIt) {
  const std::optional<Ids> ids = lookUpIds();
  if (geteuid() != 0 || !ids) GTEST_SKIP() << "needs root and the user daemon";
  testing_support::TempWorkingDir dir;
  fs::permissions(dir.path(), fs::perms(0755));
  const fs::path holder = dir.path() / "data";
  fs::create_directory(holder);
  own(holder, ids->player, ids->privateGroup, 0777);
  const Outcome outcome = checkAsPlayer(holder / "carrots", *ids);
  EXPECT_TRUE(outcome.refusal.starts_with("carrots will not keep your scores under " +
                                          holder.string() + ": every user may write to it."))
      << outcome.refusal;
  EXPECT_FALSE(fs::exists(holder / "carrots"));
}

TEST(ShellQuoted, QuotesWhatAShellWouldTakeApart) {
  EXPECT_EQ(launcher::shellQuoted("/home/ann/.local/share/carrots"),
            "/home/ann/.local/share/carrots");
  EXPECT_EQ(launcher::shellQuoted("/home/ann/my games"), "'/home/ann/my games'");
  EXPECT_EQ(launcher::shellQuoted("/home/ann/it's"), "'/home/ann/it'\\''s'");
  EXPECT_EQ(launcher::shellQuoted("$HOME"), "'$HOME'");
}

}  // namespace
