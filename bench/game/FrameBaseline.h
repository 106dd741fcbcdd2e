#pragma once

// The least any frame costs, a std::fill of a frame of the same size: figures are printed as a
// multiple of it from the same run, so that they stay comparable on a busy machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

namespace gamebench {

inline double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of the whole process so far, every thread's: a frame shared out among
// threads costs it more than its wall time.
inline double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <typename Work>
double MedianSeconds(int rounds, Work work) {
    std::vector<double> seconds;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(Seconds(start));
    }
    return Median(seconds);
}

// A frame's pixels filled with one colour, the baseline of every frame of that size.
inline double FillSeconds(int width, int height) {
    std::vector<uint32_t> frame(static_cast<size_t>(width) * height);
    uint32_t colour = 0xff102030;
    return MedianSeconds(101, [&] {
        std::fill(frame.begin(), frame.end(), ++colour);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    });
}

}  // namespace gamebench
