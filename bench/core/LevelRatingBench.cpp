// The level rating's games: one game of a campaign level per stand-in, and a whole chapter of
// ten levels rated on all cores, as `levels rate` does.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "levels/LevelRating.h"
#include "levels/LevelText.h"

namespace {

std::string CampaignLevel(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%03d.txt", level);
    std::ifstream file(std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Argument: the level; every stand-in plays it once.
void BM_RatingGamesOfALevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const hexaflip::LevelText text = hexaflip::ReadLevelText(CampaignLevel(level));
    int moves = 0;
    for (auto _ : state) {
        for (const hexaflip::StandIn& standIn : hexaflip::StandIns()) {
            moves += hexaflip::PlayRatingGame(text.grid, level, text.aiLevel.value_or(10),
                                              text.isBoss, standIn, 1)
                         .moves;
        }
    }
    benchmark::DoNotOptimize(moves);
}
BENCHMARK(BM_RatingGamesOfALevel)->Arg(1)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

// The last chapter, the hardest to play out, with the command's default of 16 games.
void BM_RateTheLastChapter(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int level = 291; level <= 300; ++level)
        texts.push_back(CampaignLevel(level));
    const int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (auto _ : state)
        benchmark::DoNotOptimize(hexaflip::RateLevels(texts, {16, jobs}));
}
BENCHMARK(BM_RateTheLastChapter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
