// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's choice of the scores' folder and how it makes it.
#include "launcher/ScoresFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempWorkingDir.h"

namespace {

namespace fs = std::filesystem;

// One row of the folder table. The name becomes the last part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct FolderCase {
  const char* name;
  const char* xdgDataHome;  // null: unset
  const char* expected;
};

class ScoresFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ScoresFolderChoice, FollowsTheXdgRules) {
  // Paths compare element by element, so a doubled slash in the result would still count as equal.
  EXPECT_EQ(launcher::scoresFolder(GetParam().xdgDataHome, "/home/ann"),
            fs::path(GetParam().expected));
}

// A relative XDG_DATA_HOME is ignored, or the game would follow the launcher's folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoresFolderChoice,
    ::testing::Values(FolderCase{"Unset", nullptr, "/home/ann/.local/share/carrots"},
                      FolderCase{"Empty", "", "/home/ann/.local/share/carrots"},
                      FolderCase{"Absolute", "/data/ann", "/data/ann/carrots"},
                      FolderCase{"AbsoluteWithSlash", "/data/ann/", "/data/ann/carrots"},
                      FolderCase{"Relative", "data", "/home/ann/.local/share/carrots"},
                      FolderCase{"DotRelative", "./.local/share",
                                 "/home/ann/.local/share/carrots"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// What the user database holds depends on the machine, so the answer for a null home serves as the
// yardstick: a relative and an empty home must give the same.
TEST(HomeFolder, TakesAnAbsoluteHomeAndOtherwiseTheUserDatabase) {
  EXPECT_EQ(launcher::homeFolder("/home/ann"), fs::path("/home/ann"));
  const fs::path fromDatabase = launcher::homeFolder(nullptr);
  EXPECT_TRUE(fromDatabase.empty() || fromDatabase.is_absolute()) << fromDatabase;
  EXPECT_EQ(launcher::homeFolder("ann"), fromDatabase);
  EXPECT_EQ(launcher::homeFolder(""), fromDatabase);
}

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  // A failed stat is reported here but does not stop the test; the zeroed status then gives mode
  // 0. The mask drops the file type, so a folder's 040700 becomes 0700.
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

class MakeScoresFolder : public ::testing::Test {
 protected:
  testing_support::TempWorkingDir dir;
};

TEST_F(MakeScoresFolder, MakesEveryMissingFolderPrivateToThePlayer) {
  const mode_t before = umask(0);  // a loose umask must not widen the folders
  const fs::path folder = dir.path() / "home" / ".local" / "share" / "carrots";
  const std::string error = launcher::makeScoresFolder(folder);
  // The umask belongs to the whole process, so it is put back before any check.
  umask(before);
  EXPECT_EQ(error, "");
  for (const fs::path& made : {dir.path() / "home", folder.parent_path(), folder})
    EXPECT_EQ(modeOf(made), 0700u) << made;
}

TEST_F(MakeScoresFolder, LeavesAFolderThatIsThereAndItsScoresAlone) {
  const fs::path folder = dir.path() / "carrots";
  fs::create_directory(folder);
  // 0750 differs from the 0700 of a newly made folder, so resetting the mode of an existing one
  // would show.
  fs::permissions(folder, fs::perms(0750));
  dir.write("carrots/file1.txt", "scores");
  EXPECT_EQ(launcher::makeScoresFolder(folder), "");
  EXPECT_EQ(modeOf(folder), 0750u);
  EXPECT_EQ(dir.read("carrots/file1.txt"), "scores");
}

// The file stands first as the parent of the wanted folder, then as the folder itself.
TEST_F(MakeScoresFolder, SaysWhyWhenAFileStandsInTheWay) {
  dir.write("share", "not a folder");
  const std::string above = launcher::makeScoresFolder(dir.path() / "share" / "carrots");
  EXPECT_NE(above.find("/share"), std::string::npos) << above;
  EXPECT_NE(above.find("Not a directory"), std::string::npos) << above;

  dir.write("carrots", "not a folder");
  const std::string itself = launcher::makeScoresFolder(dir.path() / "carrots");
  EXPECT_NE(itself.find("Not a directory"), std::string::npos) << itself;
}

TEST_F(MakeScoresFolder, SaysWhyWhenThePlayerMayNotWriteThere) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const fs::path locked = dir.path() / "locked";
  fs::create_directory(locked);
  fs::create_directory(locked / "carrots");
  fs::permissions(locked, fs::perms(0500));
  fs::permissions(locked / "carrots", fs::perms(0500));
  EXPECT_NE(launcher::makeScoresFolder(locked / "new").find("Permission denied"),
            std::string::npos);
  // This folder exists already but cannot be written to, so being there is not enough to pass.
  EXPECT_NE(launcher::makeScoresFolder(locked / "carrots").find("Permission denied"),
            std::string::npos);
  // Emptying a folder needs write permission on it, so both get it back for the cleanup. The
  // checks above are EXPECTs, which let the test reach this point even when they fail.
  fs::permissions(locked / "carrots", fs::perms(0700));
  fs::permissions(locked, fs::perms(0700));
}

// An empty home joined with the default subfolders gives just this relative path. Any error text
// will do here.
TEST(MakeScoresFolderWithoutHome, RefusesARelativeFolder) {
  EXPECT_NE(launcher::makeScoresFolder(".local/share/carrots"), "");
}

}  // namespace
