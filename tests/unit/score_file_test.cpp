// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score file: its exact bytes, reading it back, and every error the game can meet.
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>

#include "scores/InOutErrors.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreReader.h"
#include "tests/support/InOutErrorMessage.h"
#include "tests/support/TempWorkingDir.h"
#include "ui/Errors.h"

namespace {

using carrots::AppendScoreRecord;
using carrots::CreateScoreFile;
using carrots::ReadScoreRecords;
using carrots::ScoreRecord;

const std::string kHeadings =
    "   Name                       Time                            Kills\r\n"
    "   ---------------------------------------------------------------------------\r\n";
const std::string kGap25(25, ' ');
const std::string kGap31(31, ' ');

std::string tomLine() {
  return "Tom" + kGap25 + "1234" + kGap31 + "57\r\n";
}

// The code of the input/output error that `operation` raises, or 0 when it raises none.
int errorCodeOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const ui::InOutError& error) {
    return error.code();
  }
  return 0;
}

using testing_support::messageOf;

constexpr int kChildCouldNotDrop = 200;
constexpr int kChildOtherFailure = 201;
constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child and returns the error code it raised, 0 for none. Asked to
// run unprivileged, root's child becomes the user "nobody", since root passes every
// permission check; any other user's child stays that user, whom a file's mode binds.
int errorCodeInChild(const std::function<void()>& body, bool unprivileged) {
  const pid_t child = fork();
  if (child == 0) {
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(kChildCouldNotDrop);
    try {
      _exit(errorCodeOf(body));
    } catch (...) {
      _exit(kChildOtherFailure);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class ScoreFile : public ::testing::Test {
 protected:
  testing_support::TempWorkingDir dir;

  std::string bytes() const { return dir.read(carrots::kScoreFileName); }
  void write(const std::string& content) const { dir.write(carrots::kScoreFileName, content); }
};

// --- writing --------------------------------------------------------------------------

TEST_F(ScoreFile, CreateWritesTheTwoHeadingLinesAnd149BytesOverAnyContent) {
  CreateScoreFile();
  EXPECT_EQ(bytes(), kHeadings);
  EXPECT_EQ(bytes().size(), 149u);
  write(kHeadings + tomLine() + tomLine() + "garbage");
  CreateScoreFile();
  EXPECT_EQ(bytes(), kHeadings);
}

TEST_F(ScoreFile, CreateThenAppendGivesThe216ByteExample) {
  CreateScoreFile();
  AppendScoreRecord("Tom", 1234, 57);
  EXPECT_EQ(bytes(), kHeadings + tomLine());
  EXPECT_EQ(bytes().size(), 216u);
}

TEST_F(ScoreFile, RecordLinesHoldNameGapsAndDecimalNumbers) {
  struct Case {
    std::string name;
    std::int32_t time, kills;
    std::string line;
  };
  const Case cases[] = {
      {"Tom", 1234, 57, "Tom" + kGap25 + "1234" + kGap31 + "57\r\n"},
      {"", 0, 0, kGap25 + "0" + kGap31 + "0\r\n"},
      {"Peter", 7, 100, "Peter" + kGap25 + "7" + kGap31 + "100\r\n"},
      {"A B", -5, -2147483647 - 1, "A B" + kGap25 + "-5" + kGap31 + "-2147483648\r\n"},
      {"J\xF6rg", 2147483647, 3, "J\xF6rg" + kGap25 + "2147483647" + kGap31 + "3\r\n"},
      // Control characters would break or forge lines.
      {"a\r\nb", 1, 2, "a??b" + kGap25 + "1" + kGap31 + "2\r\n"},
      {"\t\x7f\x1f\x01", 1, 2, "????" + kGap25 + "1" + kGap31 + "2\r\n"},
      // A longer name would push its tail into the time field.
      {"Maximilian", 1, 2, "Maxim" + kGap25 + "1" + kGap31 + "2\r\n"},
  };
  for (const Case& c : cases) {
    write(kHeadings);
    AppendScoreRecord(c.name, c.time, c.kills);
    EXPECT_EQ(bytes(), kHeadings + c.line) << c.name;
  }
}

TEST_F(ScoreFile, AppendOnAMissingFileCreatesItWithTheHeadingLines) {
  ASSERT_FALSE(dir.exists(carrots::kScoreFileName));
  AppendScoreRecord("Tom", 1234, 57);
  EXPECT_EQ(bytes(), kHeadings + tomLine());
}

TEST_F(ScoreFile, AppendEndsAnUnfinishedLastLineOrAnEmptyFilesHeadingsFirst) {
  const std::string unfinished = kHeadings + "Tom" + kGap25 + "1234" + kGap31 + "57";
  const std::pair<std::string, std::string> cases[] = {
      {unfinished, unfinished + "\r\n" + tomLine()},
      {kHeadings + "x\r", kHeadings + "x\r\r\n" + tomLine()},
      {kHeadings + "x\n", kHeadings + "x\n" + tomLine()},  // LF alone already ends it
      {"", kHeadings + tomLine()},  // an empty file gets its headings, as a new one does
  };
  for (const auto& [before, after] : cases) {
    write(before);
    AppendScoreRecord("Tom", 1234, 57);
    EXPECT_EQ(bytes(), after);
  }
  write(unfinished);
  AppendScoreRecord("Tom", 1234, 57);
  const std::vector<ScoreRecord> records = ReadScoreRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].kills, 57);
}

// The board takes the first two lines for headings whatever they hold, so a record must
// land on line 3; the bytes already there stay as they are.
TEST_F(ScoreFile, AppendToAFileOfOneLinePutsTheRecordOnLine3) {
  const std::string heading2 =
      "   ---------------------------------------------------------------------------\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"   Name  Ti", "   Name  Ti\r\n" + heading2},  // a heading cut short
      {"\r", "\r\r\n" + heading2},                    // a lone CR
      {"just one line\r\n", "just one line\r\n" + heading2},
      {"\n", "\n" + heading2},
  };
  for (const auto& [before, mended] : cases) {
    write(before);
    AppendScoreRecord("Tom", 1234, 57);
    EXPECT_EQ(bytes(), mended + tomLine()) << before;
    const std::vector<ScoreRecord> records = ReadScoreRecords();
    ASSERT_EQ(records.size(), 1u) << before;
    EXPECT_EQ(records[0].name, "Tom  ");
    EXPECT_EQ(records[0].kills, 57);
  }
}

// The file may only grow by 10 more bytes: the write is cut short.
TEST_F(ScoreFile, AFailedAppendLeavesTheFileAsItWas) {
  const std::string before = kHeadings + tomLine();
  write(before);
  auto appendWithLittleRoom = [&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{before.size() + 10, before.size() + 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    AppendScoreRecord("Anna", 99, 12);
  };
  EXPECT_EQ(errorCodeInChild(appendWithLittleRoom, false), 101);
  EXPECT_EQ(bytes(), before);

  // A file created by the append itself is removed again: it was missing before.
  std::filesystem::remove(dir.path() / carrots::kScoreFileName);
  auto appendWithNoRoom = [] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    AppendScoreRecord("Anna", 99, 12);
  };
  EXPECT_EQ(errorCodeInChild(appendWithNoRoom, false), 101);
  EXPECT_FALSE(dir.exists(carrots::kScoreFileName));
}

// Makes every later call of the system call `number` in this process fail with `errnum`,
// through a seccomp filter: how a disk or a file system refuses a step that tmpfs never
// refuses. For a child process only.
bool failSystemCall(long number, int errnum) {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(number), 0, 1),
      BPF_STMT(BPF_RET | BPF_K,
               SECCOMP_RET_ERRNO | (static_cast<__u32>(errnum) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Clearing a file of records fails at each of its steps in turn: it keeps its records, and
// never loses its headings. A write that gets only 100 of the headings' 149 bytes in is the
// case that emptied the file when it was cut first.
TEST_F(ScoreFile, AClearThatFailsAtAnyStepKeepsTheRecords) {
  struct Case {
    const char* step;
    std::function<bool()> fault;  // false when it cannot be set up
    int code;
  };
  const Case cases[] = {
      {"writing the headings",
       [] {
         signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{100, 100};
         return setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       101},
      {"syncing them", [] { return failSystemCall(SYS_fsync, EIO); }, 29},
      {"cutting the file", [] { return failSystemCall(SYS_ftruncate, ENOSPC); }, 101},
  };
  constexpr int kNoFault = 202;
  const std::string before = kHeadings + tomLine() + tomLine();
  for (const Case& c : cases) {
    write(before);
    const int code = errorCodeInChild(
        [&] {
          if (!c.fault()) _exit(kNoFault);
          CreateScoreFile();
        },
        false);
    if (code == kNoFault) {
      ADD_FAILURE() << "could not make " << c.step << " fail";
      continue;
    }
    EXPECT_EQ(code, c.code) << c.step;
    EXPECT_EQ(bytes(), before) << c.step;
  }
  CreateScoreFile();  // and with nothing in the way
  EXPECT_EQ(bytes(), kHeadings);
}

// --- reading --------------------------------------------------------------------------

TEST_F(ScoreFile, ReadingGivesBackTheWrittenRecordsWithTheirNamesFilledTo5) {
  CreateScoreFile();
  AppendScoreRecord("Tom", 1234, 57);
  AppendScoreRecord("", 0, 3);
  AppendScoreRecord("Peter", -1, -2);
  const std::vector<ScoreRecord> records = ReadScoreRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "Tom  ");
  EXPECT_EQ(records[0].time, 1234);
  EXPECT_EQ(records[0].kills, 57);
  EXPECT_EQ(records[1].name, "     ");
  EXPECT_EQ(records[1].kills, 3);
  EXPECT_EQ(records[2].name, "Peter");
  EXPECT_EQ(records[2].time, -1);
  EXPECT_EQ(records[2].kills, -2);
}

TEST_F(ScoreFile, OddRecordLinesReadByTheRules) {
  struct Case {
    const char* what;
    std::string records;  // after the heading lines
    std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> expected;
  };
  const std::string thirtyTwoZeros(32, '0');
  const Case cases[] = {
      {"blank last line", tomLine() + "\r\n", {{"Tom  ", 1234, 57}, {"", 0, 0}}},
      {"no line end at the end", "Tom   1234 57", {{"Tom  ", 1234, 57}}},
      {"hexadecimal",
       "abcde $1F 0x10\r\nfghij -$10 0XfF\r\n",
       {{"abcde", 31, 16}, {"fghij", -16, 255}}},
      {"32-bit limits",
       "a     2147483647 -2147483648\r\nb     -$80000000 +7\r\n",
       {{"a    ", 2147483647, -2147483647 - 1}, {"b    ", -2147483647 - 1, 7}}},
      {"short name stops at the line end", "Tom\r\n", {{"Tom", 0, 0}}},
      {"missing kills taken from the next line",
       "Tom   1234\r\n57 junk\r\nnext  1 2\r\n",
       {{"Tom  ", 1234, 57}, {"next ", 1, 2}, {"", 0, 0}}},
      {"lone CR is a character", "ab\rcd 5 6\r\n", {{"ab\rcd", 5, 6}}},
      {"LF alone ends a line", "ab\n   5 6\n", {{"ab", 5, 6}, {"", 0, 0}}},
      {"a number field is at most 32 characters",
       "x     " + thirtyTwoZeros + "9\r\n",
       {{"x    ", 0, 9}}},
      {"control bytes separate numbers",
       "n\x01\x02\x03\x04\x05\t7\x1f\x0b"
       "8\r\n",
       {{"n\x01\x02\x03\x04", 7, 8}}},
  };
  for (const Case& c : cases) {
    write(kHeadings + c.records);
    const std::vector<ScoreRecord> records = ReadScoreRecords();
    ASSERT_EQ(records.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& [name, time, kills] = c.expected[i];
      EXPECT_EQ(records[i].name, name) << c.what << " #" << i;
      EXPECT_EQ(records[i].time, time) << c.what << " #" << i;
      EXPECT_EQ(records[i].kills, kills) << c.what << " #" << i;
    }
  }
}

// A line that lies whole in the reader's buffer is read straight from it, any other by the
// general rules: both must give the same records wherever the buffer's edge falls. The
// buffer holds 64 KiB; a long first record puts its edge at each byte of the odd lines in turn.
TEST_F(ScoreFile, RecordsReadTheSameWhereverTheReadingBufferEnds) {
  const std::string odd = "abcde $1F 0x10\r\nTom   1234\r\n57 junk\r\nab\rcd 5 6\r\nab\n   5 6\n" +
                          ("x     " + std::string(32, '0') + "9\r\n") +
                          "n\x01\x02\x03\x04\x05\t7\x1f\x0b"
                          "8\r\n" +
                          tomLine();
  constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;
  std::vector<ScoreRecord> first;
  const std::string end = "q     1 2\r\nTom\r\n";
  for (std::size_t shift = 0; shift <= odd.size() + end.size(); ++shift) {
    std::string padding = "pad   1 2";
    padding.append(kBufferBytes - kHeadings.size() - shift - padding.size() - 2, ' ');
    write(kHeadings + padding + "\r\n" + odd + "bad   12 1x\r\n" + end);
    std::vector<ScoreRecord> records;
    // The bad line raises once skipped; the lines before it are read by then.
    EXPECT_EQ(messageOf([&] { records = ReadScoreRecords(); }), "Invalid numeric input");
    write(kHeadings + padding + "\r\n" + odd + end);
    records = ReadScoreRecords();
    if (shift == 0) {
      first = records;
      ASSERT_EQ(first.size(), 12u);  // one per line, the line taken by a kills count too
      EXPECT_EQ(first[2].time, 1234);
      EXPECT_EQ(first[2].kills, 57);
      EXPECT_EQ(first[5].kills, 9);  // a number field ends after 32 characters
      continue;
    }
    ASSERT_EQ(records.size(), first.size())
        << "edge " << shift << " bytes before the odd lines' end";
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].name, first[i].name) << "shift " << shift << " #" << i;
      EXPECT_EQ(records[i].time, first[i].time) << "shift " << shift << " #" << i;
      EXPECT_EQ(records[i].kills, first[i].kills) << "shift " << shift << " #" << i;
    }
  }
}

TEST_F(ScoreFile, NoRecordsInAMissingFileOrOneOfFewerThanThreeLines) {
  EXPECT_TRUE(ReadScoreRecords().empty());
  EXPECT_FALSE(dir.exists(carrots::kScoreFileName));  // reading creates nothing
  for (const std::string content : {"", "one line", "one line\r\n", "a\r\nb", "a\r\nb\r\n"}) {
    write(content);
    EXPECT_TRUE(ReadScoreRecords().empty()) << content;
  }
}

TEST(ScoreInteger, AcceptsSignedDecimalAndHexadecimalIn32BitsOnly) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"0", 0},
      {"-0", 0},
      {"+12", 12},
      {"007", 7},
      {"$ff", 255},
      {"0x7FFFFFFF", 2147483647},
      {"-0x80000000", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999999999999999", std::nullopt},
      {"12a4", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"$-1", std::nullopt},
      {"--1", std::nullopt},
      {"1.5", std::nullopt},
      {"\xE9", std::nullopt},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(carrots::ParseScoreInteger(text), value) << text;
}

// The bad record raises only once its line is skipped, so the reader stands on the next.
TEST_F(ScoreFile, LettersInANumberFieldRaise106AfterTheLineIsSkipped) {
  write(kHeadings + "Tom   12a4 57\r\nAnn   5 6\r\n");
  std::optional<carrots::ScoreReader> reader = carrots::ScoreReader::OpenIfPresent();
  ASSERT_TRUE(reader);
  reader->skipLine();
  reader->skipLine();
  EXPECT_EQ(errorCodeOf([&] { reader->ReadScoreRecord(); }), 106);
  const ScoreRecord next = reader->ReadScoreRecord();
  EXPECT_EQ(next.name, "Ann  ");
  EXPECT_EQ(next.time, 5);
  EXPECT_EQ(next.kills, 6);
  EXPECT_TRUE(reader->eof());
  EXPECT_EQ(messageOf(ReadScoreRecords), "Invalid numeric input");
}

TEST_F(ScoreFile, OverflowingFieldsRaise106) {
  for (const std::string line : {"a     2147483648 1\r\n", "a     1 -2147483649\r\n"}) {
    write(kHeadings + line);
    EXPECT_EQ(errorCodeOf(ReadScoreRecords), 106) << line;
  }
}

// --- errors ---------------------------------------------------------------------------

TEST_F(ScoreFile, AFolderCarryingTheNameIsRefusedWithCode5) {
  std::filesystem::create_directory(dir.path() / carrots::kScoreFileName);
  EXPECT_EQ(messageOf([] { AppendScoreRecord("Tom", 1, 2); }), "File access denied");
  EXPECT_EQ(errorCodeOf(CreateScoreFile), 5);
  EXPECT_EQ(errorCodeOf(ReadScoreRecords), 5);
}

TEST_F(ScoreFile, APipeCarryingTheNameIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(carrots::kScoreFileName, 0666), 0);
  EXPECT_EQ(errorCodeOf(ReadScoreRecords), 5);
  EXPECT_EQ(errorCodeOf([] { AppendScoreRecord("Tom", 1, 2); }), 5);
}

// The file is made unwritable, then unreadable, to the user the child runs as: the player
// themself, or "nobody" for root, for whom the folder is readable but not writable.
TEST_F(ScoreFile, AFileTheUserMayNotWriteOrReadIsRefusedWithCode5) {
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
  write(kHeadings + tomLine());
  ASSERT_EQ(chmod(carrots::kScoreFileName, 0444), 0);
  auto append = [] { AppendScoreRecord("Ann", 1, 2); };
  const int appendCode = errorCodeInChild(append, true);
  if (appendCode == kChildCouldNotDrop) GTEST_SKIP() << "cannot switch to an unprivileged user";
  EXPECT_EQ(appendCode, 5);
  EXPECT_EQ(errorCodeInChild(CreateScoreFile, true), 5);
  EXPECT_EQ(errorCodeInChild(ReadScoreRecords, true), 0);  // reading is still allowed
  EXPECT_EQ(bytes(), kHeadings + tomLine());

  ASSERT_EQ(chmod(carrots::kScoreFileName, 0200), 0);
  EXPECT_EQ(errorCodeInChild(ReadScoreRecords, true), 5);
}

TEST_F(ScoreFile, ARemovedWorkingFolderRaisesCode3) {
  const std::filesystem::path gone = dir.path() / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  EXPECT_EQ(messageOf([] { AppendScoreRecord("Tom", 1, 2); }), "Invalid filename");
  EXPECT_EQ(errorCodeOf(CreateScoreFile), 3);
  EXPECT_EQ(errorCodeOf(ReadScoreRecords), 3);
}

TEST_F(ScoreFile, NoFreeFileHandleRaisesCode4) {
  write(kHeadings);
  auto withEveryHandleTaken = [](const std::function<void()>& operation) {
    return [operation] {
      constexpr rlim_t kHandles = 32;
      const rlimit limit{kHandles, kHandles};
      setrlimit(RLIMIT_NOFILE, &limit);
      while (dup(0) >= 0) {
      }
      operation();
    };
  };
  EXPECT_EQ(errorCodeInChild(withEveryHandleTaken([] { AppendScoreRecord("a", 1, 2); }), false), 4);
  EXPECT_EQ(errorCodeInChild(withEveryHandleTaken(CreateScoreFile), false), 4);
  EXPECT_EQ(errorCodeInChild(withEveryHandleTaken(ReadScoreRecords), false), 4);
  EXPECT_EQ(bytes(), kHeadings);
}

// The game's platform has its own codes for what Linux reports; an error without a
// mapping of its own must not borrow the words of another.
TEST(InOutErrorCodes, EachSystemErrorHasTheCodeOfWhatWentWrong) {
  using carrots::FileStep;
  struct Case {
    int errnum;
    FileStep step;
    int code;
  };
  const Case cases[] = {
      {ENOENT, FileStep::Opening, 2},       {ENOTDIR, FileStep::Opening, 3},
      {ENAMETOOLONG, FileStep::Opening, 3}, {ELOOP, FileStep::Opening, 3},
      {EMFILE, FileStep::Opening, 4},       {ENFILE, FileStep::Opening, 4},
      {EACCES, FileStep::Opening, 5},       {EPERM, FileStep::Opening, 5},
      {EROFS, FileStep::Opening, 5},        {EISDIR, FileStep::Opening, 5},
      {ETXTBSY, FileStep::Opening, 5},      {ENOSPC, FileStep::Writing, 101},
      {EDQUOT, FileStep::Writing, 101},     {EFBIG, FileStep::Writing, 101},
      {ENOSPC, FileStep::Opening, 112},     {EDQUOT, FileStep::Opening, 112},
      {EIO, FileStep::Reading, 30},         {EIO, FileStep::Writing, 29},
      {EIO, FileStep::Opening, 31},         {EINTR, FileStep::Reading, 31},
      {ENETDOWN, FileStep::Reading, 31},    {ENETUNREACH, FileStep::Writing, 31},
      {EPIPE, FileStep::Writing, 31},       {ESTALE, FileStep::Opening, 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(carrots::InOutErrorCode(c.errnum, c.step), c.code) << strerror(c.errnum);
}

// /proc/self/mem is a plain file whose first byte cannot be read: the read fails with EIO.
TEST_F(ScoreFile, AReadFaultIsIOError30NotAnAccessDenial) {
  std::filesystem::create_symlink("/proc/self/mem", dir.path() / carrots::kScoreFileName);
  EXPECT_EQ(messageOf(ReadScoreRecords), "I/O error 30");
}

TEST(InOutErrorMessages, OtherCodesShowTheirNumber) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {32, "I/O error 32"},
      {112, "I/O error 112"},
  };
  for (const auto& [code, message] : cases) {
    try {
      carrots::RaiseInOutError(code);
      ADD_FAILURE() << "nothing raised for " << code;
    } catch (const ui::InOutError& error) {
      EXPECT_EQ(error.code(), code);
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
