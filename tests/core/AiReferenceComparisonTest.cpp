// The fast players against the literal ones of ReferenceAi: same move, same node count.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

#include "EveryInstructionSet.h"
#include "ReferenceAi.h"
#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "ai/BitSearch.h"
#include "ai/MillisecondSeed.h"
#include "ai/SearchPositions.h"
#include "board/Random.h"

namespace hexaflip {
namespace {

struct Size {
    int x;
    int y;
};

// A random board. With `parity` the odd cells are blockers, as on every board of the game;
// without it any cell may hold anything, codes outside the four known ones included.
CellGrid RandomBoard(Random& random, Size size, bool parity) {
    CellGrid grid(size.x, size.y, CellType::Blocker);
    // Weights of empty, Player1, Player2, blocker: from nearly empty to nearly full boards.
    const int empty = random.Range(1, 12);
    const int p1 = random.Range(1, 8);
    const int p2 = random.Range(0, 8);
    const int blocker = random.Range(0, 3);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (parity && (x + y) % 2 != 0) {
                continue;
            }
            int r = random.Range(empty + p1 + p2 + blocker + (parity ? 0 : 1));
            CellType type = CellType::Blocker;
            if ((r -= empty) < 0) {
                type = CellType::Empty;
            } else if ((r -= p1) < 0) {
                type = CellType::Player1;
            } else if ((r -= p2) < 0) {
                type = CellType::Player2;
            } else if ((r -= blocker) >= 0) {
                type = static_cast<CellType>(7);  // an unknown code: inert like a blocker
            }
            grid.Set(x, y, type);
        }
    }
    // Every fourth board is close to its end, where the moves refresh the flags.
    if (random.Range(4) == 0) {
        int emptyCells = 0;
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                emptyCells += grid.At(x, y) == CellType::Empty;
            }
        }
        const int keep = random.Range(1, 6);
        for (int x = 0; x < size.x && emptyCells > keep; ++x) {
            for (int y = 0; y < size.y && emptyCells > keep; ++y) {
                if (grid.At(x, y) == CellType::Empty) {
                    grid.Set(x, y, random.Range(2) == 0 ? CellType::Player1 : CellType::Player2);
                    --emptyCells;
                }
            }
        }
    }
    return grid;
}

std::string Describe(const PlayerMove& move) {
    return std::to_string(move.SourceX) + "," + std::to_string(move.SourceY) + " -> " +
           std::to_string(move.DestinationX) + "," + std::to_string(move.DestinationY) +
           (move.IsJump ? " jump" : "") + (move.ValidMove ? "" : " invalid");
}

void ExpectSameMove(const PlayerMove& fast, const PlayerMove& reference) {
    EXPECT_EQ(Describe(fast), Describe(reference));
}

struct MinimaxCase {
    const char* name;
    std::vector<Size> sizes;
    bool parity;
    std::vector<DifficultyLevel> levels;
    int count;
    int seed;
};

void PrintTo(const MinimaxCase& param, std::ostream* out) {
    *out << param.name;
}

using testing_search::WithEveryInstructionSet;

class MinimaxAgreesWithReference : public testing::TestWithParam<MinimaxCase> {};

TEST_P(MinimaxAgreesWithReference, SameMoveAndNodeCount) {
    const MinimaxCase& param = GetParam();
    Random random(param.seed);
    int searched = 0;
    int endgames = 0;
    for (int i = 0; i < param.count; ++i) {
        const Size size = param.sizes[random.Range(static_cast<int>(param.sizes.size()))];
        const CellGrid grid = RandomBoard(random, size, param.parity);
        const CellType side = random.Range(2) == 0 ? CellType::Player1 : CellType::Player2;
        const DifficultyLevel level =
            param.levels[random.Range(static_cast<int>(param.levels.size()))];
        const int seed = random.Range(1, 1000000);
        const int moves = random.Range(0, 12);
        SCOPED_TRACE("case " + std::to_string(i) + " seed " + std::to_string(seed) + " moves " +
                     std::to_string(moves));

        // A clock that stands still: a slow build must not reach the think-time limit in one
        // player and not in the other.
        const auto frozen = [] { return std::chrono::steady_clock::time_point{}; };
        reference::ReferenceMinimax literal(side, level, grid, seed, moves, frozen);
        const PlayerMove expected = literal.FindBestMove();
        WithEveryInstructionSet([&] {
            AiPlayer fast(side, level, grid, seed, moves, frozen);
            EXPECT_EQ(fast.ThinkingPercentage(), literal.ThinkingPercentage());
            ExpectSameMove(fast.FindBestMove(), expected);
            EXPECT_EQ(fast.SearchedNodes(), literal.Nodes());
        });
        searched += literal.Nodes() > 1 ? 1 : 0;
        // Near the end the moves refresh the flags and the fallbacks take over.
        endgames += literal.Nodes() > 1 && AiBoard(grid).numRemainingSquares <= 4 ? 1 : 0;
    }
    // The table must exercise the search itself, not only its fallbacks.
    EXPECT_GT(searched, param.count / 4);
    EXPECT_GT(endgames, 0);
}

const std::vector<Size> SMALL = {{5, 7}, {7, 9}, {6, 8}, {9, 11}};
const std::vector<Size> LARGE = {{9, 17}, {11, 19}};
// Boards of three and four words of bits, and one too large for them.
const std::vector<Size> WIDE = {{15, 19}, {19, 21}, {25, 19}};

INSTANTIATE_TEST_SUITE_P(
    Positions, MinimaxAgreesWithReference,
    testing::Values(
        MinimaxCase{"SmallEasyNormal",
                    SMALL,
                    true,
                    {DifficultyLevel::Easy, DifficultyLevel::Normal},
                    400,
                    101},
        MinimaxCase{"SmallHard", SMALL, true, {DifficultyLevel::Hard}, 200, 102},
        MinimaxCase{"LargeEasyNormal",
                    LARGE,
                    true,
                    {DifficultyLevel::Easy, DifficultyLevel::Normal},
                    100,
                    103},
        MinimaxCase{"LargeHard", LARGE, true, {DifficultyLevel::Hard}, 20, 104},
        MinimaxCase{"WideBoards",
                    WIDE,
                    true,
                    {DifficultyLevel::Easy, DifficultyLevel::Normal, DifficultyLevel::Hard},
                    40,
                    106},
        MinimaxCase{"NoParityRule",
                    SMALL,
                    false,
                    {DifficultyLevel::Easy, DifficultyLevel::Normal, DifficultyLevel::Hard},
                    150,
                    105}),
    [](const testing::TestParamInfo<MinimaxCase>& test) { return std::string(test.param.name); });

// A clock that moves on by a fixed step at every reading, so the think-time limit falls in the
// middle of the search: both players must read it at the same nodes and score the same ones
// statically.
TEST(MinimaxAgreesWithReferenceTest, PastTheThinkTimeLimit) {
    Random random(99);
    for (int i = 0; i < 40; ++i) {
        const CellGrid grid = RandomBoard(random, {9, 11}, true);
        const int seed = random.Range(1, 1000000);
        const int step = random.Range(1, 40);
        const auto start = std::chrono::steady_clock::time_point{};
        auto literalTime = start;
        const auto level = i % 2 == 0 ? DifficultyLevel::Hard : DifficultyLevel::Easy;
        reference::ReferenceMinimax literal(CellType::Player2, level, grid, seed, 9, [&] {
            return literalTime += std::chrono::milliseconds(step);
        });
        SCOPED_TRACE("case " + std::to_string(i));
        const PlayerMove expected = literal.FindBestMove();
        WithEveryInstructionSet([&] {
            auto fastTime = start;
            AiPlayer fast(CellType::Player2, level, grid, seed, 9,
                          [&] { return fastTime += std::chrono::milliseconds(step); });
            ExpectSameMove(fast.FindBestMove(), expected);
            EXPECT_EQ(fast.SearchedNodes(), literal.Nodes());
            EXPECT_EQ(fastTime, literalTime);
        });
    }
}

TEST(SimplePlayerAgreesWithReferenceTest, SameMoveOnRandomBoards) {
    Random random(4242);
    for (int i = 0; i < 400; ++i) {
        const bool parity = i % 4 != 0;
        const Size size = i % 3 == 0 ? LARGE[i % 2] : SMALL[i % 4];
        const CellGrid grid = RandomBoard(random, size, parity);
        const CellType side = random.Range(2) == 0 ? CellType::Player1 : CellType::Player2;
        const auto level = static_cast<DifficultyLevel>(random.Range(3));
        const int seed = random.Range(1, 1000000);
        SCOPED_TRACE("case " + std::to_string(i) + " seed " + std::to_string(seed));
        ExpectSameMove(AiPlayerSimple(side, level, grid, seed).FindBestMove(),
                       reference::ReferenceSimpleMove(side, level, grid, seed));
    }
}

TEST(SeedFromTheClockTest, MillisecondSeedIsTheMillisecondPart) {
    using std::chrono::milliseconds;
    const std::pair<milliseconds, int> cases[] = {
        {milliseconds(0), 0},       {milliseconds(999), 999}, {milliseconds(1000), 0},
        {milliseconds(12345), 345}, {milliseconds(-1), 999},  {milliseconds(-1000), 0},
    };
    for (const auto& [sinceEpoch, part] : cases) {
        EXPECT_EQ(MillisecondSeed(std::chrono::system_clock::time_point(sinceEpoch)), part)
            << sinceEpoch.count();
    }
}

// Given seed 0, a player seeds itself with the millisecond part of the time of day: it plays as
// the literal player given that millisecond as its seed. Only players made within one
// millisecond of the clock are compared, and the millisecond 0 is passed over, since the
// literal player would read the clock for it too.
TEST(SeedFromTheClockTest, SeedZeroIsTheMillisecondOfTheTimeOfDay) {
    using std::chrono::system_clock;
    const auto millisecond = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   system_clock::now().time_since_epoch())
            .count();
    };
    const SearchPosition position = MiddleGamePositions().front();
    int compared = 0;
    for (int attempt = 0; attempt < 100000 && compared < 40; ++attempt) {
        const bool minimax = attempt % 2 == 0;
        const auto before = millisecond();
        // Fewer than two moves made: the minimax player plays its quick move.
        const PlayerMove move =
            minimax
                ? AiPlayer(position.side, DifficultyLevel::Easy, position.grid, 0, 0).FindBestMove()
                : AiPlayerSimple(position.side, DifficultyLevel::Easy, position.grid, 0)
                      .FindBestMove();
        const auto after = millisecond();
        const int seed = static_cast<int>(before % 1000);
        if (before != after || seed == 0) {
            continue;
        }
        SCOPED_TRACE(std::string(minimax ? "minimax" : "simple") + " millisecond " +
                     std::to_string(seed));
        ExpectSameMove(move, minimax
                                 ? reference::ReferenceMinimax(position.side, DifficultyLevel::Easy,
                                                               position.grid, seed, 0)
                                       .FindBestMove()
                                 : reference::ReferenceSimpleMove(
                                       position.side, DifficultyLevel::Easy, position.grid, seed));
        ++compared;
    }
    EXPECT_EQ(compared, 40);
}

}  // namespace
}  // namespace hexaflip
