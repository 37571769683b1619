#pragma once

#include <cstdint>
#include <string>

namespace carrots {

// The score file, "file1.txt" in the current folder: two heading lines, then one record
// line per life lost or level completed. Every failure raises ui::InOutError.
inline constexpr const char* kScoreFileName = "file1.txt";

// Appends one record line: name, 25 spaces, time, 31 spaces, kills, CR LF.
void AppendScoreRecord(const std::string& name, std::int32_t time, std::int32_t kills);

// Creates the file, or empties it, with its two heading lines.
void CreateScoreFile();

}  // namespace carrots
