// Building a board, presses, highlights, clone and jump with their captures.

#include <set>
#include <utility>

#include "BoardTestFixture.h"
#include "platform/PlayServiceId.h"

namespace gametest {
namespace {

using hexaflip::GameType;
using hexaflip::PlayerTurn;

using BoardCreationTest = BoardTest;

// The grid is 5 by 9 and both pieces stand on cells whose x + y is even, the only kind that can be
// open. A blocker still gets its cell object, only inactive, so the child count is the full 5 * 9
// = 45 whatever the pieces are.
TEST_F(BoardCreationTest, CellsAreNamedPlacedAndActiveUnlessBlockers) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}));
    ASSERT_EQ(board->GetBoard().SizeX(), 5);
    ASSERT_EQ(board->GetBoard().SizeY(), 9);
    EXPECT_EQ(boardRoot->transform->childCount(), 45);

    hexaflip::CellController* cell = Cell(3, 7);
    EXPECT_EQ(cell->gameObject->name, "Tile_3x7");
    EXPECT_EQ(cell->transform->parent(), boardRoot->transform);
    // For (3, 7) this is 2.16 across and 2.94 up. Open cells in one column are two rows apart, so
    // neighbours lie 0.84 apart vertically and about 0.83 diagonally, which keeps the hexagons
    // nearly evenly spaced.
    EXPECT_FLOAT_EQ(cell->transform->localPosition.x, 0.72f * 3);
    EXPECT_FLOAT_EQ(cell->transform->localPosition.y, 0.42f * 7);
    EXPECT_FLOAT_EQ(cell->transform->localPosition.z, -0.005f);
    EXPECT_EQ(cell->Parent, boardRoot);
    EXPECT_TRUE(cell->gameObject->activeSelf());
    EXPECT_FALSE(Cell(3, 6)->gameObject->activeSelf());  // x + y odd: a blocker
    EXPECT_EQ(At(2, 4), CellType::Player1);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
}

// The sides start with different counts, one against two, so labels wired to the wrong player
// would show up here.
TEST_F(BoardCreationTest, AStartingCountReachesTheLabels) {
    PlayLevel(MakeGrid(
        5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}, {0, 0, CellType::Player2}}));
    RunFrames(1);
    EXPECT_EQ(Score1(), "1");
    EXPECT_EQ(Score2(), "2");
}

// With no open cell there is neither a piece nor a move for either side, so the game has to end
// during creation. The counts are equal at 0 to 0, which makes it a draw.
TEST_F(BoardCreationTest, ABoardOfBlockersOnlyEndsAtCreationAsADrawOfNothing) {
    PlayLevel(hexaflip::CellGrid(3, 3, CellType::Blocker));
    RunFrames(1);
    EXPECT_EQ(Score1(), "0");
    EXPECT_EQ(Score2(), "0");
    EXPECT_TRUE(reports.Unlocked(hexaflip::PlayServiceId::achievement_its_a_draw));
    EXPECT_EQ(bossAnimPlays, 1);  // the winner sequence started
    // The turn is the rules': the game ended as it was made, so it is nobody's.
    EXPECT_EQ(board->Turn(), PlayerTurn::GameOver);
    EXPECT_EQ(game->CurrentTurn(), PlayerTurn::GameOver);
}

// The cell lines of a grid: its level text without the Board line.
std::string CellLines(const hexaflip::CellGrid& grid) {
    const std::string text = hexaflip::ExportLevelText(grid);
    // Cuts just behind the first line break, so exactly one leading line goes. A text without a
    // break would come back whole, because npos + 1 wraps to 0.
    return text.substr(text.find('\n') + 1);
}

// The three loads depend on their order: each text that omits an attribute shows what the load
// before it left behind. Levels count from 1, so LoadLevel(1) reads the first entry of the list.
TEST_F(BoardCreationTest, LevelAttributesKeepTheirValueWhenATextLeavesThemOut) {
    // Before the first board: 9 x 17 and computer level 10.
    gameManager->Levels = {
        CellLines(MakeGrid(9, 17, {{1, 1, CellType::Player1}})),
        "#Board 5 9\n#AI 3\n#Boss\n" + CellLines(MakeGrid(5, 9, {{0, 0, CellType::Player1}})),
        CellLines(MakeGrid(5, 9, {{2, 2, CellType::Player2}}))};
    // This text has no size line, so its 9 x 17 cell lines only fit because the size in force
    // before the first load is the same.
    game->LoadLevel(1);
    EXPECT_EQ(board->BoardSizeX(), 9);
    EXPECT_EQ(board->BoardSizeY(), 17);
    EXPECT_EQ(board->AiLevel(), 10);
    EXPECT_FALSE(board->IsBossLevel());

    game->LoadLevel(2);
    EXPECT_EQ(board->BoardSizeX(), 5);
    EXPECT_EQ(board->AiLevel(), 3);
    EXPECT_TRUE(board->IsBossLevel());
    EXPECT_TRUE(game->Hud.BossLevelObject->activeSelf());

    // Size and computer level carry over from level 2, but the boss mark does not: it holds only
    // for a level whose text names it, and the HUD object goes dark with it.
    game->LoadLevel(3);
    EXPECT_EQ(board->BoardSizeX(), 5);
    EXPECT_EQ(board->BoardSizeY(), 9);
    EXPECT_EQ(board->AiLevel(), 3);
    EXPECT_FALSE(board->IsBossLevel());
    EXPECT_FALSE(game->Hud.BossLevelObject->activeSelf());
    EXPECT_EQ(At(2, 2), CellType::Player2);
}

// Starts from computer level 2 and a boss level, values unlike the initial ones, so a failed load
// that resets the attributes is told apart from one that leaves them alone.
TEST_F(BoardCreationTest, AnUnreadableLevelKeepsTheOldBoardAndItsAttributes) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}), 2, true);
    // The pointer is kept to compare identity: a board rebuilt with the same pieces would match by
    // cell type, but not by cell object.
    hexaflip::CellController* before = Cell(2, 4);
    // The last text keeps the format but leaves cells with x + y odd open.
    const char* unreadable[] = {"#Board 5\n", "#AI x\n", "9 9 1\n", "#Board 7 11\n#AI 4\n"};
    // The texts break in different places: a size with one number, a computer level that is no
    // number, and cell lines without the expected form. The last one also carries a valid size and
    // level, which must not be taken over when its cells are refused.
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        gameManager->Levels = {text};
        board->CreateBoard(GameType::Classic, 1);
        EXPECT_EQ(Cell(2, 4), before);
        EXPECT_EQ(board->BoardSizeX(), 5);
        EXPECT_EQ(board->AiLevel(), 2);
        EXPECT_TRUE(board->IsBossLevel());
    }
    // A level beyond the resource is no board either.
    board->CreateBoard(GameType::Classic, 7);
    // The list still holds a single text at this point, so level 7 has nothing to load.
    EXPECT_EQ(Cell(2, 4), before);
}

// A random board has no level text to set the computer level, so the 1 from the level before
// stays, while the boss mark is cleared.
TEST_F(BoardCreationTest, ARandomBoardKeepsTheComputerLevelOfTheLastLevel) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}), 1, true);
    PlayTwoPlayers();
    EXPECT_EQ(board->AiLevel(), 1);
    EXPECT_FALSE(board->IsBossLevel());
    EXPECT_TRUE(board->BoardSizeX() == 9 || board->BoardSizeX() == 11);
    EXPECT_TRUE(board->BoardSizeY() == 17 || board->BoardSizeY() == 19);
    // The cells of the earlier 5 x 9 board must be gone from the root: a 9 x 17 board has 153
    // children, and leftovers would make it 198.
    EXPECT_EQ(boardRoot->transform->childCount(), board->BoardSizeX() * board->BoardSizeY());
}

class BoardPressTest : public BoardTest {
  protected:
    void SetUp() override {
        // The piece at (2, 6) sits where its whole reach, columns 0 to 4 and rows 2 to 10, fits on
        // the board. Two places of its jump ring are taken, one by each side, and (4, 12) is an
        // opponent piece beyond its reach.
        PlayLevel(MakeGrid(5, 13,
                           {{2, 6, CellType::Player1},
                            {0, 6, CellType::Player1},
                            {2, 2, CellType::Player2},
                            {4, 12, CellType::Player2}}));
    }

    // Takes a pointer to member, so one scan serves the selection, clone and jump marks alike. It
    // visits every cell, which also catches marks lit where none belong. The bounds are those of
    // the board made in SetUp, so a test that loads another size cannot use it.
    std::set<std::pair<int, int>> Lit(engine::SpriteRenderer* hexaflip::CellController::*area) {
        std::set<std::pair<int, int>> lit;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 13; ++y) {
                if ((Cell(x, y)->*area)->shown())
                    lit.insert({x, y});
            }
        }
        return lit;
    }
};

TEST_F(BoardPressTest, SelectingAPieceLightsItsEmptyDestinationsOnTheBoard) {
    board->Click(2, 6, CellType::Player1);
    EXPECT_EQ(board->SelectedCell(), Cell(2, 6));
    using Cells = std::set<std::pair<int, int>>;
    EXPECT_EQ(Lit(&hexaflip::CellController::SelectedArea), (Cells{{2, 6}}));
    // Clone offsets are (0, +-2) and (+-1, +-1): six cells around (2, 6), all empty here.
    EXPECT_EQ(Lit(&hexaflip::CellController::CloneArea),
              (Cells{{2, 8}, {2, 4}, {3, 7}, {3, 5}, {1, 7}, {1, 5}}));
    // The ring at distance two, but for (0, 6), taken, and (2, 2), the opponent's.
    EXPECT_EQ(
        Lit(&hexaflip::CellController::JumpArea),
        (Cells{{2, 10}, {3, 9}, {3, 3}, {1, 9}, {1, 3}, {4, 8}, {4, 4}, {0, 8}, {0, 4}, {4, 6}}));
}

// Each press builds on the selection left by the one before, so the steps cannot be reordered.
TEST_F(BoardPressTest, PressesMoveOrClearTheSelection) {
    board->Click(2, 6, CellType::Player1);
    board->Click(0, 6, CellType::Player1);  // another own piece takes the selection
    EXPECT_EQ(board->SelectedCell(), Cell(0, 6));
    EXPECT_FALSE(Cell(2, 6)->SelectedArea->shown());
    EXPECT_TRUE(Cell(0, 6)->SelectedArea->shown());

    board->Click(4, 12, CellType::Player1);  // an opponent piece: nothing changes
    // From (0, 6) this empty cell is four columns away, and a jump spans two at most. Such a press
    // leaves the selection standing instead of clearing it.
    board->Click(4, 2, CellType::Player1);   // out of reach
    EXPECT_EQ(board->SelectedCell(), Cell(0, 6));
    EXPECT_TRUE(Cell(0, 6)->SelectedArea->shown());

    board->Click(0, 6, CellType::Player1);  // the selected piece again: nothing selected
    EXPECT_EQ(board->SelectedCell(), nullptr);
    EXPECT_FALSE(Cell(0, 6)->SelectedArea->shown());
    // (1, 7) is a clone destination of (0, 6), so dropping the selection has to darken the
    // destination marks as well as the ring.
    EXPECT_FALSE(Cell(1, 7)->CloneArea->shown());
    EXPECT_EQ(board->NumberOfMoves(), 0);
}

TEST_F(BoardPressTest, AHumanMoveMarksTheGameStarted) {
    board->Click(2, 6, CellType::Player1);
    // The first press selects and the second, on an empty cell two rows up, carries out the clone.
    board->Click(2, 8, CellType::Player1);
    EXPECT_EQ(At(2, 8), CellType::Player1);
    EXPECT_EQ(board->NumberOfMoves(), 1);
    EXPECT_EQ(board->HumanNumberOfMoves(), 1);
    EXPECT_EQ(board->SelectedCell(), nullptr);
    EXPECT_FALSE(Cell(2, 8)->CloneArea->shown());
    EXPECT_TRUE(State().GameStarted);
    // The comparison allows only a rounding difference, so the clock behind Now() must not advance
    // between the move and this check.
    EXPECT_DOUBLE_EQ(State().GameStartedTime, hexaflip::OleDate::Now());
    EXPECT_EQ(board->Turn(), PlayerTurn::Player2Turn);
}

TEST_F(BoardPressTest, PressesAreRefusedOffTurnWithClicksOffAndAfterTheGame) {
    // Needs a state with nothing selected, since it expects no selection after the press. Each
    // caller passes a cell holding a Player1 piece, which would be selectable if presses were
    // accepted.
    const auto refused = [this](int x, int y) {
        board->Click(x, y, CellType::Player1);
        EXPECT_EQ(board->SelectedCell(), nullptr);
        EXPECT_FALSE(Cell(x, y)->SelectedArea->shown());
    };
    {
        SCOPED_TRACE("clicks off");
        game->DisableBoardClicks = true;
        refused(2, 6);
        // Has to be restored before the next block, whose two presses must be accepted to make a
        // move.
        game->DisableBoardClicks = false;
    }
    {
        SCOPED_TRACE("computer's turn");
        // A clone leaves its source in place, so (2, 6) still holds a Player1 piece when it is
        // pressed again. No frames run in between, so the turn is still Player2's.
        board->Click(2, 6, CellType::Player1);
        board->Click(2, 8, CellType::Player1);
        ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
        refused(2, 6);
    }
    {
        SCOPED_TRACE("game over");
        // In a 1 x 3 column the middle cell has x + y odd and is a blocker. Both open cells are
        // taken, so neither side can move and the game is over as soon as the board exists.
        PlayLevel(MakeGrid(1, 3, {{0, 0, CellType::Player1}, {0, 2, CellType::Player2}}));
        ASSERT_EQ(board->Turn(), PlayerTurn::GameOver);
        refused(0, 0);
    }
}

TEST_F(BoardPressTest, TwoPlayersPressForTheSideWhoseTurnItIs) {
    // The last argument makes it a game for two. The pieces used below stand where SetUp put them.
    ASSERT_TRUE(board->CreateBoard(hexaflip::GameType::Classic, 1, true));
    board->Click(2, 6, CellType::Player1);
    board->Click(2, 8, CellType::Player1);
    ASSERT_EQ(board->Turn(), PlayerTurn::Player2Turn);
    // The press still passes Player1, yet the piece that moves and the one that appears at (2, 4)
    // are Player2's: in a game for two the turn decides the side, not the argument.
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    EXPECT_EQ(At(2, 4), CellType::Player2);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
    EXPECT_FALSE(State().GameStarted);  // two-player games are never "started"
    RunFrames(240);                     // and nobody moves for the other side
    EXPECT_EQ(board->NumberOfMoves(), 2);
}

// (1, 1) starts empty, so four presses run the full cycle back to Empty, and the fifth shows that
// it begins again with a blocker.
TEST_F(BoardPressTest, EditModeCyclesTheCellTypeAndPlaysNoRules) {
    board->EditMode = true;
    const CellType cycle[] = {CellType::Blocker, CellType::Player1, CellType::Player2,
                              CellType::Empty};
    for (CellType expected : cycle) {
        board->Click(1, 1, CellType::Player1);
        EXPECT_EQ(At(1, 1), expected);
    }
    board->Click(1, 1, CellType::Player1);
    EXPECT_TRUE(Cell(1, 1)->Blocker->shown());
    EXPECT_FALSE(Cell(1, 1)->DefaultArea->shown());
    // A cell with x + y odd is never opened, even when a press reaches it.
    board->Click(1, 2, CellType::Player1);
    EXPECT_EQ(At(1, 2), CellType::Blocker);
    // The rules keep a grid of their own beside the cells on show, so an edit must leave both in
    // agreement.
    EXPECT_EQ(board->Rules()->Grid().At(1, 2), CellType::Blocker);
    EXPECT_EQ(board->NumberOfMoves(), 0);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
}

// Captures: exactly the opponent pieces at clone offsets of the destination, clipped at the
// board's edges.
struct CaptureCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    int sourceX, sourceY, destX, destY;
    std::vector<Piece> before;
    // The cells expected to turn into Player1's. The whole grid is compared, so a piece from the
    // list before that is missing here must keep its side.
    std::vector<std::pair<int, int>> captured;
};

class BoardCaptureTest : public BoardTest, public ::testing::WithParamInterface<CaptureCase> {};

// Builds the expected grid from the starting one by applying the move's effects by hand, then
// compares every cell, so stray changes far from the destination fail too.
TEST_P(BoardCaptureTest, MoveConvertsExactlyTheOpponentNeighbours) {
    const CaptureCase& c = GetParam();
    hexaflip::CellGrid grid = MakeGrid(5, 9, {{c.sourceX, c.sourceY, CellType::Player1}});
    for (const Piece& p : c.before)
        grid.Set(p.x, p.y, p.type);
    PlayLevelForTwo(grid);
    board->MakeMove(c.sourceX, c.sourceY, c.destX, c.destY, CellType::Player1);

    hexaflip::CellGrid expected = grid;
    expected.Set(c.destX, c.destY, CellType::Player1);
    // Asked after the move, when the destination is already occupied, so the answer has to rest on
    // the distance alone. (2, 2) to (2, 6) is a jump and empties its source; (2, 2) to (2, 4) is a
    // clone and keeps it.
    if (board->CanJumpHere(c.sourceX, c.sourceY, c.destX, c.destY))
        expected.Set(c.sourceX, c.sourceY, CellType::Empty);
    for (auto [x, y] : c.captured)
        expected.Set(x, y, CellType::Player1);
    EXPECT_EQ(board->CellTypes(), expected);
}

// In the first case the sixth neighbour of (2, 4) is the source (2, 2), already Player1's, so five
// captures are listed. The corner (0, 0) has just (0, 2) and (1, 1) beside it, and (2, 2) is two
// away. For the jump to (2, 6), (4, 6) is likewise two away and stays.
INSTANTIATE_TEST_SUITE_P(
    Captures, BoardCaptureTest,
    ::testing::Values(CaptureCase{"CloneTakesAllSixNeighbours",
                                  2,
                                  2,
                                  2,
                                  4,
                                  {{2, 6, CellType::Player2},
                                   {3, 5, CellType::Player2},
                                   {1, 5, CellType::Player2},
                                   {3, 3, CellType::Player2},
                                   {1, 3, CellType::Player2}},
                                  {{2, 6}, {3, 5}, {1, 5}, {3, 3}, {1, 3}}},
                      CaptureCase{"OwnPiecesAndPiecesTwoAwayStay",
                                  2,
                                  2,
                                  2,
                                  4,
                                  {{2, 6, CellType::Player1},
                                   {2, 8, CellType::Player2},
                                   {4, 4, CellType::Player2},
                                   {0, 4, CellType::Player2},
                                   {3, 5, CellType::Player2}},
                                  {{3, 5}}},
                      CaptureCase{"JumpEmptiesItsSourceAndCapturesAtTheDestination",
                                  2,
                                  2,
                                  2,
                                  6,
                                  {{2, 8, CellType::Player2},
                                   {1, 5, CellType::Player2},
                                   {2, 4, CellType::Player2},
                                   {4, 6, CellType::Player2}},
                                  {{2, 8}, {1, 5}, {2, 4}}},
                      CaptureCase{"CornerDestinationCapturesOnlyExistingNeighbours",
                                  1,
                                  1,
                                  0,
                                  0,
                                  {{0, 2, CellType::Player2}, {2, 2, CellType::Player2}},
                                  {{0, 2}}},
                      CaptureCase{"FarEdgeDestination",
                                  3,
                                  7,
                                  4,
                                  8,
                                  {{3, 7, CellType::Player1},
                                   {4, 6, CellType::Player2},
                                   {2, 8, CellType::Player2}},
                                  {{4, 6}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoardTest, AMoveThatIsNeitherCloneNorJumpChangesNothingAndKeepsTheTurn) {
    PlayLevel(MakeGrid(5, 9, {{2, 2, CellType::Player1}, {2, 8, CellType::Player2}}));
    const hexaflip::CellGrid before = board->CellTypes();
    // Two columns and six rows apart, past the four rows a jump can cover.
    board->MakeMove(2, 2, 4, 8, CellType::Player1);
    // Source and destination are the same empty cell, so there is neither a piece to move nor a
    // distance to go.
    board->MakeMove(0, 0, 0, 0, CellType::Player1);
    EXPECT_EQ(board->CellTypes(), before);
    EXPECT_EQ(board->NumberOfMoves(), 0);
    EXPECT_EQ(board->Turn(), PlayerTurn::Player1Turn);
}

TEST_F(BoardTest, PlayerCanMakeMoveSeesTheReachBox) {
    // P1 at (0, 0) reaches (0, 4) at most; P2 at (4, 8) is walled in by P1 pieces at distance 1
    // and 2 on a 5 x 9 board.
    hexaflip::CellGrid grid =
        MakeGrid(5, 9, {{0, 0, CellType::Player1}, {4, 8, CellType::Player2}});
    // From (4, 8) the moves left on the board are (4, 6), (3, 7), (4, 4), (3, 5), (2, 6) and (2,
    // 8), all filled here. (2, 4) lies within two columns and four rows too, though it is no legal
    // destination; filling it leaves that whole box without an empty cell.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 6},
                                                        {3, 7},
                                                        {4, 4},
                                                        {3, 5},
                                                        {2, 6},
                                                        {2, 8},
                                                        {2, 4},
                                                        {1, 7},
                                                        {1, 5},
                                                        {3, 3},
                                                        {0, 8},
                                                        {0, 6}})
        grid.Set(x, y, CellType::Player1);
    PlayLevel(grid);
    EXPECT_TRUE(board->PlayerCanMakeMove(CellType::Player1));
    EXPECT_FALSE(board->PlayerCanMakeMove(CellType::Player2));
}

}  // namespace
}  // namespace gametest
