// Whole games of the game scene on the headless backend: the first move pressed, then the
// computer plays both sides to the game-over moment, as `hexaflip --headless --auto-play` does.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/HeadlessPlay.h"
#include "engine/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace {

void BM_SelfPlayGame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::HeadlessBackend backend(1080, 1920);
    backend.audio.available = false;
    engine::Engine engine(backend);
    gamebench::MakeGameManager(gamebench::CampaignLevels());
    int moves = 0;
    for (auto _ : state) {
        engine::Time::Reset();
        gamebench::OpenLevel(engine, level, true);
        if (!hexaflip::PressFirstMove(engine)) {
            state.SkipWithError("no first move");
            break;
        }
        const auto outcome = hexaflip::RunUntilGameOver(engine, 1.0f / 60, 2'000'000);
        if (!outcome.report) {
            state.SkipWithError(outcome.failure.c_str());
            break;
        }
        moves += outcome.report->Moves;
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves_per_game"] =
        benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
    engine::Time::Reset();
}
// Levels 1 (9 x 17), 5 (9 x 19, a boss level) and 7 (11 x 19).
BENCHMARK(BM_SelfPlayGame)
    ->Arg(1)
    ->Arg(5)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
