/*
 * Checks the moves of AiPlayerSimple on small hand-made boards and on middle-game positions. Score
 * and BestScore work out independently what a move is worth and what the best available move would
 * bring, and the tests compare the player's choice with them. Since the player chooses with a
 * seed, tests repeat over many seeds: a rule has to hold for all those tried, while variety is
 * judged over the whole run. Boards are written as rows of text, with x as the column and y as the
 * row.
 */
#include "ai/AiPlayerSimple.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "AiTestBoards.h"
#include "ai/SearchPositions.h"
#include "board/BoardGeometry.h"

namespace hexaflip {
namespace {

using testing_boards::Board;

constexpr DifficultyLevel ALL_LEVELS[] = {DifficultyLevel::Easy, DifficultyLevel::Normal,
                                          DifficultyLevel::Hard};

// A tuple can be compared in one step and, having an order, be stored in a std::set.
std::tuple<int, int, int, int> Coordinates(const PlayerMove& move) {
    return {move.SourceX, move.SourceY, move.DestinationX, move.DestinationY};
}

// Captures plus the clone bonus: the score at Easy and Normal.
int Score(const CellGrid& grid, const PlayerMove& move, CellType side) {
    // The bool counts as 1 for a clone and 0 for a jump, so a clone that takes two pieces scores 3
    // and a jump that takes the same two scores 2.
    int score = IsCloneOffset(move.DestinationX - move.SourceX, move.DestinationY - move.SourceY);
    for (const Offset& offset : CLONE_OFFSETS) {
        const int x = move.DestinationX + offset.dx;
        const int y = move.DestinationY + offset.dy;
        // Contains comes first so that At is never asked for a cell off the grid.
        score += grid.Contains(x, y) && grid.At(x, y) == General::GetOpponent(side);
    }
    return score;
}

// Tries all moves of the side by brute force. The start value -1 lies below the lowest real score,
// 0 for a jump that takes nothing, so -1 comes back only if there is no move.
int BestScore(const CellGrid& grid, CellType side) {
    int best = -1;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != side) {
                continue;
            }
            // A move changes x by at most 2 and y by at most 4; InReachBox then narrows this
            // rectangle to the offsets it accepts.
            for (int tx = x - 2; tx <= x + 2; ++tx) {
                for (int ty = y - 4; ty <= y + 4; ++ty) {
                    if (grid.Contains(tx, ty) && InReachBox(tx - x, ty - y) &&
                        grid.At(tx, ty) == CellType::Empty) {
                        PlayerMove move;
                        move.SetMove(x, y, tx, ty);
                        best = std::max(best, Score(grid, move, side));
                    }
                }
            }
        }
    }
    return best;
}

TEST(SimplePlayerTest, SideWithoutAMoveGetsTheNoMoveValue) {
    const CellGrid noPieces = Board({"2#.#.", "#.#.#", ".#.#2"});
    // On the first board Player1 has no piece. On the second its piece at (0, 0) has the other
    // side on all the cells around it, and empty cells such as (3, 1) are too far away.
    const CellGrid walledIn = Board({"1#2#.", "#2#.#", "2#2#2", "#2#.#", "2#.#."});
    for (const CellGrid* grid : {&noPieces, &walledIn}) {
        for (DifficultyLevel level : ALL_LEVELS) {
            const PlayerMove move =
                AiPlayerSimple(CellType::Player1, level, *grid, 3).FindBestMove();
            EXPECT_FALSE(move.ValidMove);
            EXPECT_EQ(Coordinates(move), std::make_tuple(0, 0, 0, 0));
        }
    }
}

TEST(SimplePlayerTest, TheOnlyCandidateIsChosenAtEveryDifficulty) {
    // The piece at (0, 0) has one empty cell to go to, (0, 2), so neither seed nor difficulty can
    // change the answer.
    const CellGrid grid = Board({"1#2", "#2#", ".#2"});
    for (DifficultyLevel level : ALL_LEVELS) {
        for (int seed = 1; seed <= 10; ++seed) {
            const PlayerMove move =
                AiPlayerSimple(CellType::Player1, level, grid, seed).FindBestMove();
            EXPECT_EQ(Coordinates(move), std::make_tuple(0, 0, 0, 2));
        }
    }
}

TEST(SimplePlayerTest, JumpCapturingTwoBeatsACloneCapturingNothing) {
    // From (0, 0): a clone to (1, 1) scores 1; a jump to (0, 4) takes (1, 5) and (0, 6).
    const CellGrid grid = Board({"1##", "#.#", "###", "###", ".##", "#2#", "2##"});
    // Easy is left out, because it may take a move with a lower score.
    for (DifficultyLevel level : {DifficultyLevel::Normal, DifficultyLevel::Hard}) {
        for (int seed = 1; seed <= 20; ++seed) {
            const PlayerMove move =
                AiPlayerSimple(CellType::Player1, level, grid, seed).FindBestMove();
            EXPECT_EQ(Coordinates(move), std::make_tuple(0, 0, 0, 4));
        }
    }
}

TEST(SimplePlayerTest, HardNeverJumpsFromBetweenItsOwnPieces) {
    // The jump (0, 2) -> (2, 2) would take (3, 1) and (3, 3) but leaves a hole beside (1, 1)
    // and (1, 3); the clones of those two to (2, 2) take the same pieces.
    const CellGrid grid = Board({".#.#.", "#1#2#", "1#.#.", "#1#2#", ".#.#."});
    for (int seed = 1; seed <= 30; ++seed) {
        const PlayerMove move =
            AiPlayerSimple(CellType::Player1, DifficultyLevel::Hard, grid, seed).FindBestMove();
        EXPECT_FALSE(move.IsJump);
        // Only a clone to (2, 2) reaches 3: two captures and the bonus of 1. The jump to the same
        // cell would score 2.
        EXPECT_EQ(Score(grid, move, CellType::Player1), 3);
    }
}

TEST(SimplePlayerTest, OnlyEasySettlesForALowerScore) {
    const SearchPosition position = MiddleGamePositions()[2];
    const int best = BestScore(position.grid, position.side);
    int easyBelowBest = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        for (DifficultyLevel level : ALL_LEVELS) {
            const PlayerMove move =
                AiPlayerSimple(position.side, level, position.grid, seed).FindBestMove();
            const int score = Score(position.grid, move, position.side);
            if (level == DifficultyLevel::Easy) {
                // Adds 1 for each seed at which Easy chose a move below the best score.
                easyBelowBest += score < best;
            } else {
                EXPECT_EQ(score, best) << "seed " << seed;
            }
        }
    }
    // Easy picks by chance, so the test asks for more than 5 weaker moves in 60 seeds rather than
    // for a weaker one each time.
    EXPECT_GT(easyBelowBest, 5);
}

TEST(SimplePlayerTest, TheSeedDecidesAmongEqualMoves) {
    const SearchPosition position = MiddleGamePositions()[0];
    std::set<std::tuple<int, int, int, int>> chosen;
    for (int seed = 1; seed <= 30; ++seed) {
        for (DifficultyLevel level : ALL_LEVELS) {
            const PlayerMove first =
                AiPlayerSimple(position.side, level, position.grid, seed).FindBestMove();
            const PlayerMove second =
                AiPlayerSimple(position.side, level, position.grid, seed).FindBestMove();
            // Two players built alike must agree, so the choice depends on nothing but the
            // constructor's arguments.
            EXPECT_EQ(Coordinates(first), Coordinates(second));
            chosen.insert(Coordinates(first));
        }
    }
    // Moves from 30 seeds at three difficulties are gathered in one set, which must hold at least
    // 4 different ones.
    EXPECT_GT(chosen.size(), 3u);
}

TEST(SimplePlayerTest, RefusesASideThatIsNoPlayer) {
    // The constructor itself throws, before any move is asked for.
    EXPECT_THROW(AiPlayerSimple(CellType::Blocker, DifficultyLevel::Easy, CellGrid(3, 3), 1),
                 std::invalid_argument);
}

}  // namespace
}  // namespace hexaflip
