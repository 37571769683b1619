// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/BoardOrder.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace carrots {

void Swap(std::int32_t& a, std::int32_t& b) {
  const std::int32_t kept = a;
  a = b;
  b = kept;
}

std::string BoardLine(const std::string& name, const std::string& time, const std::string& kills) {
  return name + "         -         " + time + "         -        " + kills;
}

namespace {

constexpr std::string_view kBeforeTime = "         -         ";
constexpr std::string_view kBeforeKills = "         -        ";

// The board's order as sorting keys: the kills, most first, in the high half, the record's
// place in the file in the low half, so that equal kills keep the file's order.
std::vector<std::uint64_t> boardOrder(const std::vector<ScoreRecord>& records) {
  std::vector<std::uint64_t> keys(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto fewerKills = static_cast<std::uint32_t>(
        std::int64_t{std::numeric_limits<std::int32_t>::max()} - records[i].kills);
    keys[i] = (std::uint64_t{fewerKills} << 32) | i;
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

std::vector<std::string> BoardLines(const std::vector<ScoreRecord>& records) {
  // A record's place must fit the low half of its key; no board comes near 4 billion lines.
  if (records.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("too many score records for the board");
  std::vector<std::string> lines;
  lines.reserve(records.size());
  // Each line is put together in a buffer and copied once into a string of its own size.
  constexpr std::size_t kNumberDigits = 11;  // "-2147483648"
  std::string line;
  const std::vector<std::uint64_t> order = boardOrder(records);
  // The records are visited out of file order, each one likely out of the cache: ask for
  // the one a few lines ahead while this one is written.
  constexpr std::size_t kLookAhead = 8;
  for (std::size_t n = 0; n < order.size(); ++n) {
    if (n + kLookAhead < order.size())
      __builtin_prefetch(&records[order[n + kLookAhead] & 0xFFFFFFFFu]);
    const ScoreRecord& r = records[order[n] & 0xFFFFFFFFu];
    const std::size_t longest =
        r.name.size() + kBeforeTime.size() + kBeforeKills.size() + 2 * kNumberDigits;
    if (line.size() < longest) line.resize(longest);
    char* const start = line.data();
    char* const end = start + line.size();
    char* p = start;
    p = std::copy(r.name.begin(), r.name.end(), p);
    p = std::copy(kBeforeTime.begin(), kBeforeTime.end(), p);
    p = std::to_chars(p, end, r.time).ptr;
    p = std::copy(kBeforeKills.begin(), kBeforeKills.end(), p);
    p = std::to_chars(p, end, r.kills).ptr;
    lines.emplace_back(start, p);
  }
  return lines;
}

}  // namespace carrots
