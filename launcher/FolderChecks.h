// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace launcher {

// The user the launcher runs for.
struct Player {
  uid_t uid = 0;
  gid_t gid = 0;  // the login group
  std::string name;

  static Player current();
};

// The scores' folder opened for the game to play in, or why it must not be used. Another
// user who may write to it, or to the folder holding it, could link the score file to one
// of the player's files for the game to overwrite; so each must be the player's (the holding
// one may be root's) and writable by nobody else, the group only when it is the player's
// private group (umask 002). A symlink is checked as the folder it leads to, through the open
// handle the game is then started in, so that nothing can be swapped in between.
class CheckedScoresFolder {
 public:
  // `folder` is the scores' folder, which must exist; its parent is the holding folder.
  CheckedScoresFolder(const std::filesystem::path& folder, const Player& player);
  ~CheckedScoresFolder();
  CheckedScoresFolder(const CheckedScoresFolder&) = delete;
  CheckedScoresFolder& operator=(const CheckedScoresFolder&) = delete;

  // Open, and closed on exec, when the folder may be used.
  int fd() const { return fd_; }
  // Otherwise: the folder, what is wrong with it and the command that fixes it.
  const std::string& refusal() const { return refusal_; }

 private:
  int fd_ = -1;
  std::string refusal_;
};

// A path as a shell command line takes it: in single quotes unless it is plain.
std::string shellQuoted(const std::string& text);

}  // namespace launcher
