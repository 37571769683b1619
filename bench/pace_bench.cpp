// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's pace in a busy game on the real window: every timer's ticks per second, the
// longest gap between two ticks of one timer, the CPU share of the game and of the X server,
// and the peak memory.
//   pace_bench [--seconds N] [--bare-window PATH] [--fullscreen] [Qt options]
// With --fullscreen the window switches to full screen first (a window manager must grant it).
// A script plays: it starts the game, keeps all eight bunnies walking with the play symbol,
// fires the four cannons in turn, and answers any name prompt with Cancel and plays on.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/FormDefinition.h"
#include "app/GameWindow.h"
#include "bench/ChildProcess.h"
#include "bench/ProcessStats.h"
#include "bench/RecordingBackend.h"
#include "bench/TickLog.h"
#include "bench/XServerCpu.h"
#include "ui/qt/sound/DesktopBell.h"
#include "ui/qt/window/QtBackend.h"
#include "ui/qt/window/WindowWidget.h"

namespace {

// Plays the real game window by script and measures it over a fixed stretch of time. The game
// talks to a recording backend wrapped around the Qt one, so its timer ticks, waits and beeps land
// in a log. Three repeating timers fire, press play and tend prompts, while three one-time timers
// start the play, open the measured stretch and close it. Most figures are differences between
// readings at the opening and the close. Printing waits until the event loop has ended, so that it
// costs the measured game nothing.
constexpr int kWarmUpMs = 1500;           // from the first click to the start of measuring
constexpr int kDefaultSeconds = 12;       // measured
constexpr int kFireEveryMs = 40;          // one cannon per firing, in turn
constexpr int kPlayEveryMs = 500;         // the play symbol, which releases waiting bunnies
constexpr int kKeeperEveryMs = 100;       // answering prompts, restarting, sampling
constexpr int kBareWindowShownMs = 1000;  // how long the bare window runs for its memory

struct Options {
  int seconds = kDefaultSeconds;
  std::string bareWindow;
  bool fullScreen = false;  // a window manager must run to grant it
};

// Takes the bench's own options out of argv, leaving Qt's.
Options parseOptions(int& argc, char** argv) {
  Options options;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
      options.seconds = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--bare-window") == 0 && i + 1 < argc)
      options.bareWindow = argv[++i];
    else if (std::strcmp(argv[i], "--fullscreen") == 0)
      options.fullScreen = true;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return options;
}

// Runs the control's click handler through the application without a mouse event. Visibility is
// not checked here, so callers look at it where it matters.
void click(ui::Application& application, const ui::Control& control) {
  application.dispatch(control.onClick());
}

// Counts the window's paints and the pixels they cover; not the parts of a frame for the
// screen that Qt draws (scaled, or with a text box in them), which the frames count.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(const ui::qt::WindowWidget& window) : window_(window) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !window_.paintingFrame()) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += static_cast<double>(r.width()) * r.height();
    }
    return false;
  }
  long paints = 0;
  double pixels = 0;

 private:
  const ui::qt::WindowWidget& window_;
};

// How busy the game was, sampled by the keeper.
struct Load {
  // Counts keeper ticks taken while no prompt was open; the two sums below are divided by it to
  // give averages.
  long samples = 0;
  long bunniesWalking = 0;
  long shotsFlying = 0;
  int restarts = 0;
  int promptsAnswered = 0;
};

// Filled in by the one-time timers in main and read only after the event loop has returned.
struct Summary {
  double seconds = 0;
  double cpuSeconds = 0;
  double xServerCpuSeconds = -1;  // below 0: the X server was not found
  long beepsAtStart = 0;
  long beepsAtEnd = 0;
  long paints = 0;
  double paintedPixels = 0;
  std::vector<bench::TickLog::TimerFigures> timers;
  int killWaits = 0;
  int prompts = 0;
};

const char* kindName(bench::TickLog::Kind kind) {
  switch (kind) {
    case bench::TickLog::Kind::GameTick:
      return "game tick";
    case bench::TickLog::Kind::Bunny:
      return "bunnies";
    case bench::TickLog::Kind::Shot:
      return "shots";
  }
  return "";
}

void printKindRow(const char* name, const std::vector<bench::TickLog::TimerFigures>& timers) {
  if (timers.empty()) return;
  std::vector<double> rates;
  double gap = 0, gapOutside = 0;
  std::vector<double> firstSteps;
  long ticks = 0;
  for (const auto& t : timers) {
    if (t.ticksPerSecond > 0) rates.push_back(t.ticksPerSecond);
    gap = std::max(gap, t.longestGapMs);
    gapOutside = std::max(gapOutside, t.longestGapOutsideWaitsMs);
    firstSteps.insert(firstSteps.end(), t.firstStepsMs.begin(), t.firstStepsMs.end());
    ticks += t.ticks;
  }
  if (rates.empty()) rates.push_back(0.0);
  if (firstSteps.empty()) firstSteps.push_back(0.0);
  const auto [firstStepLow, firstStepHigh] =
      std::minmax_element(firstSteps.begin(), firstSteps.end());
  std::printf("  %-10s %6zu %8ld %9.1f %9.1f %12.1f %14.1f %7.1f-%4.1f\n", name, timers.size(),
              ticks, *std::min_element(rates.begin(), rates.end()), bench::median(rates), gap,
              gapOutside, *firstStepLow, *firstStepHigh);
}

void printSummary(const Summary& s, const Load& load, double peakMb, const ui::qt::GameView& view) {
  std::printf("pace: busy game on the %s platform for %.1f s, drawn at %.1f %%%s\n",
              QGuiApplication::platformName().toUtf8().constData(), s.seconds, 100.0 * view.scale(),
              view.isFullScreen() ? " in full screen" : "");
  const double samples = static_cast<double>(std::max(1L, load.samples));
  std::printf(
      "  load: %.1f bunnies walking and %.1f shots flying on average; %ld kills, "
      "%d kill waits, %d prompts answered, %d restarts\n",
      static_cast<double>(load.bunniesWalking) / samples,
      static_cast<double>(load.shotsFlying) / samples, s.beepsAtEnd - s.beepsAtStart, s.killWaits,
      load.promptsAnswered, load.restarts);
  std::printf("  %-10s %6s %8s %9s %9s %12s %14s %15s\n", "timers", "count", "ticks", "min/s",
              "median/s", "gap max ms", "gap ms (no wait)", "first step ms");
  for (auto kind :
       {bench::TickLog::Kind::GameTick, bench::TickLog::Kind::Bunny, bench::TickLog::Kind::Shot}) {
    std::vector<bench::TickLog::TimerFigures> ofKind;
    for (const auto& t : s.timers)
      if (t.kind == kind) ofKind.push_back(t);
    printKindRow(kindName(kind), ofKind);
  }
  printKindRow("all", s.timers);
  const double windowPixels = 1209.0 * 763.0;
  std::printf("  frames: %.1f paints per second, each %.0f %% of the window on average\n",
              static_cast<double>(s.paints) / s.seconds,
              100.0 * s.paintedPixels / std::max(1L, s.paints) / windowPixels);
  std::printf("  CPU share: %.1f %% of one core (target < 8 %%)\n",
              100.0 * s.cpuSeconds / s.seconds);
  if (s.xServerCpuSeconds >= 0)
    std::printf("  X server CPU share: %.1f %% of one core (work moved there is no saving)\n",
                100.0 * s.xServerCpuSeconds / s.seconds);
  else
    std::printf("  X server CPU share: not seen (no local X server)\n");
  std::printf("  peak resident memory through the game: %.1f MB\n", peakMb);
}

// The bare Qt window's peak memory, for comparison: started, shown for a while, ended.
double bareWindowPeakMb(const std::string& path) {
  // The path is made absolute because the child runs in /tmp, where a relative one would point
  // elsewhere.
  bench::ChildProcess child({std::filesystem::absolute(path)}, {"CARROTS_REPORT_FIRST_FRAME=1"},
                            "/tmp");
  if (!child.readLine(20000)) {
    std::fprintf(stderr, "pace_bench: %s showed no window\n", path.c_str());
    return 0.0;
  }
  child.readLine(kBareWindowShownMs);  // nothing more comes: just let it run
  return child.terminateAndReap();
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  ui::qt::QtBackend qt(argc, argv, carrots::windowProperties().outer);
  bench::TickLog log;
  bench::RecordingBackend recording(qt, log);
  ui::Application application(recording, "carrots");
  carrots::GameWindow form(application);
  qt.attach(form);
  recording.watchTimers(form);
  const auto& window = static_cast<const ui::qt::WindowWidget&>(*qt.window());
  PaintCounter paintCounter(window);
  qt.window()->installEventFilter(&paintCounter);
  ui::qt::FramePresenter::Count presentedFrom;
  ui::qt::GameView shown = window.view();

  Load load;
  Summary summary;
  std::int64_t measureFrom = 0;
  double cpuFrom = 0;
  const std::optional<pid_t> xServer = bench::localXServer();
  double xServerCpuFrom = 0;

  auto startPlaying = [&] {
    if (form.play().continueLabel->Visible())
      click(application, *form.play().continueLabel);
    else
      click(application, *form.play().startLabel);
    click(application, *form.play().playSymbol);
  };

  QTimer fire;
  const ui::TImage* cannons[] = {form.play().lanes[0].cannon, form.play().lanes[1].cannon,
                                 form.play().lanes[2].cannon, form.play().lanes[3].cannon};
  int nextCannon = 0;
  QObject::connect(&fire, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr) return;
    const ui::TImage* cannon = cannons[nextCannon];
    nextCannon = (nextCannon + 1) % 4;
    if (cannon->Visible()) click(application, *cannon);
  });

  QTimer play;
  QObject::connect(&play, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() == nullptr && form.play().playSymbol->Visible())
      click(application, *form.play().playSymbol);
  });

  QTimer keeper;
  QObject::connect(&keeper, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++load.promptsAnswered;
      dialog->reject();
      return;
    }
    if (!form.play().gameTimer->Enabled()) {
      ++load.restarts;
      startPlaying();
    }
    if (measureFrom == 0) return;
    ++load.samples;
    for (const ui::TTimer* t :
         {form.play().lanes[0].firstBunny.timer, form.play().lanes[1].firstBunny.timer,
          form.play().lanes[2].firstBunny.timer, form.play().lanes[3].firstBunny.timer,
          form.play().lanes[0].secondBunny.timer, form.play().lanes[1].secondBunny.timer,
          form.play().lanes[2].secondBunny.timer, form.play().lanes[3].secondBunny.timer})
      load.bunniesWalking += t->Enabled() ? 1 : 0;
    for (const ui::TTimer* t : {form.play().lanes[0].shotTimer, form.play().lanes[1].shotTimer,
                                form.play().lanes[2].shotTimer, form.play().lanes[3].shotTimer})
      load.shotsFlying += t->Enabled() ? 1 : 0;
  });

  QTimer::singleShot(300, [&] {
    startPlaying();
    fire.start(kFireEveryMs);
    play.start(kPlayEveryMs);
    keeper.start(kKeeperEveryMs);
  });
  QTimer::singleShot(300 + kWarmUpMs, [&] {
    load = Load{};
    measureFrom = bench::monotonicNs();
    cpuFrom = bench::cpuSeconds();
    if (xServer) xServerCpuFrom = bench::scheduledCpuSeconds(*xServer);
    summary.beepsAtStart = recording.beeps();
    paintCounter.paints = 0;
    paintCounter.pixels = 0;
    presentedFrom = window.framesPresented();
    shown = window.view();
  });
  QTimer::singleShot(300 + kWarmUpMs + options.seconds * 1000, [&] {
    const std::int64_t measureTo = bench::monotonicNs();
    summary.cpuSeconds = bench::cpuSeconds() - cpuFrom;
    if (xServer) summary.xServerCpuSeconds = bench::scheduledCpuSeconds(*xServer) - xServerCpuFrom;
    summary.seconds = static_cast<double>(measureTo - measureFrom) / 1e9;
    summary.beepsAtEnd = recording.beeps();
    // Frames put straight on the screen come without a paint event.
    const auto presented = window.framesPresented();
    summary.paints =
        paintCounter.paints + static_cast<long>(presented.frames - presentedFrom.frames);
    summary.paintedPixels =
        paintCounter.pixels + static_cast<double>(presented.pixels - presentedFrom.pixels);
    summary.timers = log.figures(measureFrom, measureTo);
    summary.killWaits = log.waits(bench::TickLog::WaitKind::Kill, measureFrom, measureTo);
    summary.prompts = log.waits(bench::TickLog::WaitKind::Prompt, measureFrom, measureTo);
    fire.stop();
    play.stop();
    keeper.stop();
    click(application, *form.play().pauseSymbol);  // pause: no more ticks while the program ends
    QCoreApplication::quit();
  });

  if (options.fullScreen)
    QTimer::singleShot(
        0, [&] { static_cast<ui::qt::WindowWidget&>(*qt.window()).toggleFullScreen(); });
  qt.run();
  const double peakMb = bench::peakResidentMb();
  qt.detach();
  printSummary(summary, load, peakMb, shown);
  std::vector<double> beepUs;
  for (const std::int64_t ns : recording.beepTimesNs())
    beepUs.push_back(static_cast<double>(ns) / 1e3);
  // The first beep apart: it may connect to the sound server and read the sound.
  if (!beepUs.empty())
    std::printf(
        "  beep on the game's thread (whole run): first %.1f us, median %.1f us, longest %.1f us, "
        "%zu beeps\n",
        beepUs.front(), bench::median(beepUs), *std::max_element(beepUs.begin(), beepUs.end()),
        beepUs.size());
  // Whole run, warm-up included: every kill's bell, and what became of it.
  const auto bell = qt.bell().counts();
  std::printf("  bell (whole run): %ld sounds played, %ld X bells instead, %ld silent\n",
              bell.played, bell.fellBack, bell.silent);
  if (!options.bareWindow.empty()) {
    const double bareMb = bareWindowPeakMb(options.bareWindow);
    std::printf(
        "memory: game through a busy game %.1f MB, bare Qt window %.1f MB, "
        "difference %.1f MB (target <= 20)\n",
        peakMb, bareMb, peakMb - bareMb);
  }
  return 0;
}
