// The game play manager's side of the board: starting games, labels, camera, end of a game.

#include "BoardTestFixture.h"

namespace gametest {
namespace {

using hexaflip::PlayerTurn;
using hexaflip::WinType;

// Counts how often its object is switched on.
class EnableCounter : public engine::Component {
  public:
    // Adding the component to an active object may already raise this, so compare with an earlier
    // reading, not with zero.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

using GamePlayManagerTest = BoardTest;

// Board clicks stay blocked until a game starts, so that the board cannot be played behind the
// start panel.
TEST_F(GamePlayManagerTest, CreationHidesTheFlashAndTheBossAndShowsTheStartPanel) {
    EXPECT_EQ(hexaflip::GamePlayManager::instance, game);
    EXPECT_FALSE(game->Hud.FlashTextObject->activeSelf());
    EXPECT_FALSE(game->Hud.BossLevelObject->activeSelf());
    EXPECT_TRUE(game->StartPanel->activeSelf());
    EXPECT_TRUE(game->DisableBoardClicks);
}

// The check comes without a frame in between: the second manager marks its whole object as
// destroyed while being added, and the static instance still points to the first.
TEST_F(GamePlayManagerTest, ASecondManagerRemovesItself) {
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<hexaflip::GamePlayManager>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(hexaflip::GamePlayManager::instance, game);
}

TEST_F(GamePlayManagerTest, UpdateCameraCentresTheBoardAndFitsItsSmallerSide) {
    struct Case {
        int x, y;
        engine::Vector3 position;
        float size;
    };
    // The expected position follows the first size alone: -0.36 * (x - 1) across and -0.72 * (x -
    // 1) down, so 9 gives -2.88 and -5.76. The camera size is 0.7 times the smaller side, 0.7 * 9
    // = 6.3 for both 9 x 17 and 17 x 9, and it stops at zero for the negative side.
    const Case cases[] = {
        {9, 17, {-2.88f, -5.76f, 0}, 6.3f},  {7, 13, {-2.16f, -4.32f, 0}, 4.9f},
        {17, 9, {-5.76f, -11.52f, 0}, 6.3f}, {0, 0, {0.36f, 0.72f, 0}, 0},
        {-3, 5, {1.44f, 2.88f, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        game->UpdateCamera(c.x, c.y);
        EXPECT_FLOAT_EQ(game->GameBoard->localPosition.x, c.position.x);
        EXPECT_FLOAT_EQ(game->GameBoard->localPosition.y, c.position.y);
        EXPECT_FLOAT_EQ(game->GameBoard->localPosition.z, 0);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
    }
}

// A pause of 1.5 seconds is 90 frames: after 89 the placeholder must still stand, and the next
// frame writes both labels.
TEST_F(GamePlayManagerTest, UpdateScoreWritesBothCountsAfterThePause) {
    game->Hud.Player1Score->text = "-";
    board->StartSequence(game->UpdateScore(12, 7, 1.5f));
    RunFrames(89);
    EXPECT_EQ(Score1(), "-");
    RunFrames(1);
    EXPECT_EQ(Score1(), "12");
    EXPECT_EQ(Score2(), "7");
}

// The total adds up the scores of all levels, 40 + 200 = 240, including the fifth level's,
// although only three are unlocked.
TEST_F(GamePlayManagerTest, StartGameSetsTheLabelsAndBuildsTheCurrentLevel) {
    State().LevelScore[0] = 40;
    State().LevelScore[4] = 200;
    State().UnlockedLevels = 3;
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}), -1, false, 3);
    EXPECT_EQ(State().CurrentLevel, 3);
    EXPECT_EQ(game->Hud.Player1Name->text, "You");
    EXPECT_EQ(game->Hud.Player2Name->text, "Enemy");
    EXPECT_EQ(game->Hud.LevelNumber->text, "3");
    EXPECT_EQ(game->Hud.ScoreNumber->text, "240");
    EXPECT_TRUE(game->Hud.LevelScoreAndHearts->activeSelf());
    EXPECT_FALSE(game->StartPanel->activeSelf());
    EXPECT_FALSE(game->DisableBoardClicks);
    EXPECT_FALSE(game->TwoPlayers());
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    EXPECT_EQ(board->BoardSizeX(), 5);
    EXPECT_EQ(At(2, 4), CellType::Player1);
}

// With no hearts StartGame must stop before it touches labels or board. The level label stays at 1
// although the current level is now 2, and the same cell pointer shows that the board was not
// rebuilt.
TEST_F(GamePlayManagerTest, StartGameWithoutHeartsShowsTheOutOfLivesDialogOverTheOldBoard) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}));
    hexaflip::CellController* before = Cell(2, 4);
    State().Hearts = 0;
    State().CurrentLevel = 2;
    game->Hud.LevelNumber->text = "1";
    game->StartGame();
    EXPECT_TRUE(game->DialogOutOfLives->activeSelf());
    EXPECT_TRUE(game->DisableBoardClicks);
    EXPECT_EQ(game->Hud.LevelNumber->text, "1");
    EXPECT_EQ(game->Hud.Player1Name->text, "You");
    EXPECT_EQ(Cell(2, 4), before);
}

TEST_F(GamePlayManagerTest, TwoPlayerGamesUseAGeneratedBoardUntilTheSceneReloads) {
    game->StartTwoPlayerGame();
    EXPECT_TRUE(game->TwoPlayers());
    EXPECT_EQ(game->Hud.Player1Name->text, "Player 1");
    EXPECT_EQ(game->Hud.Player2Name->text, "Player 2");
    EXPECT_FALSE(game->Hud.LevelScoreAndHearts->activeSelf());
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    EXPECT_GE(board->BoardSizeX(), 9);

    // A restart starts another two-player game, even with a campaign level at hand.
    gameManager->Levels = {LevelText(MakeGrid(3, 5, {{0, 0, CellType::Player1}}))};
    // The campaign level is only 3 wide, so a width of at least 9 proves that it was not loaded.
    game->StartGame();
    EXPECT_TRUE(game->TwoPlayers());
    EXPECT_EQ(game->Hud.Player1Name->text, "Player 1");
    EXPECT_GE(board->BoardSizeX(), 9);
}

// The record has settled the game when the winner shows (GameState::RecordResult): showing it
// changes nothing there, whatever the result and the mode, and shows the total score.
TEST_F(GamePlayManagerTest, ShowWinnerShowsTheTotalAndLeavesTheRecordAsSettled) {
    struct Case {
        WinType winner;
        int level;
        bool twoPlayers;
    };
    const Case cases[] = {
        {WinType::Player2, 2, false}, {WinType::Player2, 1, false}, {WinType::Player2, 5, true},
        {WinType::Player1, 5, false}, {WinType::Draw, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.winner)) + " level " +
                     std::to_string(c.level));
        // The cases share one fixture, so each one sets the record again before the winner is
        // shown.
        State().Hearts = 3;
        State().CurrentLevel = c.level;
        State().UnlockedLevels = c.level;
        // Left on as a marker: it must still be true afterwards, because clearing it belongs to
        // the record and not to ShowWinner.
        State().GameStarted = true;
        State().LevelScore[0] = 77;
        board->CreateBoard(hexaflip::GameType::Random, 0, c.twoPlayers);
        // Emptied so that the 77 written by the previous case cannot pass for this one's.
        game->Hud.ScoreNumber->text = "";
        hexaflip::GameResult result;
        result.Winner = c.winner;
        game->ShowWinner(result);
        EXPECT_EQ(State().Hearts, 3);
        EXPECT_EQ(State().UnlockedLevels, c.level);
        EXPECT_TRUE(State().GameStarted);
        EXPECT_EQ(game->Hud.ScoreNumber->text, "77");
    }
}

// The flash is already on when the call comes, so one more OnEnable means that it was switched off
// and on again, which is what restarts it.
TEST_F(GamePlayManagerTest, ShowNoMoreMovesPlaysTheFlashAgain) {
    auto* counter = game->Hud.FlashTextObject->AddComponent<EnableCounter>();
    game->Hud.FlashTextObject->SetActive(true);
    const int before = counter->enables;
    game->ShowNoMoreMoves();
    EXPECT_TRUE(game->Hud.FlashTextObject->activeSelf());
    EXPECT_EQ(counter->enables, before + 1);
}

}  // namespace
}  // namespace gametest
