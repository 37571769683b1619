// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace bench {

// A score file of `records` record lines, the same for every run: random names of up to five
// letters, times and kills, with few distinct kill counts, so that many records tie, as in
// real play.
std::string seededScoreFile(std::int64_t records);

}  // namespace bench
