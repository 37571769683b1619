// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long HIGHSCORES takes to open the board for score files of growing size.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "app/GameWindow.h"
#include "scores/ScoreFile.h"
#include "tests/support/ScriptedBackend.h"
#include "tests/support/TempWorkingDir.h"

namespace {

// A score file of `records` record lines with random names, times and kills (few distinct
// kill counts, so that many records tie, as in real play).
std::string scoreFile(std::int64_t records) {
  std::mt19937 random(42);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string file;
  file.append(carrots::kHeadingLine1).append(carrots::kLineEnd);
  file.append(carrots::kHeadingLine2).append(carrots::kLineEnd);
  for (std::int64_t i = 0; i < records; ++i) {
    std::string name;
    for (std::size_t k = random() % 6; k > 0; --k) name += letters[random() % letters.size()];
    const auto ticks = static_cast<std::int32_t>(random() % 1000000);
    const auto kills = static_cast<std::int32_t>(random() % 300);
    file += carrots::ScoreRecordLine(name, ticks, kills);
  }
  return file;
}

void BM_OpenScoreBoard(benchmark::State& state) {
  testing_support::TempWorkingDir dir;
  dir.write(carrots::kScoreFileName, scoreFile(state.range(0)));
  testing_support::ScriptedBackend backend;
  ui::Application app(backend, "carrots");
  auto form = std::make_unique<carrots::GameWindow>(app);
  for (auto _ : state) {
    form->highscoresClicked();
    benchmark::DoNotOptimize(form->boardText->lines().data());
    state.PauseTiming();
    if (form->boardText->count() != state.range(0)) state.SkipWithError("the board lost records");
    form->backClicked();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_OpenScoreBoard)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
