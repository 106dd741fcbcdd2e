// The rasterizer's row kernels alone, on rows that stay in the first-level cache: what a
// pixel of each costs, as items (pixels) a second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/platform/software/PixelRows.h"

namespace {

constexpr int ROW = 1024;

// Premultiplied pixels, a third of them opaque, a third transparent, the rest in between.
std::vector<uint32_t> Pixels(uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(ROW);
    for (uint32_t& pixel : pixels) {
        const uint32_t kind = random() % 3;
        const uint32_t a = kind == 0 ? 255 : kind == 1 ? 0 : random() % 256;
        const auto channel = [&] { return a == 0 ? 0 : random() % (a + 1); };
        pixel = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
    return pixels;
}

void BM_ComposeRow(benchmark::State& state) {
    const std::vector<uint32_t> source = Pixels(1);
    std::vector<uint32_t> target = Pixels(2);
    const bool opaque = state.range(0) == 0 || state.range(0) == 5;
    const engine::PixelTint tints[] = {{},
                                       {},
                                       {255, 255, 255, 120},
                                       {200, 120, 60, 255},
                                       {200, 120, 60, 120},
                                       {255, 255, 255, 120}};
    const engine::PixelTint tint = tints[state.range(0)];
    for (auto _ : state) {
        engine::ComposeRow(target.data(), source.data(), ROW, opaque, tint);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ROW);
}
// copy, blend, fade, tinted copy, tinted blend, fade of an opaque picture
BENCHMARK(BM_ComposeRow)->DenseRange(0, 5);

void BM_LerpRow(benchmark::State& state) {
    const std::vector<uint32_t> a = Pixels(1), b = Pixels(2);
    std::vector<uint32_t> out(ROW);
    for (auto _ : state) {
        engine::LerpRow(out.data(), a.data(), b.data(), 77u, ROW);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ROW);
}
BENCHMARK(BM_LerpRow);

// A source row of half the width filtered up to a whole row, as a doubled backdrop is.
void BM_FilterRow(benchmark::State& state) {
    const std::vector<uint32_t> texels = Pixels(1);
    std::vector<int> firsts(ROW), seconds(ROW);
    std::vector<uint32_t> weights(ROW), out(ROW);
    for (int i = 0; i < ROW; ++i) {
        const int at = std::max(0, (i * 128 - 64) * 2);  // 1/256 texels
        firsts[i] = std::min(at >> 8, ROW / 2 - 1);
        seconds[i] = std::min(firsts[i] + 1, ROW / 2 - 1);
        weights[i] = static_cast<uint32_t>(at & 0xff);
    }
    for (auto _ : state) {
        engine::FilterRow(out.data(), texels.data(), firsts.data(), seconds.data(), weights.data(),
                          ROW);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ROW);
}
BENCHMARK(BM_FilterRow);

}  // namespace
