#include "board/CursorStep.h"

#include <gtest/gtest.h>

namespace hexaflip {
namespace {

// 5 x 9 cells, blockers where x + y is odd, as every board keeps them.
CellGrid OpenBoard() {
    CellGrid cells(5, 9);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 9; ++y)
            if ((x + y) % 2 != 0)
                cells.Set(x, y, CellType::Blocker);
    return cells;
}

struct StepCase {
    const char* name;
    CursorCell from;
    CursorDirection direction;
    std::optional<CursorCell> to;
    std::vector<CursorCell> blocked{};
};

class CursorStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(CursorStepTest, GoesToTheNeighbourThatWay) {
    const StepCase& c = GetParam();
    CellGrid cells = OpenBoard();
    for (const CursorCell& cell : c.blocked)
        cells.Set(cell.X, cell.Y, CellType::Blocker);
    EXPECT_EQ(CursorStep(cells, c.from, c.direction), c.to);
}

using D = CursorDirection;
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorStepTest,
    testing::Values(StepCase{"UpInTheColumn", {2, 4}, D::Up, CursorCell{2, 6}},
                    StepCase{"DownInTheColumn", {2, 4}, D::Down, CursorCell{2, 2}},
                    // The zigzag row: up and across from an even column, down from an odd one.
                    StepCase{"RightFromAnEvenColumn", {2, 4}, D::Right, CursorCell{3, 5}},
                    StepCase{"LeftFromAnEvenColumn", {2, 4}, D::Left, CursorCell{1, 5}},
                    StepCase{"RightFromAnOddColumn", {3, 5}, D::Right, CursorCell{4, 4}},
                    StepCase{"LeftFromAnOddColumn", {3, 5}, D::Left, CursorCell{2, 4}},
                    StepCase{"NothingAboveTheTopRow", {2, 8}, D::Up, std::nullopt},
                    StepCase{"NothingRightOfTheLastColumn", {4, 4}, D::Right, std::nullopt},
                    // The other diagonal when the row's neighbour is blocked.
                    StepCase{"BlockedRowNeighbour", {2, 4}, D::Right, CursorCell{3, 3}, {{3, 5}}},
                    // Over a blocked column cell to the nearest playable one that way.
                    StepCase{"BlockedAbove", {2, 4}, D::Up, CursorCell{1, 5}, {{2, 6}}},
                    StepCase{
                        "GapInAColumn", {0, 0}, D::Up, CursorCell{0, 4}, {{0, 2}, {1, 1}, {1, 3}}}),
    [](const testing::TestParamInfo<StepCase>& test) { return std::string(test.param.name); });

TEST(CursorStart, OnTheSidesPieceNearestTheMiddleElseOnTheMiddle) {
    CellGrid cells = OpenBoard();
    EXPECT_EQ(CursorStart(cells, CellType::Player1), (CursorCell{2, 4}));
    cells.Set(0, 0, CellType::Player1);
    cells.Set(4, 8, CellType::Player2);
    cells.Set(3, 7, CellType::Player1);
    EXPECT_EQ(CursorStart(cells, CellType::Player1), (CursorCell{3, 7}));
    EXPECT_EQ(CursorStart(cells, CellType::Player2), (CursorCell{4, 8}));
    EXPECT_EQ(CursorStart(CellGrid(3, 3, CellType::Blocker), CellType::Player1), std::nullopt);
}

}  // namespace
}  // namespace hexaflip
