// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records with names of any bytes (the game passes Windows-1252 names, the player types
// what he likes) appended to any score file: missing, empty, well formed, cut anywhere,
// a lone CR, any bytes; sometimes the scores cleared first. The file must then be exactly
// the old bytes, the mend that puts the record on line 3 or later, and the record lines;
// on a well-formed file every record reads back as written. Never a crash, a hang or a
// leak.
//
// The record line and the mend are written out a second time here, independently of
// scores/, as the oracle.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scores/ScoreFile.h"
#include "scores/ScoreReader.h"
#include "tests/fuzz/FuzzWorkingFolder.h"
#include "ui/Errors.h"

namespace {

const std::string kHeading1 = "   Name                       Time                            Kills";
const std::string kHeading2 =
    "   ---------------------------------------------------------------------------";
const std::string kHeadings = kHeading1 + "\r\n" + kHeading2 + "\r\n";
constexpr std::size_t kNameLength = 5;  // characters

struct Record {
  std::string name;
  std::int32_t time = 0;
  std::int32_t kills = 0;
};

// Five characters at most; a control character would break or forge a line.
std::string writtenName(const std::string& name) {
  std::string written = name.substr(0, kNameLength);
  for (char& c : written)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return written;
}

std::string recordLine(const Record& r) {
  return writtenName(r.name) + std::string(25, ' ') + std::to_string(r.time) +
         std::string(31, ' ') + std::to_string(r.kills) + "\r\n";
}

// What the append writes before its record, so that the record is a line of its own
// and no earlier than line 3.
std::string mendBefore(const std::string& file) {
  if (file.empty()) return kHeadings;
  const std::size_t firstLf = file.find('\n');
  if (firstLf == std::string::npos) return "\r\n" + kHeading2 + "\r\n";
  if (firstLf == file.size() - 1) return kHeading2 + "\r\n";
  return file.back() == '\n' ? "" : "\r\n";
}

Record anyRecord(FuzzedDataProvider& data) {
  Record r;
  r.name = data.ConsumeRandomLengthString(12);
  r.time = data.ConsumeIntegral<std::int32_t>();
  r.kills = data.ConsumeIntegral<std::int32_t>();
  return r;
}

enum class Prior : std::uint8_t {
  Missing,
  WellFormed,
  WellFormedCut,
  AnyBytes,
  kMaxValue = AnyBytes
};

const fuzzing::WorkingFolder& workingFolder() {
  static const fuzzing::WorkingFolder folder;
  return folder;
}

[[noreturn]] void mismatch(const char* what) {
  workingFolder().fail(what);
}

std::string fileBytes() {
  std::ifstream in(carrots::kScoreFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const fuzzing::InWorkingFolder here(workingFolder());
  FuzzedDataProvider data(bytes, size);
  const auto prior = data.ConsumeEnum<Prior>();
  const bool clearFirst = data.ConsumeIntegralInRange(0, 7) == 0;
  const int appends = data.ConsumeIntegralInRange(1, 3);

  std::vector<Record> appended;
  for (int i = 0; i < appends; ++i) appended.push_back(anyRecord(data));

  // The file before: its bytes, and the records it holds when it is well formed.
  unlink(carrots::kScoreFileName);
  std::string file;
  std::vector<Record> held;
  bool wellFormed = true;
  if (prior == Prior::WellFormed || prior == Prior::WellFormedCut) {
    file = kHeadings;
    const int records = data.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < records; ++i) {
      held.push_back(anyRecord(data));
      file += recordLine(held.back());
    }
    if (prior == Prior::WellFormedCut) {
      file.resize(data.ConsumeIntegralInRange<std::size_t>(0, file.size()));
      wellFormed = false;
    }
  } else if (prior == Prior::AnyBytes) {
    file = data.ConsumeRemainingBytesAsString();
    wellFormed = false;
  }
  if (prior != Prior::Missing)
    std::ofstream(carrots::kScoreFileName, std::ios::binary)
        .write(file.data(), static_cast<std::streamsize>(file.size()));

  try {
    if (clearFirst) {
      carrots::CreateScoreFile();
      if (fileBytes() != kHeadings) mismatch("clearing left more than the heading lines");
      file = kHeadings;
      held.clear();
      wellFormed = true;
    }
    if (prior == Prior::Missing && !clearFirst) wellFormed = true;
    for (const Record& r : appended) {
      file += mendBefore(file) + recordLine(r);
      carrots::AppendScoreRecord(r.name, r.time, r.kills);
      if (fileBytes() != file) mismatch("the file is not the old bytes, the mend and the record");
    }
  } catch (const ui::Error& error) {
    mismatch(error.what());  // a plain file in a folder of our own: nothing may fail
  }

  // Records read back: only a well-formed file promises them.
  if (!wellFormed) return 0;
  std::vector<carrots::ScoreRecord> read;
  try {
    read = carrots::ReadScoreRecords();
  } catch (const ui::Error& error) {
    mismatch(error.what());
  }
  held.insert(held.end(), appended.begin(), appended.end());
  if (read.size() != held.size()) mismatch("a record went missing or one was added");
  for (std::size_t i = 0; i < held.size(); ++i) {
    std::string name = writtenName(held[i].name);
    name.resize(kNameLength, ' ');  // the gap before the time fills a short name
    if (read[i].name != name || read[i].time != held[i].time || read[i].kills != held[i].kills)
      mismatch("a record reads back otherwise than it was written");
  }
  return 0;
}
