/*
 * Plays small, hand-checked positions through GameRules and compares the grid, the counters and
 * the returned events with values worked out beforehand. Grids start from OpenBoard or Filled and
 * are adjusted by With before the rules are built, because the constructor already counts the
 * pieces and may end the game. The Only template picks the events of one type out of what
 * ApplyMove returns. The larger tests walk tables of cases and build new rules for each one, so no
 * case depends on the one before it.
 */
#include "board/GameRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "AiTestBoards.h"
#include "platform/PlayServiceId.h"

namespace hexaflip {
namespace {

using testing_boards::OpenBoard;

constexpr CellType P1 = CellType::Player1;
constexpr CellType P2 = CellType::Player2;
constexpr CellType E = CellType::Empty;
constexpr CellType B = CellType::Blocker;

struct Piece {
    int x, y;
    CellType type;
};

// Takes the grid by value, so the caller's grid stays as it was, and sets the pieces in list
// order: a later entry for the same cell wins. It checks no parity itself, which lets a test build
// a board that the rules must refuse.
CellGrid With(CellGrid grid, std::initializer_list<Piece> pieces) {
    for (const Piece& piece : pieces) {
        grid.Set(piece.x, piece.y, piece.type);
    }
    return grid;
}

// Every even cell of the board taken: Player1 on the first `player1` of them (columns outer,
// rows inner), Player2 on the rest, except the cells given.
CellGrid Filled(int sizeX, int sizeY, int player1, std::initializer_list<Piece> pieces = {}) {
    CellGrid grid = OpenBoard(sizeX, sizeY);
    int taken = 0;
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if ((x + y) % 2 == 0) {
                // The count goes up after the comparison: Filled(3, 3, 3) gives Player1 the cells
                // (0, 0), (0, 2) and (1, 1), and leaves (2, 0) and (2, 2) to Player2.
                grid.Set(x, y, taken++ < player1 ? P1 : P2);
            }
        }
    }
    // The given pieces overwrite cells already dealt out, so those still use up the count: with
    // player1 = 3 on a 3 x 5 board, emptying (0, 0) leaves two of Player1's three cells.
    return With(grid, pieces);
}

// Filters by the variant's alternative and keeps the order of the events. The matches are copied,
// so the result may outlive the vector it came from.
template <class Event>
std::vector<Event> Only(const std::vector<RuleEvent>& events) {
    std::vector<Event> found;
    for (const RuleEvent& event : events) {
        if (const auto* e = std::get_if<Event>(&event)) {
            found.push_back(*e);
        }
    }
    return found;
}

// Both (3, 2) and (1, 4) break the rule. The message must name (1, 4), which pins the scan to
// columns outer, rows inner; going row by row would meet (3, 2) first. A piece on an odd cell
// counts as open just as an empty one does.
TEST(GameRulesTest, ABoardThatBreaksTheParityRuleIsRefusedByItsFirstOpenOddCell) {
    try {
        GameRules rules(With(OpenBoard(5, 5), {{3, 2, E}, {1, 4, P1}}));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cell (1, 4) is open but x + y is odd: it must be a blocker");
    }
    EXPECT_EQ(FirstParityBreak(OpenBoard(5, 5)), std::nullopt);
}

TEST(GameRulesTest, ANewBoardCountsItsPiecesAndPlayerOneMovesFirst) {
    const GameRules rules(With(OpenBoard(5, 9), {{2, 2, P1}, {2, 6, P2}, {0, 0, B}}));
    EXPECT_EQ(rules.Turn(), PlayerTurn::Player1Turn);
    EXPECT_EQ(rules.SideToMove(), P1);
    EXPECT_FALSE(rules.IsGameOver());
    ASSERT_EQ(rules.OpeningEvents().size(), 1u);
    // A 5 x 9 board has 23 cells with x + y even. The blocker at (0, 0) takes one away, which
    // leaves 22 playing cells and one piece for each side.
    EXPECT_EQ(std::get<Counted>(rules.OpeningEvents()[0]).Counts, (PieceCounts{22, 1, 1}));
}

// The constructor itself looks for the end of the game, so no move is needed. Filled(3, 3, 3) has
// no empty cell, and Player1 wins by 3 : 2. The result comes as a second opening event, after the
// counts, and equals what Result() returns.
TEST(GameRulesTest, AFullBoardEndsAtOnceAndABoardOfBlockersIsADrawOfNothing) {
    const GameRules full(Filled(3, 3, 3), {false, 4, false});
    ASSERT_TRUE(full.IsGameOver());
    EXPECT_EQ(full.Turn(), PlayerTurn::GameOver);
    EXPECT_EQ(full.Result()->Winner, WinType::Player1);
    EXPECT_EQ(full.Result()->Counts, (PieceCounts{5, 3, 2}));
    ASSERT_EQ(full.OpeningEvents().size(), 2u);
    EXPECT_EQ(std::get<GameOver>(full.OpeningEvents()[1]).Result, *full.Result());

    CellGrid blockers(3, 3, B);
    const GameRules none(blockers, {true, 0, false});
    ASSERT_TRUE(none.IsGameOver());
    EXPECT_EQ(none.Result()->Winner, WinType::Draw);
    EXPECT_EQ(none.Result()->Counts, (PieceCounts{0, 0, 0}));
}

TEST(GameRulesTest, EmptyCellsNoPieceCanReachEndTheGame) {
    // (0, 0) and (4, 8) are empty, but the pieces at (4, 0) and (0, 8) only reach each other's
    // blockers: nobody can ever move there.
    CellGrid grid(5, 9, B);
    grid.Set(0, 0, E);
    grid.Set(4, 8, E);
    grid.Set(4, 0, P1);
    grid.Set(0, 8, P2);
    const GameRules rules(grid);
    ASSERT_TRUE(rules.IsGameOver());
    EXPECT_EQ(rules.Result()->Winner, WinType::Draw);
}

struct MoveCase {
    const char* name;
    std::vector<Piece> pieces;
    int sx, sy, dx, dy;
    std::vector<Piece> after;  // cells to check after the move
    std::vector<CellPosition> captured;
};

// In the third case the destination is (2, 4). The pieces at (1, 5) and (2, 6) are one clone step
// from it and change sides, while (4, 4), (3, 7) and (2, 8) are a jump away and stay. (1, 5) is
// reported first because its row comes first.
TEST(GameRulesTest, ClonesKeepTheSourceJumpsEmptyItAndEitherCapturesTheNeighbours) {
    const MoveCase cases[] = {
        {"clone", {{2, 4, P1}, {0, 0, P2}}, 2, 4, 2, 6, {{2, 4, P1}, {2, 6, P1}}, {}},
        {"jump", {{2, 4, P1}, {0, 0, P2}}, 2, 4, 2, 8, {{2, 4, E}, {2, 8, P1}}, {}},
        {"captures every neighbour, rows outer",
         {{2, 2, P1}, {2, 6, P2}, {1, 5, P2}, {3, 7, P2}, {2, 8, P2}, {4, 4, P2}},
         2,
         2,
         2,
         4,
         {{2, 6, P1}, {1, 5, P1}, {4, 4, P2}, {2, 8, P2}},
         {{1, 5}, {2, 6}}},
        {"own pieces and pieces two away stay, the edge clips the window",
         {{0, 4, P1}, {1, 1, P2}, {0, 2, P1}, {2, 2, P2}},
         0,
         4,
         0,
         0,
         {{0, 0, P1}, {0, 4, E}, {1, 1, P1}, {0, 2, P1}, {2, 2, P2}},
         {{1, 1}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid grid = OpenBoard(5, 11);
        for (const Piece& piece : c.pieces) {
            grid.Set(piece.x, piece.y, piece.type);
        }
        GameRules rules(grid);
        const std::vector<RuleEvent> events = rules.ApplyMove(c.sx, c.sy, c.dx, c.dy, P1);
        for (const Piece& cell : c.after) {
            EXPECT_EQ(rules.Grid().At(cell.x, cell.y), cell.type) << cell.x << "," << cell.y;
        }
        const std::vector<Captured> captured = Only<Captured>(events);
        // A move that captures nothing sends no Captured event at all, not one with an empty list;
        // several captures share a single event.
        if (c.captured.empty()) {
            EXPECT_TRUE(captured.empty());
        } else {
            ASSERT_EQ(captured.size(), 1u);
            EXPECT_EQ(captured[0].Cells, c.captured);
        }
        EXPECT_EQ(rules.NumberOfMoves(), 1);
    }
}

// The events are read by index, so their order is part of the test. The counts already include the
// captures: Player1 has (2, 2), the clone at (2, 4) and the captured (2, 6), so it is 3 : 1 on 23
// playing cells.
TEST(GameRulesTest, AMoveReportsItselfItsCapturesTheCountsAndTheNextTurnInOrder) {
    GameRules rules(With(OpenBoard(5, 9), {{2, 2, P1}, {2, 6, P2}, {0, 8, P2}}));
    const std::vector<RuleEvent> events = rules.ApplyMove(2, 2, 2, 4, P1);
    ASSERT_EQ(events.size(), 4u);
    const Moved& moved = std::get<Moved>(events[0]);
    EXPECT_EQ(moved.Kind, MoveKind::Clone);
    EXPECT_EQ(moved.Source, (CellPosition{2, 2}));
    EXPECT_EQ(moved.Destination, (CellPosition{2, 4}));
    EXPECT_EQ(std::get<Captured>(events[1]).Cells, (std::vector<CellPosition>{{2, 6}}));
    EXPECT_EQ(std::get<Counted>(events[2]).Counts, (PieceCounts{23, 3, 1}));
    EXPECT_EQ(std::get<TurnPassed>(events[3]).Turn, PlayerTurn::Player2Turn);
    // Mover is the side that plays next, not the one that has just moved.
    EXPECT_EQ(std::get<TurnPassed>(events[3]).Mover, P2);
    EXPECT_EQ(rules.SideToMove(), P2);
}

// An ignored move returns no events and leaves the grid, the turn and NumberOfMoves alone. The
// last argument marks it as a human's, and that counter goes up for each of the three attempts.
// The scoring test below relies on this to raise the count without touching the board.
TEST(GameRulesTest, AnOffsetThatIsNeitherCloneNorJumpChangesNothingButAHumanOneStillCounts) {
    GameRules rules(With(OpenBoard(5, 9), {{2, 2, P1}, {2, 6, P2}}));
    const CellGrid before = rules.Grid();
    for (const auto& [dx, dy] : {std::pair{2, 4}, std::pair{0, 0}, std::pair{1, 3}}) {
        // (1, 3) is a jump offset, but from (2, 2) it lands off the board's right edge.
        const int sourceX = dx == 1 ? 4 : 2;
        EXPECT_TRUE(rules.ApplyMove(sourceX, 2, sourceX + dx, 2 + dy, P1, true).empty());
    }
    EXPECT_EQ(rules.Grid(), before);
    EXPECT_EQ(rules.NumberOfMoves(), 0);
    EXPECT_EQ(rules.HumanNumberOfMoves(), 3);
    EXPECT_EQ(rules.Turn(), PlayerTurn::Player1Turn);
}

TEST(GameRulesTest, ASideThatCannotMoveLeavesTheOtherToFillUntilItCanMoveAgain) {
    // Player2's only piece sits in a closed corner of blockers; Player1 fills the open cells.
    CellGrid grid = OpenBoard(5, 9);
    grid.Set(0, 0, P2);
    // These six cells are the whole reach of a piece at (0, 0): clones to (0, 2) and (1, 1), jumps
    // to (0, 4), (1, 3), (2, 2) and (2, 0). With one of them open, Player2 would have a move and
    // no fill would start.
    for (const auto& [x, y] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{0, 4}, std::pair{1, 3},
                               std::pair{2, 2}, std::pair{2, 0}}) {
        grid.Set(x, y, B);
    }
    grid.Set(4, 8, P1);
    GameRules rules(grid);
    std::vector<RuleEvent> events = rules.ApplyMove(4, 8, 4, 6, P1);
    ASSERT_EQ(Only<FillMove>(events).size(), 1u);
    EXPECT_EQ(Only<FillMove>(events)[0].Mover, P1);
    EXPECT_TRUE(rules.InFill());
    EXPECT_EQ(rules.Turn(), PlayerTurn::Player1Turn);
    EXPECT_EQ(rules.SideToMove(), P1);

    // Opening the corner lets Player2 move again: the fill ends and the turn flips.
    rules.CycleCell(2, 2);  // Blocker -> Player1
    rules.CycleCell(2, 2);  // Player1 -> Player2
    rules.CycleCell(2, 2);  // Player2 -> Empty
    events = rules.ApplyMove(4, 6, 4, 4, P1);
    ASSERT_EQ(Only<TurnPassed>(events).size(), 1u);
    EXPECT_FALSE(rules.InFill());
    EXPECT_EQ(rules.Turn(), PlayerTurn::Player2Turn);
}

struct ResultCase {
    const char* name;
    CellGrid grid;  // one empty cell at (0, 0), which Player1 takes by a clone from (1, 1)
    GameSetup setup;
    int humanMoves;
    WinType winner;
    std::optional<int> score;
    std::vector<std::string_view> achievements;
    int stars;
};

// The level's score is Player1's own count, win or lose: 4 for 4 : 4 and 4 : 3, 3 for 3 : 4.
// Owning every piece replaces it by 100, or 200 on a boss level. Stars follow the margin: 4 : 3
// gives one, 5 : 2 gives two since 5 is at least twice 2, 8 : 0 gives three, a draw or a loss
// none.
TEST(GameRulesTest, TheEndOfTheGameScoresTheLevelAndEarnsTheAchievementsOfItsResult) {
    using Id = PlayServiceId;
    // 3 x 5 has 8 playing cells, 7 with (2, 0) blocked. The last move takes (0, 0) and
    // captures (0, 2) when it is Player2's.
    const auto board = [](int player1, bool sevenCells) {
        // For board(0, true) Player1 starts with (1, 1) alone against five, since (0, 0) is
        // emptied and (2, 0) blocked. The clone adds one piece and captures (0, 2), so 1 : 5
        // becomes 3 : 4. With player1 = 3, (0, 2) is Player1's already and nothing is captured.
        CellGrid grid =
            With(Filled(3, 5, player1), {{0, 0, E}, {1, 1, P1}, {2, 2, P2}, {2, 4, P2}});
        return sevenCells ? With(grid, {{2, 0, B}}) : grid;
    };
    const CellGrid draw = board(3, false);    // ends 4 : 4
    const CellGrid byOne = board(3, true);    // ends 4 : 3
    const CellGrid lostBy1 = board(0, true);  // ends 3 : 4
    const CellGrid allMine = With(Filled(3, 5, 8), {{0, 0, E}});
    // Ten human moves still earn achievement_speedy, eleven do not. The domination on level 1
    // earns neither that nor achievement_dominate, though the draw there earns its own.
    const ResultCase cases[] = {
        {"draw", draw, {false, 1, false}, 1, WinType::Draw, 4, {Id::achievement_its_a_draw}, 0},
        {"won by one in ten moves beyond level 1",
         byOne,
         {false, 2, false},
         10,
         WinType::Player1,
         4,
         {Id::achievement_no_more_no_less, Id::achievement_speedy},
         1},
        {"won by one in eleven moves",
         byOne,
         {false, 2, false},
         11,
         WinType::Player1,
         4,
         {Id::achievement_no_more_no_less},
         1},
        {"lost by one",
         lostBy1,
         {false, 2, false},
         1,
         WinType::Player2,
         3,
         {Id::achievement_almost},
         0},
        {"dominated on level 1", allMine, {false, 1, false}, 1, WinType::Player1, 100, {}, 3},
        {"dominated a boss",
         allMine,
         {false, 3, true},
         11,
         WinType::Player1,
         200,
         {Id::achievement_dominate},
         3},
        {"dominated fast on level 2",
         allMine,
         {false, 2, false},
         10,
         WinType::Player1,
         100,
         {Id::achievement_dominate, Id::achievement_speedy},
         3},
        {"the computer's moves are not the human's",
         byOne,
         {false, 2, false},
         0,
         WinType::Player1,
         4,
         {Id::achievement_no_more_no_less, Id::achievement_speedy},
         1},
        {"won by twice the computer's cells",
         board(5, true),
         {false, 2, false},
         11,
         WinType::Player1,
         5,
         {},
         2},
        {"two players earn nothing", byOne, {true, 5, false}, 1, WinType::Player1, {}, {}, 0},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameRules rules(c.grid, c.setup);
        // Makes one attempt fewer than asked, and the real move below adds the last: for 11, ten
        // ignored attempts and one human move. For 0 the loop does not run, and the real move is
        // not marked as human.
        for (int i = 1; i < c.humanMoves; ++i) {
            rules.ApplyMove(0, 0, 4, 4, P1, true);  // ignored, yet counted
        }
        const std::vector<RuleEvent> events = rules.ApplyMove(1, 1, 0, 0, P1, c.humanMoves > 0);
        EXPECT_EQ(rules.HumanNumberOfMoves(), c.humanMoves);
        ASSERT_TRUE(rules.IsGameOver());
        const std::vector<GameOver> over = Only<GameOver>(events);
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(over[0].Result, *rules.Result());
        EXPECT_EQ(rules.Result()->Winner, c.winner);
        EXPECT_EQ(rules.Result()->LevelScore, c.score);
        EXPECT_EQ(rules.Result()->Achievements, c.achievements);
        EXPECT_EQ(rules.Result()->Stars, c.stars);
        EXPECT_FALSE(rules.Result()->ByRepetition);
        EXPECT_EQ(rules.Turn(), PlayerTurn::GameOver);
    }
}

struct RepetitionMove {
    int sx, sy, dx, dy;
    CellType player;
};

struct RepetitionCase {
    const char* name;
    CellGrid grid;
    std::vector<RepetitionMove> moves;
    int endsAfter;  // the move that ends the game; 0 when none of them does
};

// The opening position counts as the first occurrence. In the shuttle it returns after moves 4 and
// 8; in the fill a return takes two moves, so move 4 already brings the third. The moves are all
// jumps and the columns lie too far apart to capture, so the counts stay the same throughout.
TEST(GameRulesTest, TheThirdOccurrenceOfAPositionEndsTheGameByTheCounts) {
    using testing_boards::Board;
    // Player1's piece at (0, 0) and Player2's at (4, 0) can each only jump down a column and
    // back; Player1's second piece at (0, 8) only watches. Without (4, 4) and (4, 8) Player2
    // cannot move at all, and Player1 fills alone.
    const CellGrid columns =
        Board({"1###2", "#####", "#####", "#####", ".###.", "#####", "#####", "#####", "1###."});
    const CellGrid stuck =
        Board({"1###2", "#####", "#####", "#####", ".####", "#####", "#####", "#####", "1####"});
    const RepetitionMove down1{0, 0, 0, 4, P1}, up1{0, 4, 0, 0, P1};
    const RepetitionMove down2{4, 0, 4, 4, P2}, up2{4, 4, 4, 0, P2};
    const RepetitionMove further2{4, 4, 4, 8, P2}, back2{4, 8, 4, 4, P2};
    // In the near repetitions, Player1 at (0, 4) and Player2 at (4, 4), with Player1 to move,
    // stands after moves 2 and 6. Move 8 goes on to (4, 8) instead of back up, so move 9 makes a
    // new position; move 10 returns to (4, 4) and completes the three.
    const RepetitionCase cases[] = {
        {"a shuttle: the opening position comes back twice",
         columns,
         {down1, down2, up1, up2, down1, down2, up1, up2},
         8},
        // Player1's cells repeat, but Player2's detour makes each whole position new or second;
        // the position after move 2 then comes a third time.
        {"a near repetition",
         columns,
         {down1, down2, up1, up2, down1, down2, up1, further2, down1},
         0},
        {"a near repetition, then the third time",
         columns,
         {down1, down2, up1, up2, down1, down2, up1, further2, down1, back2},
         10},
        {"the automatic fill, always the same side to move", stuck, {down1, up1, down1, up1}, 4},
    };
    for (const RepetitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameRules rules(c.grid, GameSetup{false, 3, false});
        for (size_t i = 0; i < c.moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i + 1));
            ASSERT_FALSE(rules.IsGameOver());
            const RepetitionMove& m = c.moves[i];
            ASSERT_EQ(rules.SideToMove(), m.player);
            const std::vector<RuleEvent> events = rules.ApplyMove(m.sx, m.sy, m.dx, m.dy, m.player);
            const bool ends = static_cast<int>(i) + 1 == c.endsAfter;
            EXPECT_EQ(rules.IsGameOver(), ends);
            EXPECT_EQ(Only<GameOver>(events).size(), ends ? 1u : 0u);
            // An ended game passes no turn and starts no fill.
            EXPECT_EQ(Only<TurnPassed>(events).size() + Only<FillMove>(events).size(),
                      ends ? 0u : 1u);
        }
        if (c.endsAfter == 0) {
            EXPECT_LE(rules.Occurrences(), 2);
            continue;
        }
        ASSERT_TRUE(rules.Result());
        EXPECT_TRUE(rules.Result()->ByRepetition);
        EXPECT_EQ(rules.Turn(), PlayerTurn::GameOver);
        EXPECT_EQ(rules.Result()->Winner, WinType::Player1);  // 2 : 1, with an empty cell left
        EXPECT_EQ(rules.Result()->LevelScore, 2);
        EXPECT_EQ(rules.Result()->Counts, CountPieces(c.grid));
    }
}

TEST(GameRulesTest, LegalMovesAreTheClonesAndJumpsOntoEmptyCells) {
    // In the middle of an open board a piece has 6 clones and 12 jumps; a neighbour takes one
    // clone away, and a piece in the corner keeps what the board's edge leaves it.
    const GameRules middle(With(OpenBoard(9, 17), {{4, 8, P1}}));
    EXPECT_EQ(middle.LegalMoves(P1).size(), 18u);
    const GameRules crowded(With(OpenBoard(9, 17), {{4, 8, P1}, {4, 10, P2}}));
    EXPECT_EQ(crowded.LegalMoves(P1).size(), 17u);
    // Moves can be asked for either side, whoever's turn it is. The two pieces take one clone cell
    // from each other, hence 17 for both.
    EXPECT_EQ(crowded.LegalMoves(P2).size(), 17u);
    const GameRules corner(With(OpenBoard(9, 17), {{0, 0, P1}}));
    const std::vector<PlayerMove> moves = corner.LegalMoves(P1);
    ASSERT_EQ(moves.size(),
              6u);  // clones to (0, 2), (1, 1); jumps to (0, 4), (1, 3), (2, 2), (2, 0)
    for (const PlayerMove& move : moves) {
        EXPECT_TRUE(KindOfMove(move.DestinationX - move.SourceX, move.DestinationY - move.SourceY));
        EXPECT_EQ(corner.Grid().At(move.DestinationX, move.DestinationY), E);
    }
    EXPECT_TRUE(corner.LegalMoves(P2).empty());
}

// One full cycle goes from Empty through Blocker, Player1 and Player2 back to Empty. (3, 3) has an
// even sum but lies outside a 3 x 3 board, so it is turned down for its range, not its parity.
TEST(GameRulesTest, TheEditCycleTurnsOnlyPlayingCells) {
    GameRules rules(OpenBoard(3, 3));
    const CellType cycle[] = {B, P1, P2, E};
    for (CellType expected : cycle) {
        EXPECT_TRUE(rules.CycleCell(1, 1));
        EXPECT_EQ(rules.Grid().At(1, 1), expected);
    }
    EXPECT_FALSE(rules.CycleCell(0, 1));  // x + y odd: it stays a blocker
    EXPECT_FALSE(rules.CycleCell(3, 3));
    EXPECT_EQ(FirstParityBreak(rules.Grid()), std::nullopt);
}

}  // namespace
}  // namespace hexaflip
