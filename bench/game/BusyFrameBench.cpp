// One frame of the game scene at its busiest: an 11 x 19 board full of pieces in the middle of
// a jump that captures six, with the six new colours growing and their splatters on screen,
// drawn offscreen by the SDL backend.

#include <benchmark/benchmark.h>

#include "BusyBoard.h"
#include "engine/Time.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace {

void BM_BusiestFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto backend = engine::SdlBackend::CreateOffscreen(width, height);
    engine::Engine engine(*backend);
    engine::Time::Reset();
    if (!gamebench::OpenBusyMoment(engine))
        state.SkipWithError("the move did not capture six pieces");

    for (auto _ : state)
        engine.Frame(0);  // the moment holds still: every frame draws the same busy picture
    engine::Time::Reset();
}
BENCHMARK(BM_BusiestFrame)
    ->Args({540, 900})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
