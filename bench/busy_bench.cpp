// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a busy game costs the player's machine, measured from outside on the real window: the
// CPU share of the game and of the X server, and how often the game wakes up (its main
// thread, and all its threads), beside a second build of the game and a peer, Debian's KDE
// falling-blocks game, all taking turns on one X server.
//   busy_bench GAME [--baseline OTHER_GAME] [--peer PROGRAM|none] [--rounds N] [--fullscreen]
// Each run starts the program afresh in a folder of its own; with --fullscreen the games start
// in full screen (a window manager must run) and are measured once they fill the screen. The game
// is played with clicks (START, the play symbol, then a cannon every 0.1 s, the four in turn, for 8
// s) and without (START, the play symbol, then the 4 s after the first second, before a bunny can
// reach the carrots). The peer starts a single game and its pieces are moved left and right by keys
// every 0.1 s for 8 s. All input comes from one long-lived xdotool per run, through XTest.
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/InputClient.h"
#include "bench/ProcessCounters.h"
#include "bench/ProcessStats.h"
#include "bench/XServerCpu.h"

namespace {

constexpr int kDefaultRounds = 5;
constexpr int kStartTimeoutMs = 20000;
constexpr int kInputEveryMs = 100;
constexpr int kClicksSeconds = 8;
constexpr int kPlayBeforeQuietMs = 1000;
constexpr int kQuietSeconds = 4;
constexpr int kPeerSeconds = 8;
constexpr int kPeerSettleMs = 500;       // its window shown, before its toolbar is clicked
constexpr int kPeerFirstPieceMs = 1000;  // from the new game to the measuring
constexpr const char* kDefaultPeer = "/usr/games/kblocks";

struct Point {
  int x;
  int y;
};

// Game points of the game's window, at the window's own size: START, the play symbol, the four
// cannons. Drawn smaller or in full screen, they are clicked where the window shows them.
constexpr Point kStart{586, 145};
constexpr Point kPlaySymbol{132, 652};
constexpr Point kCannons[] = {{172, 120}, {172, 264}, {168, 408}, {168, 552}};
// The peer's window: the toolbar's "Single Game", and a point in its play field so that the
// keys go there (without a window manager the keyboard follows the pointer).
constexpr Point kPeerNewGame{55, 38};
constexpr Point kPeerField{360, 200};

enum class Mode { Clicks, Quiet, Peer };

struct Figures {
  double gameCpuShare = 0;
  double xServerCpuShare = -1;  // below 0: no local X server seen
  double mainThreadWakeUps = 0;
  double allThreadsWakeUps = 0;
};

struct Subject {
  std::string label;
  std::string program;
  Mode mode;
  std::vector<Figures> runs;
};

void sleepUntil(std::int64_t ns) {
  const timespec until{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
  }
}

// The machine's load average over the last minute: wake-ups fall as it rises (see README.md).
double loadAverage() {
  double load = -1;
  if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = -1;
    std::fclose(file);
  }
  return load;
}

std::int64_t msFromNow(int ms) {
  return bench::monotonicNs() + std::int64_t{ms} * 1000000;
}

// A fresh folder for one run, removed with everything the program wrote there.
class RunFolder {
 public:
  RunFolder() {
    char name[] = "/tmp/carrots-busy-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot make a folder in /tmp");
    path_ = name;
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// `seconds` of the running program `pid` from now; `input(i)` is called every kInputEveryMs,
// the first time at once.
Figures measure(pid_t pid, std::optional<pid_t> xServer, int seconds,
                const std::function<void(int)>& input) {
  const std::int64_t from = bench::monotonicNs();
  const bench::ProcessCounters before = bench::ProcessCounters::read(pid);
  const double xBefore = xServer ? bench::scheduledCpuSeconds(*xServer) : 0;
  if (input)
    for (int i = 0; i * kInputEveryMs < seconds * 1000; ++i) {
      sleepUntil(from + std::int64_t{i} * kInputEveryMs * 1000000);
      input(i);
    }
  sleepUntil(from + std::int64_t{seconds} * 1000000000);
  const bench::ProcessCounters after = bench::ProcessCounters::read(pid);
  const double xAfter = xServer ? bench::scheduledCpuSeconds(*xServer) : 0;
  const double wall = static_cast<double>(bench::monotonicNs() - from) / 1e9;
  if (!before.running || !after.running)
    throw std::runtime_error("the program ended while it was measured");
  const bench::ProcessRates rates = bench::ratesBetween(before, after, wall);
  Figures figures;
  figures.gameCpuShare = 100.0 * rates.cpuShare;
  if (xServer) figures.xServerCpuShare = 100.0 * (xAfter - xBefore) / wall;
  figures.mainThreadWakeUps = rates.mainThreadWakeUps;
  figures.allThreadsWakeUps = rates.allThreadsWakeUps;
  return figures;
}

// Where the game shows its pixels in its window, as a player sees it: in full screen the
// picture (1208 x 740) as large as the window holds it, centred; else the designed client
// area (1209 wide) at the window's own size, or smaller on a screen too small for it.
struct Shown {
  double scale = 1.0;
  double left = 0;
  double top = 0;

  Point at(Point game) const {
    return {static_cast<int>(left + (game.x + 0.5) * scale),
            static_cast<int>(top + (game.y + 0.5) * scale)};
  }
};

// The window's size as xdotool reads it.
std::optional<Point> windowSize(bench::InputClient& input, const std::string& window) {
  input.send("getwindowgeometry " + window);
  input.send("getmouselocation");  // xdotool holds back what it printed until then
  std::optional<Point> size;
  for (;;) {
    const auto line = input.readLine(kStartTimeoutMs);
    if (!line || line->rfind("x:", 0) == 0) break;
    int w = 0, h = 0;
    if (std::sscanf(line->c_str(), " Geometry: %dx%d", &w, &h) == 2) size = Point{w, h};
  }
  return size;
}

Shown shownIn(bench::InputClient& input, const std::string& window, bool fullScreen) {
  const std::int64_t until = msFromNow(kStartTimeoutMs);
  for (;;) {
    const std::optional<Point> size = windowSize(input, window);
    if (!size) throw std::runtime_error("xdotool told no size of the game's window");
    if (!fullScreen) return {std::min(1.0, size->x / 1209.0), 0, 0};
    // Full screen once the window is larger than the designed window in both directions.
    if (size->x > 1209 && size->y > 763) {
      const double scale = std::min(size->x / 1208.0, size->y / 740.0);
      return {scale, (size->x - 1208 * scale) / 2, (size->y - 740 * scale) / 2};
    }
    if (bench::monotonicNs() > until) throw std::runtime_error("the game never filled the screen");
    sleepUntil(msFromNow(50));
  }
}

void clickAt(bench::InputClient& input, const std::string& window, Point point) {
  input.send("mousemove --window " + window + " " + std::to_string(point.x) + " " +
             std::to_string(point.y) + " click 1");
}

Figures playGame(const std::string& program, Mode mode, bool fullScreen,
                 std::optional<pid_t> xServer) {
  RunFolder folder;
  std::vector<std::string> command{program};
  if (fullScreen) command.emplace_back("--fullscreen");
  bench::ChildProcess game(command, {"CARROTS_REPORT_FIRST_FRAME=1"}, folder.path());
  for (;;) {
    const auto line = game.readLine(kStartTimeoutMs);
    if (!line) throw std::runtime_error(program + " reported no first frame");
    if (line->rfind("first-frame-ns ", 0) == 0) break;
  }
  Figures figures;
  {  // xdotool ends before the game, whose window it would otherwise find gone
    bench::InputClient input;
    const std::string window = input.visibleWindowOf(game.pid(), kStartTimeoutMs);
    const Shown shown = shownIn(input, window, fullScreen);
    clickAt(input, window, shown.at(kStart));
    clickAt(input, window, shown.at(kPlaySymbol));
    if (mode == Mode::Clicks) {
      figures = measure(game.pid(), xServer, kClicksSeconds,
                        [&](int i) { clickAt(input, window, shown.at(kCannons[i % 4])); });
    } else {
      sleepUntil(msFromNow(kPlayBeforeQuietMs));
      figures = measure(game.pid(), xServer, kQuietSeconds, nullptr);
    }
  }
  game.terminateAndReap();
  return figures;
}

Figures playPeer(const std::string& program, std::optional<pid_t> xServer) {
  RunFolder folder;
  // Settings of its own, as on a first start, in the run's folder.
  const std::string& f = folder.path();
  // Its sound library's complaints about the missing sound card go nowhere.
  bench::ChildProcess peer({"/bin/sh", "-c", "exec \"$0\" 2>/dev/null", program},
                           {"XDG_CONFIG_HOME=" + f + "/config", "XDG_DATA_HOME=" + f + "/data",
                            "XDG_CACHE_HOME=" + f + "/cache"},
                           f);
  Figures figures;
  {
    bench::InputClient input;
    const std::string window = input.visibleWindowOf(peer.pid(), kStartTimeoutMs);
    sleepUntil(msFromNow(kPeerSettleMs));
    clickAt(input, window, kPeerNewGame);
    input.send("mousemove --window " + window + " " + std::to_string(kPeerField.x) + " " +
               std::to_string(kPeerField.y));
    sleepUntil(msFromNow(kPeerFirstPieceMs));
    figures = measure(peer.pid(), xServer, kPeerSeconds,
                      [&](int i) { input.send(i % 2 == 0 ? "key Left" : "key Right"); });
  }
  peer.terminateAndReap();
  return figures;
}

Figures runOnce(const Subject& subject, bool fullScreen, std::optional<pid_t> xServer) {
  if (subject.mode == Mode::Peer) return playPeer(subject.program, xServer);
  return playGame(subject.program, subject.mode, fullScreen, xServer);
}

std::vector<double> valuesOf(const std::vector<Figures>& runs, double Figures::*figure) {
  std::vector<double> values;
  values.reserve(runs.size());
  for (const Figures& run : runs) values.push_back(run.*figure);
  return values;
}

// "median (lowest-highest)" of one figure over a subject's runs.
std::string spread(const std::vector<Figures>& runs, double Figures::*figure, const char* format) {
  const std::vector<double> values = valuesOf(runs, figure);
  if (values.empty() || values.front() < 0) return "-";
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  char text[64];
  std::string out;
  std::snprintf(text, sizeof text, format, bench::median(values));
  out += text;
  std::snprintf(text, sizeof text, format, *low);
  out += std::string(" (") + text;
  std::snprintf(text, sizeof text, format, *high);
  out += std::string("-") + text + ")";
  return out;
}

double medianOf(const Subject& subject, double Figures::*figure) {
  const std::vector<double> values = valuesOf(subject.runs, figure);
  return values.empty() ? 0.0 : bench::median(values);
}

void printRun(int round, const Subject& subject, const Figures& f) {
  std::printf(
      "  round %d, %-28s game %5.1f %%, X server %5.1f %%, wake-ups/s %4.0f main, %4.0f all\n",
      round, subject.label.c_str(), f.gameCpuShare, f.xServerCpuShare, f.mainThreadWakeUps,
      f.allThreadsWakeUps);
  std::fflush(stdout);
}

void printTable(const std::vector<Subject>& subjects, int rounds) {
  std::printf("busy game, medians of %d rounds (lowest-highest):\n", rounds);
  std::printf("  %-28s %-19s %-19s %-19s %-19s\n", "", "game CPU %", "X server CPU %",
              "wake-ups/s, main", "all threads");
  for (const Subject& s : subjects) {
    if (s.runs.empty()) {
      std::printf("  %-28s no run completed\n", s.label.c_str());
      continue;
    }
    std::printf("  %-28s %-19s %-19s %-19s %-19s\n", s.label.c_str(),
                spread(s.runs, &Figures::gameCpuShare, "%.1f").c_str(),
                spread(s.runs, &Figures::xServerCpuShare, "%.1f").c_str(),
                spread(s.runs, &Figures::mainThreadWakeUps, "%.0f").c_str(),
                spread(s.runs, &Figures::allThreadsWakeUps, "%.0f").c_str());
  }
}

// The figures the game is held to, from the medians.
void printTargets(const Subject& clicks, const Subject& quiet, const Subject* baselineClicks,
                  const Subject* peer) {
  if (clicks.runs.empty() || quiet.runs.empty()) return;
  std::printf("  this build, main-thread wake-ups/s: %.0f with clicks (target <= 200), ",
              medianOf(clicks, &Figures::mainThreadWakeUps));
  std::printf("%.0f without (target <= 170)\n", medianOf(quiet, &Figures::mainThreadWakeUps));
  if (baselineClicks != nullptr && !baselineClicks->runs.empty())
    std::printf(
        "  with clicks, this build / baseline: game CPU %.2f (target <= 0.5), "
        "X server CPU %.2f (target <= 0.7)\n",
        medianOf(clicks, &Figures::gameCpuShare) /
            medianOf(*baselineClicks, &Figures::gameCpuShare),
        medianOf(clicks, &Figures::xServerCpuShare) /
            medianOf(*baselineClicks, &Figures::xServerCpuShare));
  if (peer != nullptr && !peer->runs.empty())
    std::printf("  with clicks, this build / peer: game CPU %.2f (target <= 1)\n",
                medianOf(clicks, &Figures::gameCpuShare) / medianOf(*peer, &Figures::gameCpuShare));
}

}  // namespace

int main(int argc, char** argv) {
  std::string game, baseline, peer = kDefaultPeer;
  int rounds = kDefaultRounds;
  bool fullScreen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--baseline" && i + 1 < argc)
      baseline = std::filesystem::absolute(argv[++i]);
    else if (arg == "--peer" && i + 1 < argc)
      peer = argv[++i];
    else if (arg == "--rounds" && i + 1 < argc)
      rounds = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--fullscreen")
      fullScreen = true;
    else
      game = std::filesystem::absolute(arg);
  }
  if (game.empty()) {
    std::fprintf(stderr,
                 "usage: %s GAME [--baseline OTHER_GAME] [--peer PROGRAM|none] [--rounds N] "
                 "[--fullscreen]\n",
                 argv[0]);
    return 2;
  }
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') {
    std::printf("busy game: skipped, no X display\n");
    return 0;
  }
  signal(SIGPIPE, SIG_IGN);  // an xdotool that ended is reported, not fatal
  const std::optional<pid_t> xServer = bench::localXServer();

  // One round: the baseline, then this build, each with clicks, the peer, then both without.
  std::vector<Subject> subjects;
  if (!baseline.empty()) subjects.push_back({"baseline, clicks, 8 s", baseline, Mode::Clicks, {}});
  subjects.push_back({"this build, clicks, 8 s", game, Mode::Clicks, {}});
  const bool peerWanted = peer != "none";
  const bool peerInstalled = peerWanted && access(peer.c_str(), X_OK) == 0;
  if (peerInstalled) subjects.push_back({"peer, keys, 8 s", peer, Mode::Peer, {}});
  if (!baseline.empty())
    subjects.push_back({"baseline, no clicks, 4 s", baseline, Mode::Quiet, {}});
  subjects.push_back({"this build, no clicks, 4 s", game, Mode::Quiet, {}});

  std::printf(
      "busy game on the real window: %d rounds, the programs taking turns; load average %.1f\n",
      rounds, loadAverage());
  if (peerWanted && !peerInstalled)
    std::printf("  peer: %s is not installed (Debian's kblocks), no peer line\n", peer.c_str());
  if (!xServer) std::printf("  X server CPU: not seen (no local X server)\n");
  std::fflush(stdout);
  for (int round = 1; round <= rounds; ++round)
    for (Subject& subject : subjects) {
      try {
        subject.runs.push_back(runOnce(subject, fullScreen, xServer));
        printRun(round, subject, subject.runs.back());
      } catch (const std::exception& error) {
        std::printf("  round %d, %s: failed, %s\n", round, subject.label.c_str(), error.what());
      }
    }
  printTable(subjects, rounds);
  std::printf("  load average at the end: %.1f\n", loadAverage());
  const auto find = [&](const std::string& label) -> const Subject* {
    for (const Subject& s : subjects)
      if (s.label == label) return &s;
    return nullptr;
  };
  printTargets(*find("this build, clicks, 8 s"), *find("this build, no clicks, 4 s"),
               find("baseline, clicks, 8 s"), find("peer, keys, 8 s"));
  return 0;
}
