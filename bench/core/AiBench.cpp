// The computer opponent on the heaviest positions: middle games of the two largest board sizes,
// and generated boards up to 15 x 19 with many pieces of both sides and many empty cells. The
// literal reference player of the tests runs on the same positions in the same run, so the two
// medians give the speed-up.
#include <benchmark/benchmark.h>

#include <utility>

#include "HeavyPositions.h"
#include "ReferenceAi.h"
#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "ai/BitSearch.h"
#include "ai/SearchPositions.h"

namespace hexaflip {
namespace {

const std::vector<SearchPosition>& Positions() {
    static const std::vector<SearchPosition> positions = [] {
        std::vector<SearchPosition> all = MiddleGamePositions();
        for (SearchPosition& position : bench::HeavyPositions()) {
            all.push_back(std::move(position));
        }
        return all;
    }();
    return positions;
}

void Minimax(benchmark::State& state, DifficultyLevel level) {
    const SearchPosition& position = Positions()[state.range(0)];
    state.SetLabel(position.name);
    int64_t nodes = 0;
    for (auto _ : state) {
        AiPlayer player(position.side, level, position.grid, 17, position.movesSoFar);
        benchmark::DoNotOptimize(player.FindBestMove());
        nodes += player.SearchedNodes();
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_MinimaxHard(benchmark::State& state) {
    Minimax(state, DifficultyLevel::Hard);
}
// The search as a processor without the wider instructions runs it.
void BM_MinimaxHardBaseline(benchmark::State& state) {
    UseSearchInstructions(SearchInstructions::Baseline);
    Minimax(state, DifficultyLevel::Hard);
    UseSearchInstructions(AvailableSearchInstructions().back());
}
void BM_MinimaxEasy(benchmark::State& state) {
    Minimax(state, DifficultyLevel::Easy);
}

void BM_ReferenceHard(benchmark::State& state) {
    const SearchPosition& position = Positions()[state.range(0)];
    state.SetLabel(position.name);
    int64_t nodes = 0;
    for (auto _ : state) {
        reference::ReferenceMinimax player(position.side, DifficultyLevel::Hard, position.grid, 17,
                                           position.movesSoFar);
        benchmark::DoNotOptimize(player.FindBestMove());
        nodes += player.Nodes();
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_SimpleNormal(benchmark::State& state) {
    const SearchPosition& position = Positions()[state.range(0)];
    state.SetLabel(position.name);
    for (auto _ : state) {
        AiPlayerSimple player(position.side, DifficultyLevel::Normal, position.grid, 17);
        benchmark::DoNotOptimize(player.FindBestMove());
    }
}

void AllPositions(benchmark::internal::Benchmark* bench) {
    for (size_t i = 0; i < Positions().size(); ++i) {
        bench->Arg(static_cast<int64_t>(i));
    }
}

BENCHMARK(BM_MinimaxHard)->Apply(AllPositions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimaxHardBaseline)->Apply(AllPositions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimaxEasy)->Apply(AllPositions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceHard)->Apply(AllPositions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleNormal)->Apply(AllPositions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexaflip
