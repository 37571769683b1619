// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "launcher/FolderChecks.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace launcher {

namespace fs = std::filesystem;

namespace {

std::string userName(uid_t uid) {
  if (const passwd* user = getpwuid(uid); user != nullptr && user->pw_name != nullptr)
    return user->pw_name;
  return "user " + std::to_string(uid);
}

std::string groupName(gid_t gid) {
  if (const group* found = getgrgid(gid); found != nullptr && found->gr_name != nullptr)
    return found->gr_name;
  return std::to_string(gid);
}

// The player's login group, named after the player, with nobody else in it.
bool isPrivateGroup(gid_t gid, const Player& player) {
  if (gid != player.gid) return false;
  const group* found = getgrgid(gid);
  if (found == nullptr || found->gr_name == nullptr || player.name != found->gr_name) return false;
  for (char** member = found->gr_mem; member != nullptr && *member != nullptr; ++member)
    if (player.name != *member) return false;
  return true;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

// One of the two folders, as found at its path.
struct Folder {
  fs::path path;
  struct stat info {};
  bool isLink = false;           // the path itself is a symlink; `info` is of where it leads
  bool isHolder = false;         // the folder that holds the scores' folder, which root may own
  bool inPlayersFolder = false;  // the scores' folder, in a holding folder of the player's
};

// How the player gets a folder of their own back. Another user's folder, or a link to it,
// is put out of the way rather than taken over, since whatever was planted in it would come
// along; the launcher then makes a new one. The holding folder holds other programs' data as
// well, so only the player's own is changed.
std::string fixFor(const Folder& folder, const Player& player) {
  const std::string quoted = shellQuoted(folder.path.string());
  const std::string makesNew = ", and the launcher makes a folder of your own there:\n";
  const bool players = folder.info.st_uid == player.uid;
  if (folder.isLink) return "To fix this, remove the link" + makesNew + "rm " + quoted;
  if (folder.isHolder && !players) return "To fix this, set XDG_DATA_HOME to a folder of your own.";
  if (folder.isHolder) return "To fix this, run:\nchmod go-w " + quoted;
  if (players) return "To fix this, run:\nchmod -R go-w " + quoted;
  return "To fix this, move it out of the way" + makesNew +
         (folder.inPlayersFolder ? "" : "sudo ") + "mv " + quoted + " " +
         shellQuoted(folder.path.string() + ".old");
}

// What is wrong with the folder and how to fix it; nothing when it may be used.
std::string refusalFor(const Folder& folder, const Player& player) {
  const uid_t owner = folder.info.st_uid;
  const mode_t mode = folder.info.st_mode;
  std::vector<std::string> wrong;
  if (owner != player.uid && !(folder.isHolder && owner == 0))
    wrong.push_back("it belongs to " + userName(owner) + ", not to you");
  if ((mode & S_IWOTH) != 0)
    wrong.emplace_back("every user may write to it");
  else if ((mode & S_IWGRP) != 0 && !isPrivateGroup(folder.info.st_gid, player))
    wrong.push_back("the group " + groupName(folder.info.st_gid) + " may write to it");
  if (wrong.empty()) return {};

  std::string where = (folder.isHolder ? "under " : "in ") + folder.path.string();
  if (folder.isLink) {
    std::error_code ignored;
    where += ", which leads to " + fs::canonical(folder.path, ignored).string();
  }
  return "carrots will not keep your scores " + where + ": " + joined(wrong, ", and ") +
         ". Another user could change your scores there, or make the game overwrite a file "
         "of yours.\n\n" +
         fixFor(folder, player);
}

std::string systemError(const fs::path& path) {
  return "carrots cannot open " + path.string() + ": " + std::strerror(errno) + ".";
}

}  // namespace

Player Player::current() {
  Player player;
  player.uid = getuid();
  player.gid = getgid();
  if (const passwd* user = getpwuid(player.uid); user != nullptr && user->pw_name != nullptr) {
    player.name = user->pw_name;
    player.gid = user->pw_gid;
  }
  return player;
}

namespace {

// Opens the folder that holds `folder` as a path handle, with its owner in `owner`, and says
// what is wrong with it; -1 where it cannot be opened (with why in `refusal` unless
// `missingIsFine` and it is not there).
int openHolder(const fs::path& folder, const Player& player, bool missingIsFine,
               std::string& refusal, uid_t& owner) {
  Folder holder{folder.parent_path()};
  holder.isHolder = true;
  struct stat link {};
  holder.isLink = lstat(holder.path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  const int holderFd = open(holder.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (holderFd < 0 || fstat(holderFd, &holder.info) != 0) {
    if (!(missingIsFine && errno == ENOENT)) refusal = systemError(holder.path);
    if (holderFd >= 0) close(holderFd);
    return -1;
  }
  refusal = refusalFor(holder, player);
  owner = holder.info.st_uid;
  return holderFd;
}

}  // namespace

std::string refusalOfHolder(const fs::path& folder, const Player& player) {
  std::string refusal;
  uid_t owner = 0;
  const int holderFd = openHolder(folder, player, true, refusal, owner);
  if (holderFd >= 0) close(holderFd);
  return refusal;
}

CheckedScoresFolder::CheckedScoresFolder(const fs::path& folder, const Player& player) {
  uid_t holderOwner = 0;
  const int holderFd = openHolder(folder, player, false, refusal_, holderOwner);
  if (holderFd < 0) return;
  struct stat link {};
  if (refusal_.empty()) {
    Folder scores{folder};
    scores.inPlayersFolder = holderOwner == player.uid;
    const std::string name = folder.filename().string();
    scores.isLink =
        fstatat(holderFd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(link.st_mode);
    fd_ = openat(holderFd, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 || fstat(fd_, &scores.info) != 0)
      refusal_ = systemError(folder);
    else
      refusal_ = refusalFor(scores, player);
  }
  close(holderFd);
  if (!refusal_.empty() && fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
}

CheckedScoresFolder::~CheckedScoresFolder() {
  if (fd_ >= 0) close(fd_);
}

std::string shellQuoted(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789/._+,:@%-") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace launcher
