// Start-up cost of making every effect and tune.
#include <benchmark/benchmark.h>

#include "synth/Synthesizer.h"

namespace {

using namespace hexaflip::synth;

void BM_AllSoundsAndMusic(benchmark::State& state) {
    for (auto _ : state) {
        size_t samples = 0;
        for (auto name : SOUND_NAMES) {
            // Each result is a temporary freed within its own statement; only its size lives on,
            // in the sum handed to DoNotOptimize.
            samples += MakeSound(name).size();
        }
        for (auto name : MUSIC_NAMES) {
            samples += MakeMusic(name).size();
        }
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_AllSoundsAndMusic)->Unit(benchmark::kMillisecond);

void BM_AllSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (auto name : SOUND_NAMES) {
            benchmark::DoNotOptimize(MakeSound(name));
        }
    }
}
BENCHMARK(BM_AllSounds)->Unit(benchmark::kMillisecond);

void BM_Music(benchmark::State& state) {
    const auto name = MUSIC_NAMES[state.range(0)];
    // Without the label the report would tell the runs apart only by index.
    state.SetLabel(std::string(name));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeMusic(name));
    }
}
// DenseRange includes both ends, giving indices 0, 1 and 2; each must exist in MUSIC_NAMES, and a
// later entry is timed only if the upper bound grows.
BENCHMARK(BM_Music)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
