// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed `carrots` command, which the desktop entry starts too: starts the game in the
// player's data folder, so that its score file lives there and not in whatever folder the
// desktop or the terminal happens to be in. The game replaces this process and keeps its own
// name.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "launcher/FolderChecks.h"
#include "launcher/ScoresFolder.h"
#include "ui/Windows1252.h"
#include "ui/qt/window/QtBackend.h"

namespace {

namespace fs = std::filesystem;

// Where the game is installed, relative to this launcher's own folder (set by the build).
const char* const kProgramFromLauncher = CARROTS_PROGRAM_FROM_LAUNCHER;

// Says why on the terminal, if any, and in a box on the desktop; no game starts.
int showRefusal(int argc, char** argv, const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  ui::qt::QtBackend backend(argc, argv);
  backend.messageBox("carrots", ui::windows1252FromUtf8(text), ui::MessageIcon::Error);
  return 1;
}

int showStartError(int argc, char** argv, const std::string& why) {
  return showRefusal(argc, argv, "carrots cannot start: " + why + ".");
}

}  // namespace

int main(int argc, char** argv) {
  // Answered and refused here, the same as the game would: nothing is made for a question
  // or a wrong command line.
  const auto commandLine = carrots::argumentsOf(argc, argv);
  if (const auto answer = carrots::answerBeforeStart(commandLine)) return carrots::deliver(*answer);
  if (const auto options = carrots::readStartOptions(commandLine);
      const auto* answer = std::get_if<carrots::TerminalAnswer>(&options))
    return carrots::deliver(*answer);
  const fs::path folder = launcher::scoresFolder(std::getenv("XDG_DATA_HOME"),
                                                 launcher::homeFolder(std::getenv("HOME")));
  // A holding folder that others may write to is refused before anything is made in it.
  if (const std::string refusal = launcher::refusalOfHolder(folder, launcher::Player::current());
      !refusal.empty())
    return showRefusal(argc, argv, refusal);
  // A folder that is there but may not be used says first whose it is and who may write it.
  const std::string error = launcher::makeScoresFolder(folder);
  std::error_code notThere;
  if (!error.empty() && !fs::is_directory(folder, notThere))
    return showStartError(argc, argv, "the folder for the scores cannot be made: " + error);
  const launcher::CheckedScoresFolder checked(folder, launcher::Player::current());
  if (!checked.refusal().empty()) return showRefusal(argc, argv, checked.refusal());
  if (!error.empty())
    return showStartError(argc, argv, "the folder for the scores cannot be made: " + error);
  if (fchdir(checked.fd()) != 0)
    return showStartError(argc, argv, folder.string() + ": " + std::strerror(errno));

  std::error_code ignored;
  const fs::path self = fs::read_symlink("/proc/self/exe", ignored);
  const fs::path program = (self.parent_path() / kProgramFromLauncher).lexically_normal();
  std::vector<char*> arguments{const_cast<char*>(program.c_str())};
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  execv(program.c_str(), arguments.data());
  return showStartError(argc, argv, program.string() + ": " + std::strerror(errno));
}
