#include "scores/ScoreFile.h"

namespace carrots {

void AppendScoreRecord(const std::string&, std::int32_t, std::int32_t) {}

void CreateScoreFile() {}

}  // namespace carrots
