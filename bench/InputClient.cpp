// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/InputClient.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "bench/ProcessStats.h"

namespace bench {
namespace {

constexpr int kEndWaitRounds = 200;  // of 10 ms

}  // namespace

InputClient::InputClient() {
  int in[2];
  int out[2];
  if (pipe(in) != 0) throw std::runtime_error("cannot create a pipe");
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    throw std::runtime_error("cannot create a pipe");
  }
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    execlp("xdotool", "xdotool", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  commands_ = in[1];
  output_ = out[0];
  lines_.setFd(output_);
}

InputClient::~InputClient() {
  // At the end of its input xdotool ends by itself.
  if (commands_ >= 0) close(commands_);
  if (output_ >= 0) close(output_);
  if (pid_ <= 0) return;
  // One still searching for a window that never came is ended.
  int status = 0;
  for (int waited = 0; waitpid(pid_, &status, WNOHANG) == 0; ++waited) {
    if (waited == kEndWaitRounds) kill(pid_, SIGKILL);
    usleep(10000);
  }
}

void InputClient::send(const std::string& command) {
  const std::string line = command + "\n";
  std::size_t sent = 0;
  while (sent < line.size()) {
    const ssize_t n = write(commands_, line.data() + sent, line.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("xdotool no longer takes commands");
    sent += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> InputClient::readLine(int timeoutMs) {
  return lines_.readLine(timeoutMs);
}

std::string InputClient::visibleWindowOf(pid_t pid, int timeoutMs) {
  // A toolkit keeps hidden windows of its own besides the one the player sees. xdotool holds
  // back what search prints until a later command writes: the pointer's place follows it.
  send("search --sync --onlyvisible --limit 1 --pid " + std::to_string(pid));
  send("getmouselocation");
  std::string window;
  for (;;) {
    const auto line = readLine(timeoutMs);
    if (!line) break;
    if (line->rfind("x:", 0) == 0) break;
    if (window.empty()) window = *line;
  }
  if (window.empty() || window.find_first_not_of("0123456789") != std::string::npos)
    throw std::runtime_error("no window shown by process " + std::to_string(pid));
  return window;
}

}  // namespace bench
