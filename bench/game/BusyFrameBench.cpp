// One frame of the game scene at its busiest: an 11 x 19 board full of pieces in the middle of
// a jump that captures six, with the six new colours growing and their splatters on screen,
// drawn offscreen by the SDL backend. Beside it the least any frame costs, a std::fill of a
// frame of the same size, in the same run: "x_fill" is the frame's median over the fill's.
//
// BM_BusiestFrame draws that frame whole every time, as after a new window size; BM_BusiestMove
// plays the move's frames one after another at 60 a second, each drawn where it differs from
// the one before, as the game draws them ("slowest_ms" is its slowest frame). A large frame is
// shared out among threads: "cpu_ms" is a frame's processor time, every thread's, on average.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "BusyBoard.h"
#include "FrameBaseline.h"
#include "engine/Time.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace {

using gamebench::CpuSeconds;
using gamebench::FillSeconds;
using gamebench::Median;
using gamebench::MedianSeconds;
using gamebench::Seconds;

void BM_FillFrame(benchmark::State& state) {
    std::vector<uint32_t> frame(static_cast<size_t>(state.range(0)) * state.range(1));
    uint32_t colour = 0xff102030;
    for (auto _ : state) {
        std::fill(frame.begin(), frame.end(), ++colour);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

void BM_BusiestFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto backend = engine::SdlBackend::CreateOffscreen(width, height);
    engine::Engine engine(*backend);
    engine::Time::Reset();
    if (!gamebench::OpenBusyMoment(engine))
        state.SkipWithError("the move did not capture six pieces");
    engine::SoftwareRenderer& renderer = *backend->OffscreenRenderer();
    // The moment holds still: every frame draws the same busy picture, whole.
    const auto frame = [&] {
        renderer.RedrawWhole();
        engine.Frame(0);
    };
    int64_t drawn = 0;
    const double cpuBefore = CpuSeconds();
    for (auto _ : state) {
        frame();
        ++drawn;
    }
    state.counters["cpu_ms"] = (CpuSeconds() - cpuBefore) * 1000 / std::max<int64_t>(drawn, 1);
    // Frames and fills taken turn about, so a load that comes and goes weighs on both.
    double frames = 0, fills = 0;
    for (int round = 0; round < 5; ++round) {
        frames += MedianSeconds(21, frame);
        fills += FillSeconds(width, height);
    }
    state.counters["x_fill"] = frames / fills;
    engine::Time::Reset();
}

void BM_BusiestMove(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto backend = engine::SdlBackend::CreateOffscreen(width, height);
    engine::Engine engine(*backend);
    engine::Time::Reset();
    std::vector<double> seconds;
    double cpu = 0;
    int frame = gamebench::BUSY_MOVE_FRAMES;
    for (auto _ : state) {
        if (frame == gamebench::BUSY_MOVE_FRAMES) {
            state.PauseTiming();
            if (!gamebench::StartBusyMove(engine))
                state.SkipWithError("the move did not capture six pieces");
            frame = 0;
            state.ResumeTiming();
        }
        const double cpuStart = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(1.0f / 60);
        seconds.push_back(Seconds(start));
        cpu += CpuSeconds() - cpuStart;
        ++frame;
    }
    state.counters["slowest_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1000;
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(seconds.size());
    state.counters["x_fill"] = Median(seconds) / FillSeconds(width, height);
    engine::Time::Reset();
}

void FrameSizes(benchmark::internal::Benchmark* bench) {
    bench->Args({540, 900})->Args({1080, 1920})->Args({1440, 2560})->Args({3840, 2160});
    bench->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_BusiestFrame)->Apply(FrameSizes);
// Whole moves: the frames of three of them each repetition.
BENCHMARK(BM_BusiestMove)->Apply(FrameSizes)->Iterations(3 * gamebench::BUSY_MOVE_FRAMES);
BENCHMARK(BM_FillFrame)->Apply(FrameSizes);

}  // namespace
