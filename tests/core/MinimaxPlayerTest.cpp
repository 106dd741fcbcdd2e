/*
 * Checks the computer player against a plain model of the game kept in this file: it lists the
 * moves, plays them on copies of the grid and scores them two plies deep without pruning. Other
 * tests build a twin with the same seed, side, level, grid and move count, and expect the same
 * move from both. The scan order ties the two approaches together, since among equal moves the
 * first one found is played; a change to that order must be made in the model too. The time limit
 * is tested with clocks passed in by the tests, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

#include "AiTestBoards.h"
#include "ai/AiPlayer.h"
#include "ai/SearchPositions.h"
#include "board/BoardGeometry.h"
#include "board/Random.h"

namespace hexaflip {
namespace {

using testing_boards::Board;
using testing_boards::OpenBoard;

struct Move {
    int fromX, fromY, toX, toY;
};

// ValidMove is compared as well, so a missing move never equals a real one whose coordinates
// happen to be zero.
bool SameMove(const PlayerMove& a, const PlayerMove& b) {
    return a.SourceX == b.SourceX && a.SourceY == b.SourceY && a.DestinationX == b.DestinationX &&
           a.DestinationY == b.DestinationY && a.ValidMove == b.ValidMove;
}

// The sources in the scan order of a player's StartSearch, destinations in destination order.
std::vector<Move> MovesInScanOrder(const CellGrid& grid, CellType side, int startSearch) {
    // Value 1 reverses both axes, 2 only the rows, 3 only the columns, and any other value
    // neither. On a 5-wide board with value 3, x runs from 4 to 0 while y still counts up.
    const bool columnsDown = startSearch == 1 || startSearch == 3;
    const bool rowsDown = startSearch == 1 || startSearch == 2;
    std::vector<Move> moves;
    for (int i = 0; i < grid.SizeX(); ++i) {
        const int x = columnsDown ? grid.SizeX() - 1 - i : i;
        for (int j = 0; j < grid.SizeY(); ++j) {
            const int y = rowsDown ? grid.SizeY() - 1 - j : j;
            if (grid.At(x, y) != side) {
                continue;
            }
            // Destinations count up whatever the start search is; only the sources change
            // direction. The loops span 5 columns and 9 rows, and InReachBox picks the cells
            // within reach. Contains has to come before At, as the span may leave the board. The
            // source itself drops out because it isn't empty.
            for (int tx = x - 2; tx <= x + 2; ++tx) {
                for (int ty = y - 4; ty <= y + 4; ++ty) {
                    if (grid.Contains(tx, ty) && InReachBox(tx - x, ty - y) &&
                        grid.At(tx, ty) == CellType::Empty) {
                        moves.push_back({x, y, tx, ty});
                    }
                }
            }
        }
    }
    return moves;
}

// Takes the grid by value, so the caller's board stays as it was and can be used for the next
// move.
CellGrid Play(CellGrid grid, const Move& move, CellType side) {
    // A jump vacates its source, while a clone leaves the piece there and so adds one.
    if (IsJumpOffset(move.toX - move.fromX, move.toY - move.fromY)) {
        grid.Set(move.fromX, move.fromY, CellType::Empty);
    }
    grid.Set(move.toX, move.toY, side);
    // Opposing pieces on the cells one clone step from the destination change sides. Blockers,
    // empty cells and own pieces stay.
    for (const Offset& offset : CLONE_OFFSETS) {
        const int x = move.toX + offset.dx;
        const int y = move.toY + offset.dy;
        if (grid.Contains(x, y) && grid.At(x, y) == General::GetOpponent(side)) {
            grid.Set(x, y, side);
        }
    }
    return grid;
}

// Own pieces minus opposing ones. A clone that turns two pieces raises it by 1 + 2 * 2 = 5, the
// same capture by a jump only by 4.
int Difference(const CellGrid& grid, CellType side) {
    int difference = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            difference += grid.At(x, y) == side                         ? 1
                          : grid.At(x, y) == General::GetOpponent(side) ? -1
                                                                        : 0;
        }
    }
    return difference;
}

int EmptyCells(const CellGrid& grid) {
    int empty = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            empty += grid.At(x, y) == CellType::Empty;
        }
    }
    return empty;
}

// The two-ply value of a move without pruning: the worst the reply can do to the mover; a
// reply-less opponent on a board with empty cells is a win.
int TwoPlyValue(const CellGrid& grid, const Move& move, CellType side, int startSearch) {
    const CellGrid after = Play(grid, move, side);
    // Tested before the replies: a full board has none either, but there the count decides and it
    // is no automatic win.
    if (EmptyCells(after) == 0) {
        return Difference(after, side);
    }
    const CellType opponent = General::GetOpponent(side);
    const std::vector<Move> replies = MovesInScanOrder(after, opponent, startSearch);
    if (replies.empty()) {
        return AiPlayer::POSITIVE_INFINITY;
    }
    int worst = AiPlayer::POSITIVE_INFINITY;
    for (const Move& reply : replies) {
        // The difference stays in the mover's view, so the opponent's best reply is the smallest
        // one. If the replies leave 3, -1 and 2, the move is worth -1.
        worst = std::min(worst, Difference(Play(after, reply, opponent), side));
    }
    return worst;
}

// The validity flag and both bounds are tested before the grid is read, so a result without a move
// or with cells off the board gives false instead of a bad access.
bool IsLegal(const CellGrid& grid, const PlayerMove& move, CellType side) {
    return move.ValidMove && grid.Contains(move.SourceX, move.SourceY) &&
           grid.Contains(move.DestinationX, move.DestinationY) &&
           grid.At(move.SourceX, move.SourceY) == side &&
           grid.At(move.DestinationX, move.DestinationY) == CellType::Empty &&
           InReachBox(move.DestinationX - move.SourceX, move.DestinationY - move.SourceY);
}

CellGrid RandomParityBoard(Random& random, int sizeX, int sizeY, int empty, int p1, int p2) {
    CellGrid grid = OpenBoard(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        // Starting at x % 2 visits only cells with x + y even: rows 0, 2, 4 in column 0 and rows
        // 1, 3, 5 in column 1. The others stay as OpenBoard made them.
        for (int y = x % 2; y < sizeY; y += 2) {
            // The three counts are weights. With 5, 6 and 1, a draw below 5 leaves the cell empty,
            // 5 to 10 gives Player1 and anything higher Player2.
            const int r = random.Range(empty + p1 + p2);
            grid.Set(x, y,
                     r < empty        ? CellType::Empty
                     : r < empty + p1 ? CellType::Player1
                                      : CellType::Player2);
        }
    }
    return grid;
}

TEST(MinimaxPlayerTest, ThinkingPercentageTakesTheFirstBonusThatApplies) {
    struct Case {
        const char* name;
        int player1Pieces, player2Pieces, moves;
        int easy, normal, hard;
    };
    // The base values are 50, 75 and 100. A small Player2 share or few Player2 pieces add 25, an
    // early game adds 15, and only one bonus counts. With 9 and 3 pieces the share is 3 / 12,
    // exactly a quarter, and still qualifies; at move 3 it also beats the early game. The early
    // game in turn beats few pieces, as the empty board at move 1 gets 65 and not 75. Move 6 is
    // still early, move 7 no longer.
    const Case cases[] = {
        {"no bonus", 6, 6, 7, 50, 75, 100},
        {"Player2 share at most a quarter", 9, 3, 20, 75, 100, 125},
        {"share wins over early game", 9, 3, 3, 75, 100, 125},
        {"early game", 6, 6, 6, 65, 90, 115},
        {"few Player2 pieces", 3, 3, 7, 75, 100, 125},
        {"no Player2 piece", 4, 0, 30, 75, 100, 125},
        {"no piece at all", 0, 0, 30, 75, 100, 125},  // the share is undefined: fewest pieces
        {"no piece early", 0, 0, 1, 65, 90, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid grid = OpenBoard(9, 17);
        // Columns 0 and 8 with even rows keep x + y even. Nine pieces just fit, the last one on
        // row 16 of 17.
        for (int i = 0; i < c.player1Pieces; ++i) {
            grid.Set(0, 2 * i, CellType::Player1);
        }
        for (int i = 0; i < c.player2Pieces; ++i) {
            grid.Set(8, 2 * i, CellType::Player2);
        }
        const int expected[] = {c.easy, c.normal, c.hard};
        for (int level = 0; level < 3; ++level) {
            // The bonuses look at Player2's pieces even when the player asked is Player1, so both
            // sides must get the same value.
            for (CellType side : {CellType::Player1, CellType::Player2}) {
                const AiPlayer player(side, static_cast<DifficultyLevel>(level), grid, 3, c.moves);
                EXPECT_EQ(player.ThinkingPercentage(), expected[level]);
            }
        }
    }
}

// Situations in which no search runs: the result is the quick move of an identical player.
TEST(MinimaxPlayerTest, FallsBackOnTheQuickMove) {
    struct Case {
        const char* name;
        CellGrid grid;
        int moves;
        bool searches;  // the search runs, but its result is not played
    };
    const SearchPosition middle = MiddleGamePositions().front();
    // With one empty cell left the search does run, which the node count shows, but the quick move
    // is played all the same. In the other two cases no node is searched.
    const Case cases[] = {
        {"fewer than two moves made", middle.grid, 1, false},
        {"one empty cell left", Board({"1#2#1", "#2#1#", "2#.#1", "#1#2#", "1#2#2"}), 20, true},
        {"the opponent has no move",
         Board({".#.#.", "#.#.#", "1#.##", "#1###", "#####", "#####", "2#1#2"}), 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 1; seed <= 20; ++seed) {
            for (int level = 0; level < 3; ++level) {
                AiPlayer player(CellType::Player1, static_cast<DifficultyLevel>(level), c.grid,
                                seed, c.moves);
                // A separate object with the same seed, so that its quick move starts from the
                // same random state as the player's.
                AiPlayer twin(CellType::Player1, static_cast<DifficultyLevel>(level), c.grid, seed,
                              c.moves);
                EXPECT_TRUE(SameMove(player.FindBestMove(), twin.FindOneValidMove()));
                EXPECT_EQ(player.SearchedNodes() > 0, c.searches);
            }
        }
    }
}

TEST(MinimaxPlayerTest, OneEmptyCellLeftIsFilledByACloneWhenThereIsOne) {
    // Player1 reaches the empty cell (2, 2) with a clone from (1, 1) or (3, 3) and by jumps.
    const CellGrid grid = Board({"1#1#1", "#1#2#", "2#.#1", "#2#1#", "1#2#2"});
    for (int seed = 1; seed <= 30; ++seed) {
        const PlayerMove move =
            AiPlayer(CellType::Player1, DifficultyLevel::Hard, grid, seed, 30).FindBestMove();
        // Either neighbour may be the source, depending on the seed, so the test asks for a clone
        // and not for fixed cells.
        EXPECT_FALSE(move.IsJump);
        EXPECT_TRUE(IsLegal(grid, move, CellType::Player1));
    }
}

TEST(MinimaxPlayerTest, QuickMoveWithoutAnyCloneIsTheLastJumpInScanOrder) {
    // Player1's pieces have no empty neighbour, only empty cells two steps away.
    const CellGrid grid = Board({".#####.", "#2#2#2#", ".#1#1#.", "#2#2#2#", ".#####."});
    for (int seed = 1; seed <= 12; ++seed) {
        AiPlayer player(CellType::Player1, DifficultyLevel::Easy, grid, seed, 0);
        // The seed can change the scan direction, so the expected jump is derived from this
        // player's own start search. With 0 moves made, FindBestMove takes the quick move.
        const std::vector<Move> moves =
            MovesInScanOrder(grid, CellType::Player1, player.StartSearch());
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(moves.empty());
        const PlayerMove move = player.FindBestMove();
        EXPECT_TRUE(move.IsJump);
        EXPECT_EQ(move.SourceX, moves.back().fromX);
        EXPECT_EQ(move.SourceY, moves.back().fromY);
        EXPECT_EQ(move.DestinationX, moves.back().toX);
        EXPECT_EQ(move.DestinationY, moves.back().toY);
    }
}

TEST(MinimaxPlayerTest, SideWithoutAMoveGetsTheNoMoveValue) {
    const CellGrid noPieces = Board({"2#.#.", "#.#.#", ".#.#2"});
    const CellGrid walledIn = Board({"1#2#.", "#2#.#", "2#2#2", "#2#.#", "2#.#."});
    for (const CellGrid* grid : {&noPieces, &walledIn}) {
        for (int level = 0; level < 3; ++level) {
            // 0 stays below the two moves needed for a search and 10 is past them, so both ways
            // have to cope with a side that can't move.
            for (int moves : {0, 10}) {
                const PlayerMove move =
                    AiPlayer(CellType::Player1, static_cast<DifficultyLevel>(level), *grid, 4,
                             moves)
                        .FindBestMove();
                EXPECT_FALSE(move.ValidMove);
                EXPECT_EQ(move.SourceX + move.SourceY + move.DestinationX + move.DestinationY, 0);
            }
        }
    }
}

// At full thinking the result is the first move of greatest two-ply value in scan order.
TEST(MinimaxPlayerTest, FullThinkingPlaysTheFirstBestMove) {
    Random random(31);
    int checked = 0;
    while (checked < 25) {
        // Player2 holds at most a quarter of the pieces: Normal thinks at 100.
        const CellGrid grid = RandomParityBoard(random, 7, 9, 5, 6, 1);
        AiPlayer player(CellType::Player1, DifficultyLevel::Normal, grid, random.Range(1, 999), 9);
        const std::vector<Move> moves =
            MovesInScanOrder(grid, CellType::Player1, player.StartSearch());
        // Boards on which the comparison would mean nothing are drawn again and not counted. Below
        // 100 the player may refuse an improvement at random. With fewer than two empty cells, or
        // an opponent without a move, the quick move is played. Without a move of its own there is
        // nothing to compare.
        if (player.ThinkingPercentage() < 100 || EmptyCells(grid) < 2 || moves.empty() ||
            MovesInScanOrder(grid, CellType::Player2, 0).empty()) {
            continue;
        }
        const Move* best = nullptr;
        int bestValue = AiPlayer::NEGATIVE_INFINITY;
        for (const Move& move : moves) {
            const int value = TwoPlyValue(grid, move, CellType::Player1, player.StartSearch());
            // Strictly greater, so the earliest of equal moves stays: for values 2, 5, 5 the
            // second move is expected. Using >= would pick the third and disagree with the player.
            if (value > bestValue) {
                bestValue = value;
                best = &move;
            }
        }
        const PlayerMove chosen = player.FindBestMove();
        EXPECT_EQ(chosen.SourceX, best->fromX);
        EXPECT_EQ(chosen.SourceY, best->fromY);
        EXPECT_EQ(chosen.DestinationX, best->toX);
        EXPECT_EQ(chosen.DestinationY, best->toY);
        ++checked;
    }
}

TEST(MinimaxPlayerTest, EasyOftenRefusesTheBestMove) {
    const SearchPosition position = MiddleGamePositions()[1];
    int worse = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        AiPlayer player(position.side, DifficultyLevel::Easy, position.grid, seed, 20);
        // Makes sure that no bonus applies on this position; a higher percentage would make
        // refusals rarer and the threshold below meaningless.
        ASSERT_EQ(player.ThinkingPercentage(), 50);
        const std::vector<Move> moves =
            MovesInScanOrder(position.grid, position.side, player.StartSearch());
        int bestValue = AiPlayer::NEGATIVE_INFINITY;
        for (const Move& move : moves) {
            bestValue = std::max(
                bestValue, TwoPlyValue(position.grid, move, position.side, player.StartSearch()));
        }
        const PlayerMove chosen = player.FindBestMove();
        ASSERT_TRUE(IsLegal(position.grid, chosen, position.side));
        const Move move{chosen.SourceX, chosen.SourceY, chosen.DestinationX, chosen.DestinationY};
        // Counts only a real loss in value. Another move as good as the best one adds nothing.
        worse += TwoPlyValue(position.grid, move, position.side, player.StartSearch()) < bestValue;
    }
    EXPECT_GT(worse, 10);
}

// Player1's last piece, in the corner, can be taken by one move only: the jump (2, 4) -> (0, 2).
// At full thinking nothing else can reach the winning value, so that move is played. (Below
// full thinking a reply node whose improvements are all refused also returns its incoming
// alpha, like a side without a move, so the search may stop at an earlier move.)
TEST(MinimaxPlayerTest, LeavingTheOpponentWithoutAMoveWinsAtOnce) {
    CellGrid grid = OpenBoard(5, 13);
    // Closes the other cell next to the corner, so that landing on (0, 2) is the one way to take
    // the piece.
    grid.Set(1, 1, CellType::Blocker);
    grid.Set(0, 0, CellType::Player1);
    for (auto [x, y] : {std::pair{2, 4}, {4, 12}, {2, 12}}) {
        grid.Set(x, y, CellType::Player2);
    }
    for (int seed = 1; seed <= 20; ++seed) {
        // Three Player2 pieces earn the bonus of 25, which puts Normal at 100 and Hard at 125.
        // Easy would reach only 75 and may refuse the winning move.
        for (DifficultyLevel level : {DifficultyLevel::Normal, DifficultyLevel::Hard}) {
            AiPlayer player(CellType::Player2, level, grid, seed, 8);
            const PlayerMove move = player.FindBestMove();
            EXPECT_EQ(
                std::make_tuple(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY),
                std::make_tuple(2, 4, 0, 2))
                << "seed " << seed;
        }
    }
}

TEST(MinimaxPlayerTest, SameSeedBoardAndMoveCountGiveTheSameMove) {
    for (const SearchPosition& position : SearchPositions()) {
        for (int level = 0; level < 3; ++level) {
            AiPlayer first(position.side, static_cast<DifficultyLevel>(level), position.grid, 77,
                           position.movesSoFar);
            AiPlayer second(position.side, static_cast<DifficultyLevel>(level), position.grid, 77,
                            position.movesSoFar);
            const PlayerMove move = first.FindBestMove();
            EXPECT_TRUE(SameMove(move, second.FindBestMove())) << position.name;
            // Equal node counts show that the two searches took the same course and didn't just
            // end on the same move.
            EXPECT_EQ(first.SearchedNodes(), second.SearchedNodes());
        }
    }
}

TEST(MinimaxPlayerTest, EveryResultIsALegalMove) {
    Random random(8);
    // The index varies side, level and move count, so that 0 and 1 moves take the quick move and
    // higher counts can reach the search.
    for (int i = 0; i < 150; ++i) {
        const CellGrid grid = RandomParityBoard(random, 9, 11, random.Range(1, 8), 3, 3);
        const CellType side = i % 2 == 0 ? CellType::Player1 : CellType::Player2;
        const int seed = i % 10 == 0 ? 0 : random.Range(1, 999);  // 0: from the clock
        const PlayerMove move =
            AiPlayer(side, static_cast<DifficultyLevel>(i % 3), grid, seed, i % 12).FindBestMove();
        if (move.ValidMove) {
            EXPECT_TRUE(IsLegal(grid, move, side)) << "case " << i;
        } else {
            // An invalid result is accepted only if the model finds no move either, so a player
            // that gives up too early fails here.
            EXPECT_TRUE(MovesInScanOrder(grid, side, 0).empty()) << "case " << i;
        }
    }
}

class ThinkTimeTest : public testing::Test {
  protected:
    using TimePoint = std::chrono::steady_clock::time_point;

    // A clock that reads `start` first and `later` ever after.
    AiPlayer::Clock TwoReadings(TimePoint start, TimePoint later) {
        // The counter lives in the fixture, which is created anew for each test, so the first
        // reading always returns start. The clock holds a pointer to the fixture and must not
        // outlive it.
        return [this, start, later] { return readings++ == 0 ? start : later; };
    }

    const SearchPosition position = MiddleGamePositions()[0];
    int readings = 0;
};

TEST_F(ThinkTimeTest, PastTheLimitTheSearchScoresStaticallyAndTheQuickMoveIsPlayed) {
    const TimePoint start{};
    // One millisecond past the limit of 4500, seen at the first reading after the start.
    AiPlayer player(position.side, DifficultyLevel::Hard, position.grid, 5, 20,
                    TwoReadings(start, start + std::chrono::milliseconds(4501)));
    AiPlayer twin(position.side, DifficultyLevel::Hard, position.grid, 5, 20);
    EXPECT_TRUE(SameMove(player.FindBestMove(), twin.FindOneValidMove()));
    // The root still counts as a node before the search is cut off.
    EXPECT_EQ(player.SearchedNodes(), 1);
}

TEST_F(ThinkTimeTest, AtTheLimitTheSearchStillRuns) {
    const TimePoint start{};
    AiPlayer player(position.side, DifficultyLevel::Hard, position.grid, 5, 20,
                    TwoReadings(start, start + std::chrono::milliseconds(4500)));
    // Exactly at the limit is not past it, so the result has to match that of a player without
    // this clock.
    AiPlayer unlimited(position.side, DifficultyLevel::Hard, position.grid, 5, 20);
    EXPECT_TRUE(SameMove(player.FindBestMove(), unlimited.FindBestMove()));
    EXPECT_EQ(player.SearchedNodes(), unlimited.SearchedNodes());
    // Rules out that the two agree merely because both stopped at once.
    EXPECT_GT(player.SearchedNodes(), 1000);
}

TEST_F(ThinkTimeTest, TheLimitCountsFromTheStartOfFindBestMove) {
    // Constructed long before it is asked: the clock is read first when the search starts.
    TimePoint now{};
    // The clock refers to now itself, so the hour added after construction is visible to the
    // player. Had the constructor taken the start time, that hour would exceed the limit and end
    // the search at once.
    AiPlayer player(position.side, DifficultyLevel::Hard, position.grid, 5, 20,
                    [&now] { return now; });
    now += std::chrono::hours(1);
    AiPlayer unlimited(position.side, DifficultyLevel::Hard, position.grid, 5, 20);
    EXPECT_TRUE(SameMove(player.FindBestMove(), unlimited.FindBestMove()));
    EXPECT_EQ(player.SearchedNodes(), unlimited.SearchedNodes());
}

TEST(MinimaxPlayerTest, RefusesASideThatIsNoPlayer) {
    const CellGrid grid = OpenBoard(5, 7);
    EXPECT_THROW(AiPlayer(CellType::Empty, DifficultyLevel::Hard, grid, 1, 3),
                 std::invalid_argument);
    // Levels run from 0 to 2, so 3 is the first value outside; the cast lets it past the compiler
    // and the constructor has to refuse it.
    EXPECT_THROW(AiPlayer(CellType::Player1, static_cast<DifficultyLevel>(3), grid, 1, 3),
                 std::invalid_argument);
}

}  // namespace
}  // namespace hexaflip
