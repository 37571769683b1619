// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cstdint>

#include "bench/ProcessStats.h"

namespace bench {

// Gathers pipe output in buffered_ and cuts one line from it per call; text beyond that line stays
// for the next call, so a line already buffered is returned even with a timeout of 0.
std::optional<std::string> LineReader::readLine(int timeoutMs) {
  const std::int64_t deadline = monotonicNs() + std::int64_t{timeoutMs} * 1000000;
  for (;;) {
    if (const auto end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    const std::int64_t leftMs = (deadline - monotonicNs()) / 1000000;
    if (leftMs <= 0 || fd_ < 0) return std::nullopt;
    pollfd ready{fd_, POLLIN, 0};
    // Timeout and interruption both go round again, where the deadline decides.
    if (poll(&ready, 1, static_cast<int>(leftMs)) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(fd_, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;
    buffered_.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace bench
