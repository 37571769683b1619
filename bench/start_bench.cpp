// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first painted frame: the game's window against a bare Qt window of the
// same size, started alternately so that both see the same machine load.
//   start_bench GAME BARE_WINDOW [RUNS]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"

namespace {

constexpr int kFirstFrameTimeoutMs = 20000;
constexpr int kDefaultRuns = 9;

struct Run {
  double startupMs = 0.0;
  double peakMb = 0.0;
  double cpuMs = 0.0;  // to the first frame, and the little the end takes
};

// One start of `program`, ended once it has reported its first frame.
Run startOnce(const std::string& program, const std::string& workingDir) {
  bench::ChildProcess child({program}, {"CARROTS_REPORT_FIRST_FRAME=1"}, workingDir);
  for (;;) {
    const auto line = child.readLine(kFirstFrameTimeoutMs);
    if (!line) throw std::runtime_error(program + " reported no first frame");
    long long stamp = 0;
    if (std::sscanf(line->c_str(), "first-frame-ns %lld", &stamp) != 1) continue;
    Run run;
    run.startupMs = static_cast<double>(stamp - child.startedNs()) / 1e6;
    run.peakMb = child.terminateAndReap();
    run.cpuMs = child.cpuMs();
    return run;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s GAME BARE_WINDOW [RUNS]\n", argv[0]);
    return 2;
  }
  const std::string game = std::filesystem::absolute(argv[1]);
  const std::string bare = std::filesystem::absolute(argv[2]);
  const int runs = argc > 3 ? std::atoi(argv[3]) : kDefaultRuns;
  // The game may write its score file where it runs: never in the caller's folder.
  char folder[] = "/tmp/carrots-start-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;

  try {
    startOnce(game, folder);  // one unmeasured start each, so that both read warm files
    startOnce(bare, folder);
    std::vector<double> gameMs, bareMs, gameMb, bareMb, gameCpu, bareCpu;
    std::printf("start-up to first frame, %d runs each, alternating (ms):\n", runs);
    std::printf("  %-4s %10s %10s\n", "run", "game", "bare Qt");
    for (int i = 0; i < runs; ++i) {
      const Run g = startOnce(game, folder);
      const Run b = startOnce(bare, folder);
      gameMs.push_back(g.startupMs);
      bareMs.push_back(b.startupMs);
      gameMb.push_back(g.peakMb);
      bareMb.push_back(b.peakMb);
      gameCpu.push_back(g.cpuMs);
      bareCpu.push_back(b.cpuMs);
      std::printf("  %-4d %10.1f %10.1f\n", i + 1, g.startupMs, b.startupMs);
    }
    const double gameMedian = bench::median(gameMs);
    const double bareMedian = bench::median(bareMs);
    std::printf(
        "start-up median: game %.1f ms, bare Qt window %.1f ms, ratio %.2f (target <= 1.5)\n",
        gameMedian, bareMedian, gameMedian / bareMedian);
    std::printf("peak memory at first frame, median: game %.1f MB, bare Qt window %.1f MB\n",
                bench::median(gameMb), bench::median(bareMb));
    // Unlike the wall time, the CPU time hardly depends on what else the machine runs.
    std::printf(
        "CPU time to first frame, median: game %.1f ms, bare Qt window %.1f ms, ratio %.2f\n",
        bench::median(gameCpu), bench::median(bareCpu),
        bench::median(gameCpu) / bench::median(bareCpu));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "start_bench: %s\n", error.what());
    std::filesystem::remove_all(folder);
    return 1;
  }
  std::filesystem::remove_all(folder);
  return 0;
}
