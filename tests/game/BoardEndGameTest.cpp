// The automatic fill, the end of a game, the level score and the result achievements.

#include "BoardTestFixture.h"
#include "platform/PlayServiceId.h"

namespace gametest {
namespace {

using hexaflip::PlayerTurn;
using hexaflip::PlayServiceId;

// Frames at 1/60 s.
constexpr int FILL_ANNOUNCE_FRAMES = 240;  // 2 s, the flash, 2 s
constexpr int FILL_MOVE_FRAMES = 3;        // 0.05 s

class FillTest : public BoardTest {
  protected:
    // The human's clone to (3, 5) takes the one Player2 piece.
    void StartFillForPlayerOne(int level = 1) {
        State().UnlockedLevels = level;
        PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 6, CellType::Player2}}), -1, false,
                  level);
        board->Click(2, 4, CellType::Player1);
        board->Click(3, 5, CellType::Player1);
        ASSERT_EQ(Count(CellType::Player2), 0);
    }
};

TEST_F(FillTest, ComputerFillsForPlayerOneUntilTheBoardIsFull) {
    StartFillForPlayerOne();
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    EXPECT_TRUE(board->EndGame());

    RunFrames(FILL_ANNOUNCE_FRAMES + FILL_MOVE_FRAMES);
    EXPECT_EQ(board->NumberOfMoves(), 2);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    EXPECT_EQ(board->Difficulty(), hexaflip::DifficultyLevel::Normal);

    RunFrames(FILL_MOVE_FRAMES);
    EXPECT_EQ(board->NumberOfMoves(), 3);

    // 23 playable cells, 3 taken: at least 20 more moves.
    ASSERT_TRUE(RunToGameOver());
    EXPECT_GE(board->NumberOfMoves(), 21);
    EXPECT_EQ(Count(CellType::Player1), 23);
    EXPECT_EQ(Count(CellType::Player2), 0);
    EXPECT_EQ(State().GetScore(1), 100);
    EXPECT_EQ(State().GetStars(1), 3);  // the whole board
    EXPECT_EQ(board->HumanNumberOfMoves(), 1);

    RunFrames(90);  // the labels follow 1.5 s after the last move
    EXPECT_EQ(Score1(), "23");
    EXPECT_EQ(Score2(), "0");
}

TEST_F(FillTest, PressesAreRefusedWhileTheFillRuns) {
    StartFillForPlayerOne();
    RunFrames(FILL_ANNOUNCE_FRAMES + 5 * FILL_MOVE_FRAMES);
    ASSERT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    const int moves = board->NumberOfMoves();
    board->Click(2, 4, CellType::Player1);
    EXPECT_EQ(board->SelectedCell(), nullptr);
    EXPECT_FALSE(Cell(2, 4)->SelectedArea->shown());
    // The fill goes on alone, a move at a time.
    RunFrames(FILL_MOVE_FRAMES);
    EXPECT_EQ(board->NumberOfMoves(), moves + 1);
}

TEST_F(FillTest, FillMovesDoNotCountForSpeedy) {
    StartFillForPlayerOne(2);
    ASSERT_TRUE(RunToGameOver());
    EXPECT_EQ(board->HumanNumberOfMoves(), 1);
    EXPECT_TRUE(reports.Unlocked(PlayServiceId::achievement_speedy));
    EXPECT_TRUE(reports.Unlocked(PlayServiceId::achievement_dominate));
}

// Player2 at (2, 4) is walled in but for cells that Player1 can only leave by jumping to the
// corner, whose neighbours are blockers.
hexaflip::CellGrid WalledInGrid() {
    hexaflip::CellGrid grid = MakeGrid(3, 7,
                                       {{0, 4, CellType::Player1},
                                        {1, 3, CellType::Player1},
                                        {2, 0, CellType::Player1},
                                        {2, 2, CellType::Player1},
                                        {1, 5, CellType::Player1},
                                        {2, 6, CellType::Player1},
                                        {2, 4, CellType::Player2}});
    grid.Set(0, 2, CellType::Blocker);
    grid.Set(1, 1, CellType::Blocker);
    return grid;
}

TEST_F(FillTest, FillStopsAsSoonAsTheOtherSideCanMoveAgain) {
    PlayLevel(WalledInGrid());
    board->Click(0, 4, CellType::Player1);
    board->Click(0, 6, CellType::Player1);
    ASSERT_FALSE(board->PlayerCanMakeMove(CellType::Player2));
    RunFrames(FILL_ANNOUNCE_FRAMES + FILL_MOVE_FRAMES);

    // The fill jumped to the corner, which opened a cell next to Player2.
    EXPECT_EQ(At(0, 0), CellType::Player1);
    EXPECT_EQ(board->NumberOfMoves(), 2);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    EXPECT_FALSE(board->EndGame());
    // The normal turn takes its difficulty from the level again.
    EXPECT_EQ(board->Difficulty(), hexaflip::DifficultyLevel::Hard);

    RunFrames(180);  // a normal computer turn: 1.5 s, highlight, 1.5 s, move
    EXPECT_EQ(board->NumberOfMoves(), 3);
    EXPECT_NE(board->Turn(), PlayerTurn::Player2Turn);
}

TEST_F(FillTest, AfterAFillTheOtherSidesPressesCountAgain) {
    PlayLevelForTwo(WalledInGrid());  // nobody moves for Player2 once the fill is over
    board->Click(0, 4, CellType::Player1);
    board->Click(0, 6, CellType::Player1);
    RunFrames(FILL_ANNOUNCE_FRAMES + FILL_MOVE_FRAMES);
    ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    ASSERT_EQ(Count(CellType::Empty), 1);

    board->Click(2, 4, CellType::Player1);  // the turn's side: Player2
    EXPECT_EQ(board->SelectedCell(), Cell(2, 4));
}

// One column of cells two rows apart, so that reach is two cells up or down: Player2 at the top
// is walled in behind Player1, whose only move is a jump that opens a cell for Player2; the pair
// at the bottom gives the human a first move far from both.
hexaflip::CellGrid ColumnGrid() {
    hexaflip::CellGrid grid = MakeGrid(
        1, 21, {{0, 0, CellType::Player2}, {0, 4, CellType::Player1}, {0, 18, CellType::Player1}});
    for (int y : {2, 6, 10, 12, 14, 16})
        grid.Set(0, y, CellType::Blocker);
    return grid;
}

TEST_F(FillTest, ALaterFillBeforeAnyComputerTurnIsNotAnnouncedAgain) {
    PlayLevelForTwo(ColumnGrid());  // no normal computer turn comes between the two fills
    board->Click(0, 18, CellType::Player1);
    board->Click(0, 20, CellType::Player1);
    ASSERT_FALSE(board->PlayerCanMakeMove(CellType::Player2));
    RunFrames(FILL_ANNOUNCE_FRAMES + FILL_MOVE_FRAMES);

    // The fill's one move, the jump (0, 4) -> (0, 8), gave Player2 a move: the fill is over, but
    // it stays the game's end phase until a normal computer turn.
    ASSERT_EQ(At(0, 8), CellType::Player1);
    ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    EXPECT_TRUE(board->EndGame());
    game->Hud.FlashTextObject->SetActive(false);

    board->Click(0, 0, CellType::Player1);  // the turn's side: Player2
    board->Click(0, 4, CellType::Player1);
    ASSERT_EQ(board->NumberOfMoves(), 3);
    ASSERT_FALSE(board->PlayerCanMakeMove(CellType::Player1));

    // The fill for Player2 moves after its short pause, without a second announcement.
    RunFrames(FILL_MOVE_FRAMES);
    EXPECT_EQ(board->NumberOfMoves(), 4);
    EXPECT_FALSE(game->Hud.FlashTextObject->activeSelf());
}

TEST_F(BoardTest, AScoreStoreThatFailsStillEndsTheGameForThePlayer) {
    // A one-player game for a saved current level of 0 (a random board, a damaged record): the
    // level-score store refuses level 0 when the game ends.
    hexaflip::CellGrid grid = MakeGrid(3, 5, {{2, 4, CellType::Player2}});
    for (const auto& [x, y] : {std::pair{0, 2}, std::pair{0, 4}, std::pair{1, 1}, std::pair{1, 3},
                               std::pair{2, 0}, std::pair{2, 2}})
        grid.Set(x, y, CellType::Player1);
    gameManager->Levels = {LevelText(grid)};
    State().CurrentLevel = 0;
    ASSERT_TRUE(board->CreateBoard(hexaflip::GameType::Classic, 1));
    game->DisableBoardClicks = false;
    std::optional<hexaflip::WinType> shown;
    game->GameOverListener = [&](hexaflip::WinType winner) { shown = winner; };

    ASSERT_TRUE(engine.Press(Cell(1, 1)->gameObject));
    ASSERT_TRUE(engine.Press(Cell(0, 0)->gameObject));
    EXPECT_EQ(engine.failureCount(), 1);
    EXPECT_EQ(board->Turn(), PlayerTurn::GameOver);
    Advance(hexaflip::BoardManager::WINNER_PAUSE_SECONDS + 0.5f);
    EXPECT_EQ(shown, hexaflip::WinType::Player1);
}

TEST_F(BoardTest, NeitherSideCanMoveWithEmptyCellsLeftEndsTheGameByTheCounts) {
    // The corner (0, 0) is out of every piece's reach.
    hexaflip::CellGrid grid = MakeGrid(3, 9,
                                       {{1, 5, CellType::Player1},
                                        {0, 6, CellType::Player1},
                                        {1, 7, CellType::Player2},
                                        {0, 8, CellType::Player2},
                                        {2, 8, CellType::Player1},
                                        {2, 4, CellType::Player2}});
    for (auto [x, y] : {std::pair{0, 2}, {1, 1}, {0, 4}, {1, 3}, {2, 2}, {2, 0}})
        grid.Set(x, y, CellType::Blocker);
    PlayLevel(grid);
    board->Click(1, 5, CellType::Player1);
    board->Click(2, 6, CellType::Player1);  // takes (1, 7) and (2, 4)

    EXPECT_EQ(At(0, 0), CellType::Empty);
    EXPECT_EQ(board->Turn(), PlayerTurn::GameOver);
    EXPECT_EQ(State().GetScore(1), 6);
    EXPECT_EQ(State().GetStars(1), 2);  // 6 : 1, a clear margin
    EXPECT_FALSE(reports.Unlocked(PlayServiceId::achievement_dominate));
    RunFrames(150);  // 2.5 s: the winner sequence hands the result on
    EXPECT_EQ(Score1(), "6");
    EXPECT_EQ(Score2(), "1");
    EXPECT_FALSE(State().GameStarted);
}

TEST_F(BoardTest, APositionComingForTheThirdTimeEndsTheGameWithTheDialog) {
    // Each side can only jump down its column and back: (0, 0) <-> (0, 4) and (4, 0) <-> (4, 4).
    // Player1's piece at (0, 8) decides the counts, 2 : 1.
    hexaflip::CellGrid grid = MakeGrid(5, 9, {});
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 9; ++y)
            grid.Set(x, y, CellType::Blocker);
    }
    for (auto [x, y] : {std::pair{0, 4}, {4, 4}, {4, 8}})
        grid.Set(x, y, CellType::Empty);
    grid.Set(0, 0, CellType::Player1);
    grid.Set(0, 8, CellType::Player1);
    grid.Set(4, 0, CellType::Player2);
    PlayLevelForTwo(grid);  // both sides pressed here
    std::optional<hexaflip::WinType> shown;
    game->GameOverListener = [&](hexaflip::WinType winner) { shown = winner; };

    const std::pair<int, int> presses[] = {{0, 0}, {0, 4}, {4, 0}, {4, 4},
                                           {0, 4}, {0, 0}, {4, 4}, {4, 0}};
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(presses); i += 2) {
            ASSERT_NE(board->Turn(), PlayerTurn::GameOver) << round << " " << i;
            board->Click(presses[i].first, presses[i].second, CellType::Player1);
            board->Click(presses[i + 1].first, presses[i + 1].second, CellType::Player1);
        }
    }
    EXPECT_EQ(board->NumberOfMoves(), 8);
    EXPECT_EQ(board->Turn(), PlayerTurn::GameOver);
    EXPECT_EQ(Count(CellType::Empty), 3);
    Advance(hexaflip::BoardManager::WINNER_PAUSE_SECONDS + 0.5f);
    EXPECT_EQ(shown, hexaflip::WinType::Player1);
}

// Boards that are full when they are made end at once, with the score and the achievements of
// their counts.
struct ResultCase {
    const char* name;
    std::vector<CellType> pieces;  // the playable cells of a 3 x 4 board, in order
    bool boss;
    int level;
    bool twoPlayers;
    int savedScore;  // 0: nothing saved
    std::vector<std::string_view> achievements;
};

class GameResultTest : public BoardTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GameResultTest, ScoreAndAchievementsFollowTheCounts) {
    const ResultCase& c = GetParam();
    hexaflip::CellGrid grid = MakeGrid(3, 4, {});
    size_t next = 0;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 4; ++y) {
            if ((x + y) % 2 == 0)
                grid.Set(x, y, c.pieces.at(next++));
        }
    }
    ASSERT_EQ(next, c.pieces.size());
    State().UnlockedLevels = c.level;
    gameManager->Levels.assign(c.level, LevelText(grid, -1, c.boss));
    State().CurrentLevel = c.level;
    board->CreateBoard(hexaflip::GameType::Classic, c.level, c.twoPlayers);

    EXPECT_EQ(board->Turn(), PlayerTurn::GameOver);
    EXPECT_EQ(State().GetScore(c.level), c.savedScore);
    std::vector<std::string> expected(c.achievements.begin(), c.achievements.end());
    EXPECT_EQ(reports.achievements, expected);
}

const CellType P1 = CellType::Player1;
const CellType P2 = CellType::Player2;
const CellType BL = CellType::Blocker;
INSTANTIATE_TEST_SUITE_P(
    FullBoards, GameResultTest,
    ::testing::Values(
        ResultCase{"WholeBoardOnLevelOne", {P1, P1, P1, P1, P1, P1}, false, 1, false, 100, {}},
        ResultCase{"WholeBoardOfABoss",
                   {P1, P1, P1, P1, P1, P1},
                   true,
                   3,
                   false,
                   200,
                   {PlayServiceId::achievement_dominate, PlayServiceId::achievement_speedy}},
        ResultCase{"Draw",
                   {P1, P2, P1, P2, P1, P2},
                   false,
                   1,
                   false,
                   3,
                   {PlayServiceId::achievement_its_a_draw}},
        ResultCase{"WonByOneCell",
                   {P1, P2, P1, P2, P1, BL},
                   false,
                   1,
                   false,
                   3,
                   {PlayServiceId::achievement_no_more_no_less}},
        ResultCase{"WonOnLevelTwoIsSpeedy",
                   {P1, P1, P1, P1, P2, P2},
                   false,
                   2,
                   false,
                   4,
                   {PlayServiceId::achievement_speedy}},
        ResultCase{"LostByOneCell",
                   {P2, P2, P1, P2, P1, BL},
                   false,
                   2,
                   false,
                   2,
                   {PlayServiceId::achievement_almost}},
        ResultCase{"Lost", {P2, P2, P2, P2, P1, P2}, false, 2, false, 1, {}},
        ResultCase{"TwoPlayersRecordNothing", {P1, P1, P1, P1, P1, P2}, false, 2, true, 0, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
