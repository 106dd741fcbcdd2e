// A whole game of the game scene without anyone at the screen: the first move pressed as a
// player would, then the computer on both sides, up to the game-over moment.

#include <gtest/gtest.h>

#include "GameSceneTestFixture.h"
#include "app/HeadlessPlay.h"

namespace {

using gametest::GameSceneTest;
using hexaflip::CellType;

class GameSceneHeadlessPlayTest : public GameSceneTest,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(GameSceneHeadlessPlayTest, TheResultAtTheGameOverMomentIsTheFinalBoards) {
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = GetParam();
    settings.TestAutoPlay = true;
    OpenScene(settings);
    ASSERT_TRUE(hexaflip::PressFirstMove(engine));

    const hexaflip::PlayOutcome outcome = hexaflip::RunUntilGameOver(engine, FRAME, 200'000);
    ASSERT_TRUE(outcome.report) << outcome.failure;
    const hexaflip::GameOverReport& report = *outcome.report;
    EXPECT_EQ(Play().CurrentTurn(), hexaflip::PlayerTurn::GameOver);

    // By the game-over moment the score labels hold the final counts of the board.
    const hexaflip::CellGrid cells = Board().CellTypes();
    int playable = 0, player1 = 0, player2 = 0;
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            playable += cells.At(x, y) != CellType::Blocker;
            player1 += cells.At(x, y) == CellType::Player1;
            player2 += cells.At(x, y) == CellType::Player2;
        }
    }
    EXPECT_EQ(report.Player1, player1);
    EXPECT_EQ(report.Player2, player2);
    EXPECT_EQ(player1 + player2, playable);
    EXPECT_EQ(report.Moves, Board().NumberOfMoves());
    EXPECT_EQ(Board().HumanNumberOfMoves(), 1);
    const hexaflip::WinType winner = player1 > player2   ? hexaflip::WinType::Player1
                                     : player2 > player1 ? hexaflip::WinType::Player2
                                                         : hexaflip::WinType::Draw;
    EXPECT_EQ(report.Winner, winner);
    // The game is over for the record too: its score is saved and it no longer counts as left.
    EXPECT_FALSE(Record().GameStarted);
    EXPECT_EQ(Record().GetScore(GetParam()), player2 == 0 ? 100 : player1);
    EXPECT_EQ(hexaflip::FormatGameOver(report),
              "game over: player1 " + std::to_string(player1) + " player2 " +
                  std::to_string(player2) + " winner " +
                  (winner == hexaflip::WinType::Player1   ? "Player1"
                   : winner == hexaflip::WinType::Player2 ? "Player2"
                                                          : "Draw") +
                  " moves " + std::to_string(report.Moves));
}

INSTANTIATE_TEST_SUITE_P(Levels, GameSceneHeadlessPlayTest, ::testing::Values(1, 4));

// A 5 x 5 board whose cells (with x + y odd blockers already) take the type typeAt(x, y) gives
// them: 0 empty, 1 and 2 the players, 3 a blocker.
class SmallBoardTest : public GameSceneTest {
  protected:
    template <typename TypeAt>
    void OpenBoard(TypeAt typeAt) {
        std::string level = "#Board 5 5\n";
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                const int type = (x + y) % 2 != 0 ? 3 : typeAt(x, y);
                level +=
                    std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(type) + "\n";
            }
        }
        gameManager->Levels = {level};
        hexaflip::GameSceneSettings settings;
        settings.Opening = hexaflip::Opening::Level;
        settings.Level = 1;
        OpenScene(settings);
        ASSERT_EQ(Board().GetBoard().SizeX(), 5);
        ASSERT_EQ(Play().CurrentTurn(), hexaflip::PlayerTurn::Player1Turn);
    }
};

TEST_F(SmallBoardTest, NoFirstMoveIsPressedOnABoardWherePlayerOneCannotMove) {
    // The enemy fills every playable cell but one, which lies out of the player's reach.
    ASSERT_NO_FATAL_FAILURE(OpenBoard([](int x, int y) {
        return x == 0 && y == 0 ? 1 : x == 4 && y == 4 ? 0 : 2;
    }));
    EXPECT_FALSE(hexaflip::PressFirstMove(engine));
    EXPECT_EQ(Board().NumberOfMoves(), 0);
}

TEST_F(SmallBoardTest, AFirstMoveJumpsWhereWallsLeavePlayerOneNoClone) {
    // The piece at (0, 0) is walled in by blockers on its two neighbours; the one empty cell,
    // (2, 2), is two steps away. Generated boards can start like this.
    ASSERT_NO_FATAL_FAILURE(OpenBoard([](int x, int y) {
        const bool wall = (x == 0 && y == 2) || (x == 1 && y == 1);
        return wall ? 3 : x == 0 && y == 0 ? 1 : x == 2 && y == 2 ? 0 : 2;
    }));
    EXPECT_TRUE(hexaflip::PressFirstMove(engine));
    EXPECT_EQ(Board().NumberOfMoves(), 1);
    const hexaflip::CellGrid cells = Board().CellTypes();
    EXPECT_EQ(cells.At(0, 0), CellType::Empty);
    EXPECT_EQ(cells.At(2, 2), CellType::Player1);
}

}  // namespace
