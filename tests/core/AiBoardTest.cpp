/*
 * Checks the search's board in two groups. The AiBoardTest cases cover the board itself: its
 * copied cells, its three counters, the stuck flags and the parity rule. The AiMoveTest cases run
 * AiPlayer's DoMove and UndoMove on such a board and compare cells, counters and the capture
 * record. Two helpers support both groups: CountersOf reads the counters the board maintains, and
 * CellsOf counts the cells afresh, so a counter that drifts from the grid shows up as a
 * difference.
 */
#include "ai/AiBoard.h"

#include <gtest/gtest.h>

#include "AiTestBoards.h"
#include "ai/AiPlayer.h"
#include "board/BoardGeometry.h"
#include "board/Random.h"

namespace hexaflip {
namespace {

using testing_boards::Board;
using testing_boards::OpenBoard;

struct Counts {
    int player1, player2, empty;
    bool operator==(const Counts&) const = default;
};

Counts CountersOf(const AiBoard& board) {
    return {board.numPlayer1Pieces, board.numPlayer2Pieces, board.numRemainingSquares};
}

// Each comparison adds 1 or 0. Blockers and unknown codes match none of the three, so they are not
// counted, and the sums can be less than the number of cells.
Counts CellsOf(const AiBoard& board) {
    Counts counts{0, 0, 0};
    for (int x = 0; x < board.SizeX(); ++x) {
        for (int y = 0; y < board.SizeY(); ++y) {
            counts.player1 += board.GetPiece(x, y) == CellType::Player1;
            counts.player2 += board.GetPiece(x, y) == CellType::Player2;
            counts.empty += board.GetPiece(x, y) == CellType::Empty;
        }
    }
    return counts;
}

TEST(AiBoardTest, CopiesTheGridAndCountsItsCells) {
    CellGrid grid(9, 17);
    // Fills rows 0 to 7 and the first four cells of row 8. Of the 153 cells 77 are left, and the
    // four pieces below bring the empty ones down to 73.
    for (int i = 0; i < 76; ++i) {
        grid.Set(i % 9, i / 9, CellType::Blocker);
    }
    grid.Set(0, 16, CellType::Player1);
    grid.Set(8, 16, CellType::Player1);
    grid.Set(4, 12, CellType::Player2);
    grid.Set(5, 13, CellType::Player2);
    const AiBoard board(grid);
    EXPECT_EQ(CountersOf(board), (Counts{2, 2, 73}));
    EXPECT_EQ(board.NoMovesLeftForPlayer, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(board.GetPiece(4, 12), CellType::Player2);
    EXPECT_EQ(board.GetPiece(0, 0), CellType::Blocker);
    EXPECT_EQ(board.GetPiece(8, 15), CellType::Empty);
}

TEST(AiBoardTest, SetPieceKeepsTheCountersEqualToTheCells) {
    struct Case {
        CellType before, after;
        Counts change;
    };
    // A code outside the named cell types belongs to no counter: replacing it with a Player1 piece
    // adds one piece and takes away no empty cell.
    const CellType unknown = static_cast<CellType>(7);  // codes a level text may carry
    const Case cases[] = {
        {CellType::Empty, CellType::Empty, {0, 0, 0}},
        {CellType::Player1, CellType::Player1, {0, 0, 0}},
        {CellType::Empty, CellType::Blocker, {0, 0, -1}},
        {CellType::Blocker, CellType::Empty, {0, 0, 1}},
        {CellType::Player1, CellType::Player2, {-1, 1, 0}},
        {CellType::Player2, CellType::Empty, {0, -1, 1}},
        {unknown, CellType::Player1, {1, 0, 0}},
        {CellType::Player2, unknown, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        CellGrid grid = OpenBoard(5, 7);
        grid.Set(2, 2, c.before);
        // One piece of each side stands elsewhere, so the counters do not start from zero and a
        // decrease cannot go below it.
        grid.Set(0, 0, CellType::Player1);
        grid.Set(4, 6, CellType::Player2);
        AiBoard board(grid);
        const Counts before = CountersOf(board);
        board.SetPiece(2, 2, c.after);
        EXPECT_EQ(board.GetPiece(2, 2), c.after);
        const Counts after = CountersOf(board);
        // The difference shows that the single call changed the right counters; the recount below
        // shows that the totals also fit the whole grid.
        EXPECT_EQ((Counts{after.player1 - before.player1, after.player2 - before.player2,
                          after.empty - before.empty}),
                  c.change);
        EXPECT_EQ(after, CellsOf(board));
    }
}

TEST(AiBoardTest, CheckForRemainingMovesFindsWhichSideIsStuck) {
    struct Case {
        const char* name;
        CellGrid grid;
        bool player1Stuck, player2Stuck;
    };
    // The flags are indexed by side, 0 for Player1 and 1 for Player2. In the last case the Player2
    // piece at (2, 2) is two cells from the empty corner, so a jump reaches it, while the Player1
    // piece at (7, 3) is too far away.
    const Case cases[] = {
        {"no empty cell", Board({"1#2", "#1#", "2#1"}), true, true},
        // The empty corner is in reach of the Player1 piece only.
        {"only Player1 reaches",
         Board({".#1#2", "#1#2#", "1#1#2", "#1#2#", "1#2#2", "#2#2#", "2#2#2"}), false, true},
        {"both reach", Board({".#1", "#2#", "2#1"}), false, false},
        {"out of reach of both", Board({".#######2", "########1"}), true, true},
        {"jump distance counts", Board({".#######", "########", "##2#####", "#######1"}), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiBoard board(c.grid);
        board.CheckForRemainingMoves();
        EXPECT_EQ(board.NoMovesLeftForPlayer,
                  (std::array<bool, 2>{c.player1Stuck, c.player2Stuck}));
    }
}

TEST(AiBoardTest, KeepsParityRuleOnlyWhenNoOddCellCanTakePartInAMove) {
    EXPECT_TRUE(AiBoard(OpenBoard(9, 17)).KeepsParityRule());
    CellGrid grid = OpenBoard(9, 17);
    // The cell (3, 4) is odd, since 3 + 4 = 7. An unknown code there is neither a piece nor a free
    // destination, so the rule still holds; once the cell is empty, a move could end on it.
    grid.Set(3, 4, static_cast<CellType>(7));
    EXPECT_TRUE(AiBoard(grid).KeepsParityRule());
    grid.Set(3, 4, CellType::Empty);
    EXPECT_FALSE(AiBoard(grid).KeepsParityRule());
}

// The move operations of the search, on its board.
class AiMoveTest : public testing::Test {
  protected:
    // DoMove and UndoMove take the board and the moving side as arguments, so this one player can
    // also make Player2's moves in the tests below.
    static AiPlayer PlayerFor(const CellGrid& grid) {
        return AiPlayer(CellType::Player1, DifficultyLevel::Hard, grid, 1, 10);
    }
};

TEST_F(AiMoveTest, CloneKeepsTheSourceAndConvertsOnlyNeighbouringOpponents) {
    // Player1 clones from (1, 5) to (1, 3). Of the Player2 pieces, (1, 1), (0, 2) and (2, 4)
    // neighbour the destination; (3, 3) and (1, 7) are two cells away.
    const CellGrid grid = Board({
        ".#.#",  // y 0
        "#2#.",  // y 1
        "2#.#",  // y 2
        "#.#2",  // y 3
        "1#2#",  // y 4
        "#1#.",  // y 5
        ".#.#",  // y 6
        "#2#.",  // y 7
    });
    AiPlayer player = PlayerFor(grid);
    AiBoard board(grid);
    CaptureRecord captured{};
    player.DoMove(board, CellType::Player1, 1, 5, 1, 3, captured);
    EXPECT_EQ(board.GetPiece(1, 5), CellType::Player1);
    EXPECT_EQ(board.GetPiece(1, 3), CellType::Player1);
    // The last of these, (0, 4), was Player1's from the start; it must stay so and must not appear
    // in the record.
    for (auto [x, y] : {std::pair{1, 1}, {0, 2}, {2, 4}, {0, 4}}) {
        EXPECT_EQ(board.GetPiece(x, y), CellType::Player1) << x << "," << y;
    }
    EXPECT_EQ(board.GetPiece(2, 2), CellType::Empty);
    EXPECT_EQ(board.GetPiece(3, 3), CellType::Player2);
    EXPECT_EQ(board.GetPiece(1, 7), CellType::Player2);
    // The record is indexed by the offset from the destination plus 2, so that negative offsets
    // fit. The piece at (1, 1) is at offset (0, -2) from (1, 3) and is stored at [2][0].
    CaptureRecord expected{};
    expected[0 + 2][-2 + 2] = true;
    expected[-1 + 2][-1 + 2] = true;
    expected[1 + 2][1 + 2] = true;
    EXPECT_EQ(captured, expected);
    // From 2, 5 and 9: the clone adds one piece and uses one empty cell, and three captures move
    // from Player2 to Player1.
    EXPECT_EQ(CountersOf(board), (Counts{6, 2, 8}));
    EXPECT_EQ(CountersOf(board), CellsOf(board));
}

TEST_F(AiMoveTest, JumpEmptiesItsSource) {
    const CellGrid grid = Board({"1#.#.", "#.#.#", ".#.#.", "#.#2#", ".#.#."});
    AiPlayer player = PlayerFor(grid);
    AiBoard board(grid);
    CaptureRecord captured{};
    player.DoMove(board, CellType::Player1, 0, 0, 2, 2, captured);
    EXPECT_EQ(board.GetPiece(0, 0), CellType::Empty);
    EXPECT_EQ(board.GetPiece(2, 2), CellType::Player1);
    EXPECT_EQ(board.GetPiece(3, 3), CellType::Player1);
    // A jump fills one cell and frees another, so the 11 empty cells stay 11, while the capture at
    // (3, 3) gives Player1 its second piece.
    EXPECT_EQ(CountersOf(board), (Counts{2, 0, 11}));
    player.UndoMove(board, CellType::Player1, 0, 0, 2, 2, captured);
    EXPECT_EQ(board.GetPiece(0, 0), CellType::Player1);
    EXPECT_EQ(board.GetPiece(3, 3), CellType::Player2);
    EXPECT_EQ(CountersOf(board), (Counts{1, 1, 11}));
}

TEST_F(AiMoveTest, MoveOnTheEdgeConvertsOnlyCellsOnTheBoard) {
    // Player1 clones up the left edge from (0, 4) to (0, 2); half of its neighbours lie off
    // the board.
    const CellGrid grid = Board({".#2", "#2#", ".#.", "#2#", "1#."});
    AiPlayer player = PlayerFor(grid);
    AiBoard board(grid);
    CaptureRecord captured{};
    player.DoMove(board, CellType::Player1, 0, 4, 0, 2, captured);
    EXPECT_EQ(board.GetPiece(0, 2), CellType::Player1);
    EXPECT_EQ(board.GetPiece(1, 1), CellType::Player1);
    EXPECT_EQ(board.GetPiece(1, 3), CellType::Player1);
    // This piece is two cells from the destination, within jumping distance but not a neighbour,
    // so it keeps its side.
    EXPECT_EQ(board.GetPiece(2, 0), CellType::Player2);
    EXPECT_EQ(CountersOf(board), (Counts{4, 1, 3}));
    player.UndoMove(board, CellType::Player1, 0, 4, 0, 2, captured);
    EXPECT_EQ(CountersOf(board), (Counts{1, 3, 4}));
    EXPECT_EQ(board.GetPiece(1, 1), CellType::Player2);
    // UndoMove also clears the record it was given, so the same one can serve the next move.
    EXPECT_EQ(captured, CaptureRecord{});
}

TEST_F(AiMoveTest, DoMoveRefreshesTheFlagsOnlyAtFourOrFewerEmptyCells) {
    // The Player2 piece at (0, 6) reaches no empty cell; the flags show it only once a move
    // leaves four or fewer empty cells.
    for (int empties : {5, 6}) {
        // There are six empty cells here; filling (4, 4) makes five. The move is a clone and uses
        // one, which leaves five or four, one case on each side of the limit.
        CellGrid grid = Board({"1#1#1", "#.#.#", "1#.#.", "#1#.#", "1#1#.", "#1#1#", "2#1#1"});
        if (empties == 5) {
            grid.Set(4, 4, CellType::Player1);
        }
        AiPlayer player = PlayerFor(grid);
        AiBoard board(grid);
        ASSERT_EQ(board.numRemainingSquares, empties);
        CaptureRecord captured{};
        player.DoMove(board, CellType::Player1, 0, 0, 1, 1, captured);
        // With five cells left the flag stays false although Player2 is stuck: above the limit
        // DoMove does not bring the flags up to date.
        EXPECT_EQ(board.NoMovesLeftForPlayer[1], empties - 1 <= 4) << empties << " empty cells";
        EXPECT_FALSE(board.NoMovesLeftForPlayer[0]);
    }
}

// Any legal move taken back restores the board, its counters and the record, also on boards
// that break the parity rule.
TEST_F(AiMoveTest, UndoMoveRestoresEverythingAfterEveryLegalMove) {
    // The fixed seed gives the same boards on each run, so a failure can be repeated.
    Random random(5);
    for (int round = 0; round < 30; ++round) {
        // Every third round, 10 of the 30, fills cells of both parities; the others leave the odd
        // cells blocked.
        const bool parity = round % 3 != 0;
        CellGrid grid(7, 9, CellType::Blocker);
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (!parity || (x + y) % 2 == 0) {
                    grid.Set(x, y, static_cast<CellType>(random.Range(4)));
                }
            }
        }
        const AiPlayer player = PlayerFor(grid);
        AiBoard board(grid);
        for (CellType side : {CellType::Player1, CellType::Player2}) {
            for (int x = 0; x < 7; ++x) {
                for (int y = 0; y < 9; ++y) {
                    if (board.GetPiece(x, y) != side) {
                        continue;
                    }
                    for (int tx = x - 2; tx <= x + 2; ++tx) {
                        for (int ty = y - 4; ty <= y + 4; ++ty) {
                            // Contains comes first, because the loops also run past the edges and
                            // GetPiece must not be asked for a cell off the board.
                            if (!board.Contains(tx, ty) || !InReachBox(tx - x, ty - y) ||
                                board.GetPiece(tx, ty) != CellType::Empty) {
                                continue;
                            }
                            CaptureRecord captured{};
                            player.DoMove(board, side, x, y, tx, ty, captured);
                            EXPECT_EQ(CountersOf(board), CellsOf(board));
                            // All moves of a round share one board, so anything an undo fails to
                            // restore is carried into later moves and into the comparison with the
                            // grid below.
                            player.UndoMove(board, side, x, y, tx, ty, captured);
                            EXPECT_EQ(captured, CaptureRecord{});
                        }
                    }
                }
            }
        }
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 9; ++y) {
                EXPECT_EQ(board.GetPiece(x, y), grid.At(x, y));
            }
        }
        EXPECT_EQ(CountersOf(board), CountersOf(AiBoard(grid)));
    }
}

TEST_F(AiMoveTest, EvaluatePositionIsThePieceDifference) {
    CellGrid grid = OpenBoard(9, 17);
    for (int i = 0; i < 10; ++i) {
        // Even columns use row 0 and odd ones row 1, so x + y stays even. The tenth pass sets (0,
        // 0) again, which makes nine pieces; the one at (0, 2) below makes ten.
        grid.Set(i % 9, i % 9 % 2 == 0 ? 0 : 1, CellType::Player1);
    }
    for (int i = 0; i < 4; ++i) {
        grid.Set(2 * i, 16, CellType::Player2);
    }
    grid.Set(0, 2, CellType::Player1);
    const AiPlayer player = PlayerFor(grid);
    const AiBoard board(grid);
    EXPECT_EQ(board.numPlayer1Pieces, 10);
    // 10 - 4 = 6 from Player1's side; from Player2's side the same position has the opposite sign.
    EXPECT_EQ(player.EvaluatePosition(board, CellType::Player1), 6);
    EXPECT_EQ(player.EvaluatePosition(board, CellType::Player2), -6);
}

}  // namespace
}  // namespace hexaflip
