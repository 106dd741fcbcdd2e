// The figures the web build is held to, measured by the same code natively and in a browser
// (scripts/bench-web.sh runs both): the busiest frame of the game at 1080 x 1920, drawn offscreen
// by the SDL backend, and the slowest Hard move of the minimax player over the search positions
// of hexaflip-tool bench. Prints "NAME MILLISECONDS" lines, medians of a few runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BusyBoard.h"
#include "ai/AiPlayer.h"
#include "ai/SearchPositions.h"
#include "engine/Time.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double BusiestFrame() {
    auto backend = engine::SdlBackend::CreateOffscreen(1080, 1920);
    engine::Engine engine(*backend);
    engine::Time::Reset();
    if (!gamebench::OpenBusyMoment(engine)) {
        std::fprintf(stderr, "web-figures: the busy move did not capture six pieces\n");
        return -1;
    }
    std::vector<double> frames;
    for (int frame = 0; frame < 31; ++frame) {
        const auto start = Clock::now();
        engine.Frame(0);
        frames.push_back(MillisecondsSince(start));
    }
    engine::Time::Reset();
    return Median(frames);
}

// A browser's clock ticks in steps of a tenth of a millisecond or so, as long as a whole move of
// a small position: each figure is the mean of a batch of moves, and the median of a few batches.
double SlowestHardMove() {
    constexpr int BATCHES = 5;
    constexpr int MOVES_PER_BATCH = 20;
    double slowest = 0;
    int seed = 1000;
    for (const hexaflip::SearchPosition& position : hexaflip::SearchPositions()) {
        std::vector<double> batches;
        for (int batch = 0; batch < BATCHES; ++batch) {
            const auto start = Clock::now();
            for (int move = 0; move < MOVES_PER_BATCH; ++move) {
                hexaflip::AiPlayer player(position.side, hexaflip::DifficultyLevel::Hard,
                                          position.grid, seed, position.movesSoFar);
                player.FindBestMove();
            }
            batches.push_back(MillisecondsSince(start) / MOVES_PER_BATCH);
        }
        ++seed;
        slowest = std::max(slowest, Median(batches));
    }
    return slowest;
}

}  // namespace

int main() {
    std::printf("busiest_frame_1080x1920_ms %.3f\n", BusiestFrame());
    std::printf("slowest_hard_move_ms %.3f\n", SlowestHardMove());
    return 0;
}
