// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "launcher/ScoresFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace launcher {

namespace fs = std::filesystem;

fs::path scoresFolder(const char* xdgDataHome, const fs::path& home) {
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / "carrots";
  return home / ".local" / "share" / "carrots";
}

fs::path homeFolder(const char* homeVariable) {
  if (homeVariable != nullptr && fs::path(homeVariable).is_absolute()) return homeVariable;
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
    if (fs::path(user->pw_dir).is_absolute()) return user->pw_dir;
  return {};
}

std::string makeScoresFolder(const fs::path& folder) {
  if (!folder.is_absolute()) return "the player's home folder is not known";
  // mkdir one level at a time, so that every folder made here gets 0700 and no umask or
  // default mode of a library decides it.
  fs::path made;
  for (const fs::path& part : folder.lexically_normal()) {
    if (part.empty()) continue;
    made /= part;
    if (mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return made.string() + ": " + std::strerror(errno);
  }
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return folder.string() + ": " + std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return folder.string() + ": " + std::strerror(ENOTDIR);
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return folder.string() + ": " + std::strerror(errno);
  return {};
}

}  // namespace launcher
