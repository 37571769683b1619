// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/XServerCpu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace bench {
namespace {

// The inodes of the listening sockets at `path`, as a file or in the abstract namespace.
std::set<std::string> listeningSocketInodes(const std::string& path) {
  std::set<std::string> inodes;
  std::ifstream table("/proc/net/unix");
  std::string line;
  std::getline(table, line);  // the column headings
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, refs, protocol, flags, type, state, inode, name;
    fields >> slot >> refs >> protocol >> flags >> type >> state >> inode >> name;
    // Accepted connections are listed under the same path but in another state, so the path alone
    // would not single out the listener. The table writes abstract names with a leading "@". A
    // socket without a name leaves `name` empty and never matches.
    if (state == "01" && (name == path || name == "@" + path)) inodes.insert(inode);
  }
  return inodes;
}

}  // namespace

std::optional<pid_t> localXServer() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] != ':') return std::nullopt;
  // Drops the screen number: ":0.0" gives "0". For ":1" find returns npos, and substr then keeps
  // the whole rest.
  const std::string number = std::string(display + 1).substr(0, std::string(display + 1).find('.'));
  const std::set<std::string> inodes = listeningSocketInodes("/tmp/.X11-unix/X" + number);
  if (inodes.empty()) return std::nullopt;
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = process.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process whose descriptors may not be listed sets `error` and yields no entries, so the
    // search moves on to the next one.
    for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", error)) {
      const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
      // Cuts off the 8 characters of "socket:[" and the closing bracket: "socket:[12345]" has 14,
      // so 5 are taken from index 8. A link that cannot be read gives an empty target, which fails
      // the prefix test.
      if (target.rfind("socket:[", 0) == 0 && inodes.contains(target.substr(8, target.size() - 9)))
        return static_cast<pid_t>(std::stol(pid));
    }
  }
  return std::nullopt;
}

double scheduledCpuSeconds(pid_t pid) {
  std::error_code error;
  double ns = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream file(task.path() / "schedstat");
    double running = 0;
    // A thread that ends before its file is read adds nothing, and a process that has gone totals
    // 0.
    if (file >> running) ns += running;  // the first field: time on a CPU, in ns
  }
  return ns / 1e9;
}

}  // namespace bench
