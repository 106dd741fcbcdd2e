// bench: the computer opponent over the fixed search positions. The node count is a signature
// of the search's behaviour; run it before and after a change to the search.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <vector>

#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "ai/SearchPositions.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

constexpr DifficultyLevel LEVELS[] = {DifficultyLevel::Easy, DifficultyLevel::Normal,
                                      DifficultyLevel::Hard};

// One pass over every position at every difficulty with both players. A node is a call of the
// minimax search, or a move the simple player scores.
int64_t RunPass(const std::vector<SearchPosition>& positions) {
    int64_t nodes = 0;
    int seed = 1000;
    for (const SearchPosition& position : positions) {
        for (DifficultyLevel level : LEVELS) {
            ++seed;
            AiPlayer minimax(position.side, level, position.grid, seed, position.movesSoFar);
            minimax.FindBestMove();
            nodes += minimax.SearchedNodes();
            AiPlayerSimple simple(position.side, level, position.grid, seed);
            simple.FindBestMove();
            nodes += simple.ScoredMoves();
        }
    }
    return nodes;
}

void RunBench(std::ostream& out) {
    using Clock = std::chrono::steady_clock;
    const std::vector<SearchPosition> positions = SearchPositions();
    // Repeated for about a second so the rate is steady; every pass must give the same count.
    std::vector<double> rates;
    int64_t signature = -1;
    const auto benchStart = Clock::now();
    while (rates.empty() || Clock::now() - benchStart < std::chrono::seconds(1)) {
        const auto start = Clock::now();
        const int64_t nodes = RunPass(positions);
        const std::chrono::duration<double> seconds = Clock::now() - start;
        if (signature >= 0 && nodes != signature) {
            throw ToolError("the search gave different node counts on the same positions");
        }
        signature = nodes;
        rates.push_back(static_cast<double>(nodes) / std::max(seconds.count(), 1e-9));
    }
    std::sort(rates.begin(), rates.end());
    out << "nodes " << signature << "\n";
    out << "nodes_per_second " << static_cast<int64_t>(rates[rates.size() / 2]) << "\n";
}

const CommandRegistration registration{
    "bench", "the computer players over fixed positions: node signature and nodes per second",
    [](CLI::App&) { return [](CommandStreams& streams) { RunBench(streams.out); }; }};

}  // namespace
}  // namespace hexaflip::tool
