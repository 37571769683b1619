// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/BoardOrder.h"

#include <algorithm>
#include <numeric>

namespace carrots {

void Swap(std::int32_t& a, std::int32_t& b) {
  const std::int32_t kept = a;
  a = b;
  b = kept;
}

std::string BoardLine(const std::string& name, const std::string& time, const std::string& kills) {
  return name + "         -         " + time + "         -        " + kills;
}

std::vector<std::string> BoardLines(const std::vector<ScoreRecord>& records) {
  std::vector<std::size_t> order(records.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&records](std::size_t a, std::size_t b) {
    return records[a].kills > records[b].kills;
  });
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const std::size_t i : order) {
    const ScoreRecord& r = records[i];
    lines.push_back(BoardLine(r.name, std::to_string(r.time), std::to_string(r.kills)));
  }
  return lines;
}

}  // namespace carrots
