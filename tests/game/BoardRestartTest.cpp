// A new board stops what the old game still had pending.

#include "BoardTestFixture.h"

namespace gametest {
namespace {

using hexaflip::PlayerTurn;

hexaflip::CellGrid SmallGame() {
    return MakeGrid(5, 9, {{2, 2, CellType::Player1}, {2, 8, CellType::Player2}});
}

TEST_F(BoardTest, ANewBoardStopsThePendingComputerMoveAndScoreUpdate) {
    PlayLevel(SmallGame());
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);  // the computer's turn and a count are pending
    ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    RunFrames(60);

    game->StartGame();  // a restart, 1 s into the computer's turn
    const hexaflip::CellGrid fresh = board->CellTypes();
    RunFrames(1);
    EXPECT_EQ(Score1(), "1");
    RunFrames(300);
    EXPECT_EQ(board->CellTypes(), fresh);
    EXPECT_EQ(board->NumberOfMoves(), 0);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    EXPECT_EQ(Score1(), "1");  // not the stale count of 2
    EXPECT_EQ(Score2(), "1");
}

TEST_F(BoardTest, AnUnreadableLevelLeavesTheRunningGameAlone) {
    PlayLevel(SmallGame());
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    gameManager->Levels[0] = "#Board 5\n";
    game->StartGame();
    EXPECT_EQ(board->Turn(), PlayerTurn::Player2Turn);  // the human still waits
    RunFrames(180);
    EXPECT_EQ(board->NumberOfMoves(), 2);  // the computer's move still lands
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
}

TEST_F(BoardTest, ANewBoardStopsThePendingWinnerSequence) {
    PlayLevel(hexaflip::CellGrid(3, 3, CellType::Blocker));  // over at once
    State().Hearts = 3;
    PlayLevel(SmallGame());
    State().GameStarted = true;
    RunFrames(200);
    EXPECT_TRUE(State().GameStarted);  // no stale ShowWinner cleared it
    EXPECT_EQ(bossAnimPlays, 1);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
}

TEST_F(BoardTest, ANewBoardStopsAPendingFill) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 6, CellType::Player2}}));
    board->Click(2, 4, CellType::Player1);
    board->Click(3, 5, CellType::Player1);
    ASSERT_TRUE(board->EndGame());
    RunFrames(60);
    PlayLevel(SmallGame());
    EXPECT_FALSE(board->EndGame());
    RunFrames(300);
    EXPECT_FALSE(game->Hud.FlashTextObject->activeSelf());
    EXPECT_EQ(board->NumberOfMoves(), 0);
    // The new board takes presses.
    board->Click(2, 2, CellType::Player1);
    EXPECT_EQ(board->SelectedCell(), Cell(2, 2));
}

}  // namespace
}  // namespace gametest
