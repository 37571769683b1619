// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score board on the real window, as the player meets it: from the click on HIGHSCORES
// to the end of the first paint of the filled board, and the peak memory of the game by then;
// then, on one board, from a typed key to the paint that shows it.
//   board_window_bench GAME [OTHER_GAME] [--runs N] [--records N,N,...] [--typing-records N]
//                      [--file SCORE_FILE]...
// The game runs in a fresh folder with a seeded score file. With CARROTS_REPORT_FIRST_FRAME
// set it writes the end of its first frame and of every paint of the board's text box to
// standard output. Clicks and keys go through xdotool, whose start is inside every figure.
// Given OTHER_GAME, the two run in turn on the same files, for figures side by side. A score
// file of one's own (--file) is opened as well, after the seeded ones.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/ProcessStats.h"
#include "bench/SeededScoreFile.h"

extern char** environ;

namespace {

constexpr int kFrameTimeoutMs = 120000;  // a board of millions of lines on an old build
constexpr int kDefaultRuns = 3;
constexpr int kKeysTyped = 7;
// Client-area points: inside HIGHSCORES, and inside the board's text box near its foot.
constexpr int kHighscoresX = 500, kHighscoresY = 250;
constexpr int kBoardX = 520, kBoardY = 420;

struct Options {
  std::vector<std::string> games;
  int runs = kDefaultRuns;
  std::vector<long> records = {1000, 100000, 1000000};
  long typingRecords = 100000;
  std::vector<std::string> files;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--records" && i + 1 < argc) {
      options.records.clear();
      for (const char* p = argv[++i]; *p != '\0';) {
        char* end = nullptr;
        options.records.push_back(std::strtol(p, &end, 10));
        p = *end == ',' ? end + 1 : end;
      }
    } else if (arg == "--file" && i + 1 < argc) {
      options.files.push_back(std::filesystem::absolute(argv[++i]));
    } else if (arg == "--typing-records" && i + 1 < argc) {
      options.typingRecords = std::atol(argv[++i]);
    } else {
      options.games.push_back(std::filesystem::absolute(arg));
    }
  }
  return options;
}

// Runs xdotool with `args` and waits for it.
void xdotool(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>("xdotool")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start xdotool");
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("xdotool " + args.front() + " failed");
}

// The next report of `kind` from the game, as its stamp and (for the text box) the player's
// edits so far.
struct Report {
  long long ns = 0;
  long edits = 0;
};

Report waitFor(bench::ChildProcess& game, const char* kind, long minEdits = 0) {
  const std::string prefix = std::string(kind) + " ";
  for (;;) {
    const auto line = game.readLine(kFrameTimeoutMs);
    if (!line) throw std::runtime_error(std::string("the game reported no ") + kind);
    if (line->rfind(prefix, 0) != 0) continue;
    Report report;
    if (std::sscanf(line->c_str() + prefix.size(), "%lld %ld", &report.ns, &report.edits) < 1)
      continue;
    if (report.edits >= minEdits) return report;
  }
}

struct Run {
  double boardMs = 0;
  double peakMb = 0;
  std::vector<double> keyMs;
};

Run openBoard(const std::string& game, const std::string& folder, bool type) {
  bench::ChildProcess child({game}, {"CARROTS_REPORT_FIRST_FRAME=1"}, folder);
  waitFor(child, "first-frame-ns");
  const std::string window = "--window";
  xdotool({"search", "--sync", "--name", "^Form1$", "mousemove", window, "%1",
           std::to_string(kHighscoresX), std::to_string(kHighscoresY)});
  Run run;
  const std::int64_t clicked = bench::monotonicNs();
  xdotool({"click", "1"});
  run.boardMs = static_cast<double>(waitFor(child, "memo-frame-ns").ns - clicked) / 1e6;
  if (type) {
    // The text box takes the keyboard once clicked; the cursor lands near its foot.
    xdotool({"search", "--name", "^Form1$", "mousemove", window, "%1", std::to_string(kBoardX),
             std::to_string(kBoardY), "click", "1"});
    usleep(300000);
    for (int k = 1; k <= kKeysTyped; ++k) {
      const std::int64_t pressed = bench::monotonicNs();
      xdotool({"key", "x"});
      run.keyMs.push_back(static_cast<double>(waitFor(child, "memo-frame-ns", k).ns - pressed) /
                          1e6);
      usleep(100000);
    }
  }
  run.peakMb = child.terminateAndReap();
  return run;
}

std::string spread(const std::vector<double>& values, const char* format) {
  char text[96];
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  std::string out;
  std::snprintf(text, sizeof text, format, bench::median(values));
  out += text;
  out += " (";
  std::snprintf(text, sizeof text, format, *low);
  out += text;
  out += " to ";
  std::snprintf(text, sizeof text, format, *high);
  out += text;
  out += ")";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  if (options.games.empty()) {
    std::fprintf(stderr, "usage: %s GAME [OTHER_GAME] [--runs N] [--records N,...]\n", argv[0]);
    return 2;
  }
  char folder[] = "/tmp/carrots-board-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  try {
    std::printf(
        "board on the real window: HIGHSCORES click to the board's first paint; "
        "medians of %d runs (lowest to highest)\n",
        options.runs);
    const auto measure = [&](const std::string& what) {
      std::vector<std::vector<double>> ms(options.games.size()), mb(options.games.size());
      for (int r = 0; r < options.runs; ++r)
        for (std::size_t g = 0; g < options.games.size(); ++g) {
          const Run run = openBoard(options.games[g], folder, false);
          ms[g].push_back(run.boardMs);
          mb[g].push_back(run.peakMb);
        }
      for (std::size_t g = 0; g < options.games.size(); ++g)
        std::printf("  %s%s: %s ms, peak memory %s MB\n", what.c_str(),
                    options.games.size() > 1 ? (g == 0 ? " (game)" : " (other)") : "",
                    spread(ms[g], "%.1f").c_str(), spread(mb[g], "%.0f").c_str());
      std::fflush(stdout);
    };
    const auto scoreFile = std::filesystem::path(folder) / "file1.txt";
    for (const long records : options.records) {
      std::ofstream(scoreFile, std::ios::binary) << bench::seededScoreFile(records);
      char what[64];
      std::snprintf(what, sizeof what, "%9ld records", records);
      measure(what);
    }
    for (const std::string& file : options.files) {
      std::filesystem::copy_file(file, scoreFile,
                                 std::filesystem::copy_options::overwrite_existing);
      measure(file);
    }
    if (options.typingRecords > 0) {
      std::ofstream(std::filesystem::path(folder) / "file1.txt", std::ios::binary)
          << bench::seededScoreFile(options.typingRecords);
      for (std::size_t g = 0; g < options.games.size(); ++g) {
        std::vector<double> keys;
        for (int r = 0; r < options.runs; ++r) {
          const Run run = openBoard(options.games[g], folder, true);
          keys.insert(keys.end(), run.keyMs.begin(), run.keyMs.end());
        }
        std::printf("  typing into a board of %ld records%s: key to paint %s ms, %zu keys\n",
                    options.typingRecords,
                    options.games.size() > 1 ? (g == 0 ? " (game)" : " (other)") : "",
                    spread(keys, "%.1f").c_str(), keys.size());
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "board_window_bench: %s\n", error.what());
    std::filesystem::remove_all(folder);
    return 1;
  }
  std::filesystem::remove_all(folder);
  return 0;
}
