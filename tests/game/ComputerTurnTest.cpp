// The computer turn driver: the choice of player, the seed, and the rhythm of its turns.

#include "BoardTestFixture.h"
#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "board/BoardGeometry.h"
#include "levels/ComputerLevel.h"

namespace gametest {
namespace {

using hexaflip::DifficultyLevel;
using hexaflip::PlayerTurn;

// SetDifficulty has two results to check: the difficulty it stores on the board, and a return
// value that is true when the level calls for the minimax player.
TEST_F(BoardTest, SetDifficultyFollowsTheComputerLevelTable) {
    struct Case {
        int aiLevel;
        DifficultyLevel difficulty;
        bool minimax;
    };
    // Levels 0 to 5 each have their own pairing; the numbers outside that range, 7, -1 and 10,
    // must all give the same as 5, hard minimax.
    const Case cases[] = {
        {0, DifficultyLevel::Easy, false},  {1, DifficultyLevel::Normal, false},
        {2, DifficultyLevel::Easy, true},   {3, DifficultyLevel::Hard, false},
        {4, DifficultyLevel::Normal, true}, {5, DifficultyLevel::Hard, true},
        {7, DifficultyLevel::Hard, true},   {-1, DifficultyLevel::Hard, true},
        {10, DifficultyLevel::Hard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aiLevel);
        // Starts from a difficulty other than the expected one, so a call that changed nothing
        // could not pass. Level 3 sets Hard where Easy is expected; level 0 sets Easy for the
        // rest.
        board->SetDifficulty(c.difficulty == DifficultyLevel::Easy ? 3 : 0);  // the other one
        ASSERT_NE(board->Difficulty(), c.difficulty);
        EXPECT_EQ(board->SetDifficulty(c.aiLevel), c.minimax);
        EXPECT_EQ(board->Difficulty(), c.difficulty);
    }
}

// A 5 by 11 position with two Player1 pieces against three of Player2. The tests open it by moving
// from (2, 2) to the empty cell (2, 4), after which the computer still has a valid move.
hexaflip::CellGrid OpenGrid() {
    return MakeGrid(5, 11,
                    {{2, 2, CellType::Player1},
                     {0, 4, CellType::Player1},
                     {2, 8, CellType::Player2},
                     {4, 10, CellType::Player2},
                     {3, 7, CellType::Player2}});
}

// The parameter is the computer level, not the campaign level, which the test fixes at 4.
class ComputerMoveTest : public BoardTest, public ::testing::WithParamInterface<int> {};

// The computer plays the move of the player the level names, seeded with the current level plus
// the moves made so far.
TEST_P(ComputerMoveTest, MoveIsTheChosenPlayersMoveForTheSeed) {
    const int aiLevel = GetParam();
    const int level = 4;
    State().UnlockedLevels = level;
    PlayLevel(OpenGrid(), aiLevel, false, level);
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    // Taken after the player's move, since this is the position the computer chooses from.
    const hexaflip::CellGrid afterHuman = board->CellTypes();

    const hexaflip::ComputerOpponent opponent = hexaflip::OpponentForAiLevel(aiLevel);
    // One move has been made when the computer starts, so level 4 gives seed 5.
    const int seed = level + 1;
    // A separate player built from the same side, difficulty, position and seed must find the same
    // move as the board's own. A change to how either one uses its random numbers shows up here.
    const hexaflip::PlayerMove expected =
        opponent.useMinimax
            ? hexaflip::AiPlayer(CellType::Player2, opponent.difficulty, afterHuman, seed, 1)
                  .FindBestMove()
            : hexaflip::AiPlayerSimple(CellType::Player2, opponent.difficulty, afterHuman, seed)
                  .FindBestMove();
    ASSERT_TRUE(expected.ValidMove);

    // At 60 frames a second this is 3 s, the moment a computer at normal speed makes its move.
    RunFrames(180);
    EXPECT_EQ(board->NumberOfMoves(), 2);
    EXPECT_EQ(At(expected.DestinationX, expected.DestinationY), CellType::Player2);
    // A jump leaves its source empty, while a clone keeps the piece there.
    EXPECT_EQ(At(expected.SourceX, expected.SourceY),
              expected.IsJump ? CellType::Empty : CellType::Player2);
    EXPECT_EQ(board->Difficulty(), opponent.difficulty);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
}

// 10 lies outside the table and stands for the fallback to hard minimax.
INSTANTIATE_TEST_SUITE_P(ComputerLevels, ComputerMoveTest, ::testing::Values(0, 1, 2, 3, 4, 10));

// A level near the 32-bit limit (a record changed in play) seeds the computer with the wrapped
// sum instead of overflowing.
TEST_F(BoardTest, TheSeedOfALevelNearTheLimitWrapsAround) {
    PlayLevel(OpenGrid(), 4, false, 1);
    // Changed after the level has started, so the board is set up as level 1 and just the seed
    // sees the huge number: 2147483647 plus one move wraps to -2147483648, the INT32_MIN given to
    // the expected player below.
    State().CurrentLevel = INT32_MAX;
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    const hexaflip::PlayerMove expected =
        hexaflip::AiPlayer(CellType::Player2, DifficultyLevel::Normal, board->CellTypes(),
                           INT32_MIN, 1)
            .FindBestMove();
    ASSERT_TRUE(expected.ValidMove);
    RunFrames(180);
    EXPECT_EQ(board->NumberOfMoves(), 2);
    EXPECT_EQ(At(expected.DestinationX, expected.DestinationY), CellType::Player2);
}

TEST_F(BoardTest, NormalComputerTurnLightsItsMoveAtOneAndAHalfAndMakesItAtThree) {
    PlayLevel(OpenGrid());
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    const hexaflip::CellGrid afterHuman = board->CellTypes();
    EXPECT_EQ(board->Turn(), PlayerTurn::Player2Turn);

    // One frame short of 1.5 s. Each pair of 89 and 1 frames pins the change to a single frame, so
    // it can come neither early nor late.
    RunFrames(89);
    EXPECT_EQ(board->SelectedCell(), nullptr);
    RunFrames(1);  // 1.5 s
    // The pointer is kept because the board forgets its selection once the move is made, and the
    // highlight of this same cell must then be checked as gone.
    hexaflip::CellController* source = board->SelectedCell();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->CellType, CellType::Player2);
    EXPECT_TRUE(source->SelectedArea->shown());

    RunFrames(89);
    EXPECT_EQ(board->CellTypes(), afterHuman);
    EXPECT_EQ(board->NumberOfMoves(), 1);
    RunFrames(1);  // 3.0 s
    EXPECT_EQ(board->NumberOfMoves(), 2);
    EXPECT_NE(board->CellTypes(), afterHuman);
    EXPECT_FALSE(source->SelectedArea->shown());
    EXPECT_EQ(board->SelectedCell(), nullptr);
}

TEST_F(BoardTest, AFastComputerLightsItsMoveAfterFourTenthsAndMakesItAfterEightTenths) {
    State().FastComputer = true;
    PlayLevel(OpenGrid());
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);

    // 24 frames are 0.4 s and 48 are 0.8 s; stopping at 23 each time proves that nothing happens a
    // frame sooner.
    RunFrames(23);
    EXPECT_EQ(board->SelectedCell(), nullptr);
    RunFrames(1);  // 0.4 s
    hexaflip::CellController* source = board->SelectedCell();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->SelectedArea->shown()) << "the move still lights up first";
    RunFrames(23);
    EXPECT_EQ(board->NumberOfMoves(), 1);
    RunFrames(1);  // 0.8 s
    EXPECT_EQ(board->NumberOfMoves(), 2);
}

// The computer's move stays lit, source and destination, until the player's next move; two
// players each see the other's last move.
class LastMoveTest : public BoardTest {
  protected:
    // Clones some piece of `side` onto an empty neighbour, by presses; returns the destination.
    hexaflip::CellPosition PressAClone(CellType side) {
        // Works on a copy of the position and takes the first clone in column, row and offset
        // order, so the same position gives the same move on each run.
        const hexaflip::CellGrid grid = board->CellTypes();
        for (int x = 0; x < grid.SizeX(); ++x) {
            for (int y = 0; y < grid.SizeY(); ++y) {
                if (grid.At(x, y) != side)
                    continue;
                for (const hexaflip::Offset& offset : hexaflip::CLONE_OFFSETS) {
                    const int dx = x + offset.dx;
                    const int dy = y + offset.dy;
                    // Contains is asked first, so that At is not called for a neighbour beyond the
                    // edge.
                    if (grid.Contains(dx, dy) && grid.At(dx, dy) == CellType::Empty) {
                        // The third argument stays Player1 even when the side is Player2; in a
                        // two-player game these same presses make the second player's move.
                        board->Click(x, y, CellType::Player1);
                        board->Click(dx, dy, CellType::Player1);
                        return {dx, dy};
                    }
                }
            }
        }
        // ASSERT and FAIL return without a value and cannot be used in a function that returns
        // one, so the failure is recorded and a default position handed back.
        ADD_FAILURE() << "no clone for the side";
        return {};
    }
};

TEST_F(LastMoveTest, TheComputersMoveStaysLitUntilThePlayerMoves) {
    PlayLevel(OpenGrid());
    PressAClone(CellType::Player1);
    EXPECT_TRUE(board->LastMove().empty()) << "the player's own move is not marked";
    RunFrames(180);  // the computer has moved
    ASSERT_EQ(board->NumberOfMoves(), 2);
    // Must stop the test if it fails, as elements 0 and 1 are read below.
    ASSERT_EQ(board->LastMove().size(), 2u);
    for (const hexaflip::CellPosition& cell : board->LastMove()) {
        EXPECT_TRUE(Cell(cell.X, cell.Y)->Player2LastMove->shown());
        EXPECT_FALSE(Cell(cell.X, cell.Y)->Player1LastMove->shown());
    }
    // Copied out, source first and destination second, because the board's list is emptied by the
    // player's next move while both cells are still to be checked.
    const hexaflip::CellPosition source = board->LastMove()[0];
    const hexaflip::CellPosition destination = board->LastMove()[1];
    EXPECT_EQ(At(destination.X, destination.Y), CellType::Player2);
    // Ten seconds at 60 frames a second, far longer than any step of the computer's turn.
    RunFrames(600);
    EXPECT_TRUE(Cell(source.X, source.Y)->LastMoveShown()) << "lit while the player thinks";

    PressAClone(CellType::Player1);
    ASSERT_EQ(board->NumberOfMoves(), 3);
    EXPECT_TRUE(board->LastMove().empty());
    EXPECT_FALSE(Cell(source.X, source.Y)->LastMoveShown());
    EXPECT_FALSE(Cell(destination.X, destination.Y)->LastMoveShown());
}

TEST_F(LastMoveTest, TwoPlayersSeeTheOthersLastMove) {
    PlayLevelForTwo(OpenGrid());
    const hexaflip::CellPosition first = PressAClone(CellType::Player1);
    ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    EXPECT_TRUE(Cell(first.X, first.Y)->Player1LastMove->shown());
    const hexaflip::CellPosition second = PressAClone(CellType::Player2);
    EXPECT_TRUE(Cell(second.X, second.Y)->Player2LastMove->shown());
    // The second move puts out the first one's mark, so marks do not pile up as the players
    // alternate.
    EXPECT_FALSE(Cell(first.X, first.Y)->LastMoveShown()) << "only the latest move is lit";
}

TEST_F(BoardTest, FillAnnouncesItselfOnceThenMovesEveryTwentiethOfASecond) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 6, CellType::Player2}}));
    board->Click(2, 4, CellType::Player1);
    board->Click(3, 5, CellType::Player1);  // takes the last Player2 piece
    ASSERT_FALSE(game->Hud.FlashTextObject->activeSelf());

    RunFrames(119);
    EXPECT_FALSE(game->Hud.FlashTextObject->activeSelf());
    RunFrames(1);  // 2 s: the no-more-moves flash
    EXPECT_TRUE(game->Hud.FlashTextObject->activeSelf());
    // 120 frames have passed, so this reaches frame 242, or 4.033 s; the next frame, 243, is 4.05
    // s and brings the first filling move.
    RunFrames(122);  // 4.033 s
    EXPECT_EQ(board->NumberOfMoves(), 1);
    RunFrames(1);  // 4.05 s
    EXPECT_EQ(board->NumberOfMoves(), 2);
    // Switched off by hand, so that a second announcement would switch it on again and be caught
    // by the last check of the flash.
    game->Hud.FlashTextObject->SetActive(false);
    // A twentieth of a second is 3 frames: after 2 the count must stand still, and the third adds
    // a move.
    RunFrames(2);
    EXPECT_EQ(board->NumberOfMoves(), 2);
    RunFrames(1);
    EXPECT_EQ(board->NumberOfMoves(), 3);
    EXPECT_FALSE(game->Hud.FlashTextObject->activeSelf());  // announced once only
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 9; ++y)
            EXPECT_FALSE(Cell(x, y)->SelectedArea->shown());  // the fill lights nothing
    }
}

}  // namespace
}  // namespace gametest
