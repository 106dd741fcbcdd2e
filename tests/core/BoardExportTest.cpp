/*
 * Pins the exact text a board exports to, and checks that the level reader turns that text back
 * into the same board. The expected strings order the cell lines by single characters: the fifth,
 * then the first, then the third, with a space ahead of the digits. Line order is therefore part
 * of the format, and a changed sort shows up as a changed string. Later tests append campaign
 * attributes after the cells and switch the line ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/BoardExport.h"
#include "levels/LevelText.h"
#include "levels/RandomBoard.h"

namespace hexaflip {
namespace {

struct PlacedCell {
    int x;
    int y;
    CellType type;
};

// The cells may be listed in any order, since they are set on a grid first; the text is the whole
// expected export, header included.
struct ExportCase {
    const char* name;
    int sizeX, sizeY;
    std::vector<PlacedCell> cells;
    std::string text;
};

// gtest uses this to show a parameter in its messages; without it the struct would be printed as
// raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

// The plain tests further down share this name but not the fixture: the parameterized ones
// register as Cases/BoardExportTest, so the two suites stay apart.
class BoardExportTest : public testing::TestWithParam<ExportCase> {};

TEST_P(BoardExportTest, WritesHeaderAndOrderedCellLines) {
    const ExportCase& c = GetParam();
    CellGrid grid(c.sizeX, c.sizeY);
    for (const auto& cell : c.cells) {
        grid.Set(cell.x, cell.y, cell.type);
    }
    EXPECT_EQ(ExportLevelText(grid), c.text);
}

// Exported as the digits 1, 2 and 3; empty cells get no line.
const CellType P1 = CellType::Player1, P2 = CellType::Player2, B = CellType::Blocker;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardExportTest,
    testing::Values(
        ExportCase{"OnlyEmptyCells", 9, 17, {}, "#Board 9 17\n"},
        // The type digit is the first key, so a plain text sort would get this wrong.
        ExportCase{
            "TypeBeforePosition", 9, 17, {{2, 2, P2}, {6, 2, P1}}, "#Board 9 17\n6 2 1\n2 2 2\n"},
        ExportCase{"TypeThenXThenY",
                   9,
                   17,
                   {{8, 0, B}, {0, 1, B}, {3, 5, P1}, {1, 7, P1}, {1, 3, P1}, {4, 4, P2}},
                   "#Board 9 17\n1 3 1\n1 7 1\n3 5 1\n4 4 2\n0 1 3\n8 0 3\n"},
        // A two-digit y puts a space in the fifth place, which sorts before every digit.
        ExportCase{
            "SpaceSortsFirst", 9, 17, {{4, 4, P1}, {2, 10, B}}, "#Board 9 17\n2 10 3\n4 4 1\n"},
        // With two-digit coordinates the keys fall on other characters than x, y and type.
        ExportCase{"KeysFollowCharactersNotNumbers",
                   11,
                   19,
                   {{3, 4, P1}, {10, 5, B}, {1, 12, B}, {10, 12, P2}, {2, 18, P1}},
                   "#Board 11 19\n10 5 3\n1 12 3\n2 18 1\n3 4 1\n10 12 2\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// A hundred ties, which the sort must leave in the order of the columns and rows. The mixed types
// catch a tie-break on the type digit: "10 2 1" has to stay behind "10 0 3".
TEST(BoardExportTest, LinesWithEqualKeysKeepTheirColumnThenRowOrder) {
    // x = 10 ... 19 with one-digit y: every line has the keys ' ', '1', ' '.
    CellGrid grid(20, 10);
    std::string expected = "#Board 20 10\n";
    for (int x = 10; x < 20; ++x) {
        for (int y = 0; y < 10; ++y) {
            grid.Set(x, y, (x + y) % 3 == 0 ? P1 : B);
            expected += std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(static_cast<int>(grid.At(x, y))) + "\n";
        }
    }
    EXPECT_EQ(ExportLevelText(grid), expected);
}

TEST(BoardExportTest, EveryLineEndsWithTheGivenNewline) {
    CellGrid grid(3, 3);
    grid.Set(1, 1, P2);
    grid.Set(0, 1, B);
    EXPECT_EQ(ExportLevelText(grid, "\r\n"), "#Board 3 3\r\n1 1 2\r\n0 1 3\r\n");
}

TEST(BoardExportTest, ReadingAnExportGivesTheBoardBack) {
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const CellGrid board = CreateRandomBoard(random, true);
        for (const std::string newline : {"\n", "\r\n"}) {
            const LevelText level = ReadLevelText(ExportLevelText(board, newline), 1, 1);
            EXPECT_EQ(level.sizeX, board.SizeX());
            EXPECT_EQ(level.sizeY, board.SizeY());
            EXPECT_EQ(level.grid, board) << "seed " << seed;
        }
    }
}

// An empty title and a false boss flag write no line, but #AI is written even for 0. The reader is
// handed 1, 1 for a board of 3 by 5, so the size has to come from the #Board line.
TEST(BoardExportTest, CampaignAttributesFollowTheCellsAndReadBack) {
    CellGrid grid(3, 5);
    grid.Set(0, 0, P1);
    grid.Set(2, 4, P2);
    grid.Set(1, 0, B);
    struct Case {
        LevelAttributes attributes;
        std::string tail;
    };
    for (const Case& c : {Case{{"Twin Gates", 7, true}, "#Title Twin Gates\n#AI 7\n#Boss\n"},
                          Case{{"", 0, false}, "#AI 0\n"}}) {
        const std::string text = ExportLevelText(grid, c.attributes);
        EXPECT_EQ(text, ExportLevelText(grid) + c.tail);
        const LevelText level = ParseLevelText(text, 1, 1);
        EXPECT_EQ(level.grid, grid);
        EXPECT_EQ(level.title, c.attributes.title);
        EXPECT_EQ(level.aiLevel, c.attributes.aiLevel);
        EXPECT_EQ(level.isBoss, c.attributes.isBoss);
    }
}

// With "\r\n" the boss line has a space before the carriage return, which the plain newline form
// lacks. The title and the number must come back without the carriage return.
TEST(BoardExportTest, TheBossLineSurvivesCarriageReturns) {
    CellGrid grid(3, 3);
    const std::string text = ExportLevelText(grid, LevelAttributes{"Tower", 5, true}, "\r\n");
    EXPECT_EQ(text, "#Board 3 3\r\n#Title Tower\r\n#AI 5\r\n#Boss \r\n");
    const LevelText level = ParseLevelText(text);
    EXPECT_TRUE(level.isBoss);
    EXPECT_EQ(level.title, "Tower");
    EXPECT_EQ(level.aiLevel, 5);
}

}  // namespace
}  // namespace hexaflip
