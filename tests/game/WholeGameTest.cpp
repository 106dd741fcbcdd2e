// Whole games played headless to the end: the computer plays both sides after the human's first
// move, at ten times the speed.

#include "BoardTestFixture.h"
#include "board/BoardGeometry.h"
#include "levels/RandomBoard.h"
#include "platform/PlayServiceId.h"

namespace gametest {
namespace {

using hexaflip::PlayerTurn;

// Each case pairs a name with a starting grid, and one test body plays it: the record and
// TestAutoPlay are set first, PlayLevel loads the grid as level 2, two clicks make a single human
// move, and autoplay carries on until the game is over. The cell counts left on the board then
// serve as the truth that the labels, the saved score, the hearts and the draw achievement are
// compared with. The clicks must come after PlayLevel, since they are chosen from the cells the
// board then holds.
struct WholeGameCase {
    const char* name;
    hexaflip::CellGrid grid;
};

class WholeGameTest : public BoardTest, public ::testing::WithParamInterface<WholeGameCase> {
  protected:
    // The first clone Player1 has, in scan order.
    bool MakeFirstHumanMove() {
        const hexaflip::CellGrid types = board->CellTypes();
        for (int x = 0; x < types.SizeX(); ++x) {
            for (int y = 0; y < types.SizeY(); ++y) {
                if (types.At(x, y) != CellType::Player1)
                    continue;
                for (const hexaflip::Offset& o : hexaflip::CLONE_OFFSETS) {
                    // Contains is asked before At, because a piece on the rim has offsets that
                    // lead off the board: from (0, 0) a dx of -1 gives column -1.
                    if (types.Contains(x + o.dx, y + o.dy) &&
                        types.At(x + o.dx, y + o.dy) == CellType::Empty) {
                        board->Click(x, y, CellType::Player1);
                        board->Click(x + o.dx, y + o.dy, CellType::Player1);
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

TEST_P(WholeGameTest, GameEndsWithCountsThatMatchTheBoardAndTheResult) {
    const WholeGameCase& c = GetParam();
    const int level = 2;  // a loss costs a heart from here on
    State().UnlockedLevels = level;
    State().Hearts = 3;
    board->TestAutoPlay = true;
    PlayLevel(c.grid, -1, false, level);
    ASSERT_TRUE(MakeFirstHumanMove());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 10.0f);
    ASSERT_TRUE(RunToGameOver());
    RunFrames(30);  // 5 s of game time: the labels and the winner sequence have landed

    const int playable = board->BoardSizeX() * board->BoardSizeY() - Count(CellType::Blocker);
    const int p1 = Count(CellType::Player1);
    const int p2 = Count(CellType::Player2);
    // A game may end with cells still empty, but then neither side may have a move left. On a full
    // board the two counts add up to playable and this part is skipped.
    if (p1 + p2 != playable) {
        EXPECT_FALSE(board->PlayerCanMakeMove(CellType::Player1));
        EXPECT_FALSE(board->PlayerCanMakeMove(CellType::Player2));
    }
    EXPECT_EQ(Score1(), std::to_string(p1));
    EXPECT_EQ(Score2(), std::to_string(p2));
    // The score is the number of cells held, except that holding every playable cell gives 100: on
    // the open 5 x 9 board 44 cells score 44, but 45 score 100.
    EXPECT_EQ(State().GetScore(level), p1 == playable ? 100 : p1);
    // A draw costs no heart, so the comparison is strict.
    EXPECT_EQ(State().Hearts, p2 > p1 ? 2 : 3);
    EXPECT_EQ(reports.Unlocked(hexaflip::PlayServiceId::achievement_its_a_draw), p1 == p2);
    EXPECT_EQ(board->HumanNumberOfMoves(), 1);
    EXPECT_GT(board->NumberOfMoves(), 1);
    EXPECT_FALSE(State().GameStarted);
}

hexaflip::CellGrid Corners(int sizeX, int sizeY) {
    return MakeGrid(sizeX, sizeY,
                    {{0, 0, CellType::Player1},
                     {sizeX - 1, sizeY - 1, CellType::Player2},
                     {0, sizeY - 1, CellType::Player2},
                     {sizeX - 1, 0, CellType::Player1}});
}

hexaflip::CellGrid WithWall() {
    hexaflip::CellGrid grid = Corners(7, 13);
    for (int x = 1; x < 6; ++x) {
        // With y fixed at 6 the even columns pass, so blockers stand at x = 2 and x = 4 and the
        // wall keeps gaps. That leaves 91 - 2 = 89 playable cells.
        if ((x + 6) % 2 == 0)
            grid.Set(x, 6, CellType::Blocker);
    }
    return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Games, WholeGameTest,
    ::testing::Values(WholeGameCase{"SmallCorners", Corners(5, 9)},
                      WholeGameCase{"MidCorners", Corners(7, 13)},
                      WholeGameCase{"WallAcrossTheMiddle", WithWall()},
                      WholeGameCase{"LoneHunter", MakeGrid(5, 9,
                                                           {{2, 4, CellType::Player1},
                                                            {0, 0, CellType::Player2},
                                                            {4, 8, CellType::Player2},
                                                            {4, 0, CellType::Player2}})},
                      // A fixed seed: on a clock-seeded board two pieces can jump back and
                      // forth forever.
                      WholeGameCase{"GeneratedBoard", hexaflip::CreateRandomBoard(2)}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
