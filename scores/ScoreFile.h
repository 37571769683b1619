// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace carrots {

// The score file, "file1.txt" in the current folder: two heading lines, then one record
// line per life lost or level completed. Every failure raises ui::InOutError.
inline constexpr const char* kScoreFileName = "file1.txt";

// The two heading lines, without their CR LF: titles for a person reading the file.
inline constexpr std::string_view kHeadingLine1 =
    "   Name                       Time                            Kills";
inline constexpr std::string_view kHeadingLine2 =
    "   ---------------------------------------------------------------------------";
inline constexpr std::string_view kLineEnd = "\r\n";

inline constexpr std::size_t kNameLength = 5;  // characters of a name, at most

// Name, 25 spaces, time, 31 spaces, kills, CR LF. A control character in the name would
// break or forge record lines, so each one (codes below 32, and 127) is written as "?".
std::string ScoreRecordLine(const std::string& name, std::int32_t time, std::int32_t kills);

// Appends one record line, on disk when it returns, so that the board finds it on line 3
// or later: a missing or empty file gets its two heading lines first, a file of one line
// gets that line ended and the second heading line, and a last line without a line end is
// ended. Earlier bytes never change. A failed append leaves the file as it was, a missing
// file missing. Holds the file's exclusive lock throughout.
void AppendScoreRecord(const std::string& name, std::int32_t time, std::int32_t kills);

// Creates the file, or empties it, with its two heading lines; on disk when it returns.
// A failure leaves a file that began with the headings with its old bytes or with exactly
// the headings, never shorter. Holds the file's exclusive lock throughout.
void CreateScoreFile();

}  // namespace carrots
