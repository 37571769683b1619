// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/SeededScoreFile.h"

#include <random>

#include "scores/ScoreFile.h"

namespace bench {

// Builds the score file in memory: two heading lines, then one formatted line per record, all
// drawn from a generator with a fixed seed. Plain remainders keep the values the same across
// standard libraries, which distribution classes would not guarantee.
std::string seededScoreFile(std::int64_t records) {
  std::mt19937 random(42);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string file;
  file.append(carrots::kHeadingLine1).append(carrots::kLineEnd);
  file.append(carrots::kHeadingLine2).append(carrots::kLineEnd);
  for (std::int64_t i = 0; i < records; ++i) {
    std::string name;
    for (std::size_t k = random() % 6; k > 0; --k) name += letters[random() % letters.size()];
    // Separate statements fix the order of the draws; call arguments have none.
    const auto ticks = static_cast<std::int32_t>(random() % 1000000);
    const auto kills = static_cast<std::int32_t>(random() % 300);
    file += carrots::ScoreRecordLine(name, ticks, kills);
  }
  return file;
}

}  // namespace bench
