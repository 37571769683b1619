// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long HIGHSCORES takes to open the board for score files of growing size.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameWindow.h"
#include "bench/SeededScoreFile.h"
#include "scores/ScoreFile.h"
#include "tests/support/ScriptedBackend.h"
#include "tests/support/TempWorkingDir.h"

namespace {

void BM_OpenScoreBoard(benchmark::State& state) {
  // Declared first and so destroyed last: the form, application and backend go before the folder.
  testing_support::TempWorkingDir dir;
  dir.write(carrots::kScoreFileName, bench::seededScoreFile(state.range(0)));
  testing_support::ScriptedBackend backend;
  ui::Application app(backend, "carrots");
  auto form = std::make_unique<carrots::GameWindow>(app);
  for (auto _ : state) {
    form->highscoresClicked();
    benchmark::DoNotOptimize(form->boardText->lines().data());
    // Keeps the count check and the return from the board out of the measured time.
    state.PauseTiming();
    // SkipWithError does not leave the loop body, so the two calls below still run before the loop
    // ends.
    if (form->boardText->count() != state.range(0)) state.SkipWithError("the board lost records");
    form->backClicked();
    state.ResumeTiming();
  }
  // Makes the rate records per second: 10 iterations over 1000 records count as 10000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_OpenScoreBoard)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
