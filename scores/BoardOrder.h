// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scores/ScoreReader.h"

namespace carrots {

// Exchanges two kill counts.
void Swap(std::int32_t& a, std::int32_t& b);

// The board line of one record: name, "         -         ", time, "         -        ",
// kills.
std::string BoardLine(const std::string& name, const std::string& time, const std::string& kills);

// The board's lines: the most kills first, records with equal kills in file order.
std::vector<std::string> BoardLines(const std::vector<ScoreRecord>& records);

}  // namespace carrots
