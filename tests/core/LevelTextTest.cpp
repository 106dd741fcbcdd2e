/*
 * Checks the reader of level texts: header lines marked by a hash, cell lines of three numbers,
 * and the errors for text that cannot be used. Two parameterized suites do most of the work: one
 * compares the attributes and the whole grid of good texts, the other the exact message of bad
 * ones. ReadLevelText refuses a board with an open cell where x + y is odd, so the good cases get
 * a checkerboard of blockers put in front of them. ParseLevelText accepts texts without those
 * blockers, so the title and hint tests use it on bare header lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelText.h"

namespace hexaflip {
namespace {

// The type one cell must have once the text is read.
struct CellExpectation {
    int x;
    int y;
    CellType type;
};

struct ReadCase {
    const char* name;
    std::string text;
    // The size as the text states it, empty without a #Board line. It is kept apart from the
    // grid's size below, which then comes from the fallback.
    std::optional<int> sizeX, sizeY;
    int gridX, gridY;
    bool isBoss;
    // Empty when there is no #AI line, which differs from any number: "#AI -1" must give -1.
    std::optional<int> aiLevel;
    // Only cells that differ from the checkerboard of blockers have to be listed.
    std::vector<CellExpectation> cells;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTextReadTest : public testing::TestWithParam<ReadCase> {};

// The blocker lines of every cell with x + y odd, which a playable text lists. They come first,
// so that the case's own lines still decide every cell they name.
std::string BlockerLines(int sizeX, int sizeY) {
    // For 3 x 3 the lines name (0, 1), (1, 0), (1, 2) and (2, 1). The size passed in must be that
    // of the final grid: a larger one would list cells outside the board, a smaller one would
    // leave odd cells open.
    std::string lines;
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if ((x + y) % 2 != 0) {
                lines += std::to_string(x) + " " + std::to_string(y) + " 3\n";
            }
        }
    }
    return lines;
}

TEST_P(LevelTextReadTest, ReadsAttributesAndCells) {
    const ReadCase& c = GetParam();
    // The fallback of 11 x 19 differs from the 9 x 17 that applies when no size is passed, so a
    // case without a #Board line proves that the arguments are used. The blocker lines stand
    // before the case's headers, which works because the size is taken from the whole text before
    // cells are checked against it.
    const LevelText level = ReadLevelText(BlockerLines(c.gridX, c.gridY) + c.text, 11, 19);
    EXPECT_EQ(level.sizeX, c.sizeX);
    EXPECT_EQ(level.sizeY, c.sizeY);
    // A wrong size ends the test here, since the expected grid below is built with the case's
    // dimensions.
    ASSERT_EQ(level.grid.SizeX(), c.gridX);
    ASSERT_EQ(level.grid.SizeY(), c.gridY);
    EXPECT_EQ(level.isBoss, c.isBoss);
    EXPECT_EQ(level.aiLevel, c.aiLevel);
    // Every cell not named by the case must be Empty, or a blocker where x + y is odd.
    CellGrid expected(c.gridX, c.gridY);
    for (int x = 0; x < c.gridX; ++x) {
        for (int y = 0; y < c.gridY; ++y) {
            if ((x + y) % 2 != 0) {
                expected.Set(x, y, CellType::Blocker);
            }
        }
    }
    // Set after the checkerboard, so a cell the case names wins over the default, just as a later
    // line wins in the text.
    for (const auto& cell : c.cells) {
        expected.Set(cell.x, cell.y, cell.type);
    }
    // Comparing whole grids also catches a write to a cell that the case does not name.
    EXPECT_EQ(level.grid, expected);
}

// These match the codes 0, 1, 2 and 3 of the cell lines, in this order.
const CellType E = CellType::Empty, P1 = CellType::Player1, P2 = CellType::Player2,
               B = CellType::Blocker;

// Words are split at single spaces, so "1  1 2" has four words, one of them empty, and is dropped
// as a cell line. Hashes vanish wherever they stand: "##Bo#ard 5 6" reads as Board 5 6. A carriage
// return is tolerated around a number but makes "#Boss\r" a different word, while "#Boss now"
// still counts. In the case with two boards, (4, 6) fits the last size, 5 x 7, but not the first,
// 3 x 3. The names become parts of test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextReadTest,
    testing::Values(
        ReadCase{"BoardLineAndBlockersOnly", "#Board 9 17\n", 9, 17, 9, 17, false, {}, {}},
        ReadCase{"FullLevel",
                 "#Board 9 17\n#AI 4\n#Boss\n0 1 3\n2 2 2\n6 2 1\n8 16 3\n",
                 9,
                 17,
                 9,
                 17,
                 true,
                 4,
                 {{0, 1, B}, {2, 2, P2}, {6, 2, P1}, {8, 16, B}}},
        ReadCase{"NoBoardLineUsesFallbackSize", "2 2 1\n", {}, {}, 11, 19, false, {}, {{2, 2, P1}}},
        ReadCase{"EmptyText", "", {}, {}, 11, 19, false, {}, {}},
        ReadCase{"HeadersAfterCellsStillCount",
                 "10 12 2\n#AI 2\n#Board 12 13\n",
                 12,
                 13,
                 12,
                 13,
                 false,
                 2,
                 {{10, 12, P2}}},
        ReadCase{"LastBoardAndLastAiCount",
                 "#Board 3 3\n#AI 1\n#Board 5 7\n#AI 6\n4 6 1\n",
                 5,
                 7,
                 5,
                 7,
                 false,
                 6,
                 {{4, 6, P1}}},
        ReadCase{"CellListedTwiceTakesLastType",
                 "#Board 3 3\n1 1 1\n1 1 2\n2 2 3\n2 2 0\n",
                 3,
                 3,
                 3,
                 3,
                 false,
                 {},
                 {{1, 1, P2}, {2, 2, E}}},
        ReadCase{"CarriageReturnsAroundNumbersAreAllowed",
                 "#Board 4 5\r\n#AI 3\r\n1 3 2\r\n\t0 +2 1\r\n",
                 4,
                 5,
                 4,
                 5,
                 false,
                 3,
                 {{1, 3, P2}, {0, 2, P1}}},
        ReadCase{"BossWithCarriageReturnIsNotABossMarker",
                 "#Boss\r\n#Board 3 3\n",
                 3,
                 3,
                 3,
                 3,
                 false,
                 {},
                 {}},
        ReadCase{"KeywordsAreExactAndFollowTheHash",
                 "# Board 3 3\n#board 4 4\n#boss\n#BOSS\n#ai 2\n#Title Twin gates\n",
                 {},
                 {},
                 11,
                 19,
                 false,
                 {},
                 {}},
        ReadCase{"EveryHashIsRemoved", "##Bo#ard 5 6\n#Bo#ss\n", 5, 6, 5, 6, true, {}, {}},
        ReadCase{"ExtraHeaderWordsAreIgnored",
                 "#Board 3 4 x y\n#AI 5 seven\n#Boss now\n",
                 3,
                 4,
                 3,
                 4,
                 true,
                 5,
                 {}},
        ReadCase{"CellLinesOfOtherWordCountsAreIgnored",
                 "#Board 3 3\n1 1 1 1\n1  1 2\n1 1\n2\nhello there\n",
                 3,
                 3,
                 3,
                 3,
                 false,
                 {},
                 {}},
        ReadCase{"NegativeAndLargeAiLevels", "#AI -1\n#Board 2 2\n", 2, 2, 2, 2, false, -1, {}},
        ReadCase{"EmptyLinesAreDropped",
                 "\n\n#Board 2 2\n\n\n1 1 3\n\n",
                 2,
                 2,
                 2,
                 2,
                 false,
                 {},
                 {{1, 1, B}}},
        ReadCase{
            "OnlyTheLastBoardLineIsChecked", "#Board 0 0\n#Board 2 3\n", 2, 3, 2, 3, false, {}, {}},
        ReadCase{"BiggestAllowedBoard",
                 "#Board 99 99\n98 98 1\n",
                 99,
                 99,
                 99,
                 99,
                 false,
                 {},
                 {{98, 98, P1}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTextErrorTest : public testing::TestWithParam<ErrorCase> {};

// The texts go in without blocker lines, so most also leave odd cells open. The expected messages
// therefore also show that an error in a line is reported ahead of the parity error.
TEST_P(LevelTextErrorTest, ThrowsAnErrorNamingTheLine) {
    const ErrorCase& c = GetParam();
    try {
        ReadLevelText(c.text);
        FAIL() << "no error for: " << c.text;
    } catch (const LevelTextError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextErrorTest,
    testing::Values(
        ErrorCase{"BoardWithOneNumber", "#AI 1\n\n#Board 9\n",
                  "line 3 \"#Board 9\": Board needs a width and a height"},
        ErrorCase{"BoardWithNoNumber", "#Board\n",
                  "line 1 \"#Board\": Board needs a width and a height"},
        ErrorCase{"BoardWidthNotANumber", "#Board x 17\n",
                  "line 1 \"#Board x 17\": width \"x\" is not a number"},
        ErrorCase{"BoardWithTwoSpaces", "#Board 9  17\n",
                  "line 1 \"#Board 9  17\": height \"\" is not a number"},
        ErrorCase{"BoardNumberOverflows", "#Board 9 99999999999\n",
                  "line 1 \"#Board 9 99999999999\": height \"99999999999\" is not a number"},
        ErrorCase{"BoardZero", "#Board 0 17\n",
                  "line 1 \"#Board 0 17\": board size 0 x 17 is not within 1 to 99"},
        ErrorCase{"BoardNegative", "#Board 9 -17\n",
                  "line 1 \"#Board 9 -17\": board size 9 x -17 is not within 1 to 99"},
        ErrorCase{"BoardTooLarge", "#Board 100000 100000\n",
                  "line 1 \"#Board 100000 100000\": board size 100000 x 100000 is not within 1 "
                  "to 99"},
        ErrorCase{"LastBoardLineTooLarge", "#Board 9 17\n#Board 9 100\n#Title x\n",
                  "line 2 \"#Board 9 100\": board size 9 x 100 is not within 1 to 99"},
        ErrorCase{"AiWithoutNumber", "#AI\n", "line 1 \"#AI\": AI needs a computer level"},
        ErrorCase{"AiNotANumber", "#Board 9 17\n#AI hard\n",
                  "line 2 \"#AI hard\": computer level \"hard\" is not a number"},
        ErrorCase{"AiOnlyCarriageReturn", "#AI \r\n",
                  "line 1 \"#AI \\r\": computer level \"\\r\" is not a number"},
        ErrorCase{"DoubleSign", "#AI +-3\n",
                  "line 1 \"#AI +-3\": computer level \"+-3\" is not a number"},
        ErrorCase{"CellXNotANumber", "a 1 1\n", "line 1 \"a 1 1\": x \"a\" is not a number"},
        ErrorCase{"CellYNotANumber", "1 1.5 1\n", "line 1 \"1 1.5 1\": y \"1.5\" is not a number"},
        ErrorCase{"CellTypeEmptyWord", "1 1 \n", "line 1 \"1 1 \": cell type \"\" is not a number"},
        ErrorCase{"CellXPastTheEdge", "#Board 9 17\n9 0 1\n",
                  "line 2 \"9 0 1\": cell (9, 0) is outside the 9 x 17 board"},
        ErrorCase{"CellYPastTheEdge", "0 17 1\n",
                  "line 1 \"0 17 1\": cell (0, 17) is outside the 9 x 17 board"},
        ErrorCase{"CellNegative", "-1 0 1\n",
                  "line 1 \"-1 0 1\": cell (-1, 0) is outside the 9 x 17 board"},
        ErrorCase{"CellOutsideAfterSmallerBoardLine", "4 4 1\n#Board 3 3\n",
                  "line 1 \"4 4 1\": cell (4, 4) is outside the 3 x 3 board"},
        ErrorCase{"CellTypeFour", "#Board 9 17\n0 0 4\r\n",
                  "line 2 \"0 0 4\\r\": cell type 4 is not 0 to 3"},
        ErrorCase{"CellTypeNegative", "0 0 -1\n", "line 1 \"0 0 -1\": cell type -1 is not 0 to 3"},
        ErrorCase{"LongLineIsShortened", "0 0 " + std::string(70, '7') + "\n",
                  "line 1 \"0 0 " + std::string(56, '7') + "...\": cell type \"" +
                      std::string(60, '7') + "...\" is not a number"},
        ErrorCase{"ControlCharactersAreEscaped", "#AI \x01\"\n",
                  "line 1 \"#AI \\x01\\\"\": computer level \"\\x01\\\"\" is not a number"}),
    [](const auto& test) { return std::string(test.param.name); });

// A fallback side of 0 or -1 must throw before a grid is made from it. The last text lists (1, 0)
// as a blocker because 1 + 0 is odd, so only its size is at issue.
TEST(LevelTextTest, UnusableFallbackSizeIsAnErrorNotACrash) {
    EXPECT_THROW(ReadLevelText("1 1 1\n", 0, 17), LevelTextError);
    EXPECT_THROW(ReadLevelText("1 1 1\n", 9, -1), LevelTextError);
    // A text with its own valid size never uses the fallback.
    EXPECT_EQ(ReadLevelText("#Board 2 1\n1 0 3\n", -5, 1000000).grid.SizeX(), 2);
}

// On an open cell with x + y odd the move rules disagree and a game can hang: such a text is
// refused, naming the first such cell (columns outer, rows inner).
TEST(LevelTextTest, AnOpenCellWithOddParityIsRefusedByName) {
    struct Case {
        const char* name;
        std::string text;
        std::string cell;
    };
    // Blocks all four odd cells of a 3 x 3 board. Since the last line for a cell wins, each line
    // appended below opens exactly the cell it names.
    const std::string blockers3x3 = "#Board 3 3\n0 1 3\n1 0 3\n1 2 3\n2 1 3\n";
    // In the last case the text opens (2, 1) before (1, 0), yet (1, 0) is reported: the order is
    // that of the board, not of the lines.
    const Case cases[] = {
        {"unlisted cells are empty", "#Board 3 3\n", "cell (0, 1)"},
        {"a piece", blockers3x3 + "2 1 2\n", "cell (2, 1)"},
        {"a later line opens a blocker", blockers3x3 + "1 2 0\n", "cell (1, 2)"},
        {"the first of two", blockers3x3 + "2 1 1\n1 0 0\n", "cell (1, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadLevelText(c.text);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const LevelTextError& error) {
            EXPECT_EQ(std::string(error.what()),
                      c.cell + " is open but x + y is odd: it must be a blocker (3)");
        }
    }
    // The rule works one way only: odd cells must be blockers, but an even cell such as (1, 1) may
    // be one too.
    EXPECT_NO_THROW(ReadLevelText(blockers3x3 + "0 0 1\n2 2 2\n1 1 3\n"));
}

// Only the one space after the keyword is removed, so a second space stays in the title, and a
// closing carriage return is dropped. "C# Major" loses its hash like any other text. A missing
// title and an empty one both read as "".
TEST(LevelTextTest, TheTitleIsTheRestOfItsHeaderLine) {
    struct Case {
        const char* text;
        const char* title;
    };
    for (const Case& c :
         {Case{"#Title Open Field\n", "Open Field"},
          Case{"#Title Open Field\r\n#Board 3 3\n", "Open Field"},
          Case{"#Title  Two  spaces\n", " Two  spaces"}, Case{"#Title C# Major\n", "C Major"},
          Case{"#Title\n", ""}, Case{"# Title Not a title\n", ""}, Case{"#title lower case\n", ""},
          Case{"#Title First\n#Title Last\n", "Last"}}) {
        EXPECT_EQ(ParseLevelText(c.text).title, c.title) << c.text;
    }
}

TEST(LevelTextTest, AHintIsTheRestOfItsLineAndTakesNothingFromTheOthers) {
    const LevelText level =
        ParseLevelText("#Board 3 3\n#Hint Jump: the cell you leave is empty\r\n#Title Leap\n");
    EXPECT_EQ(level.hint, "Jump: the cell you leave is empty");
    EXPECT_EQ(level.title, "Leap");
    // Shows that the #Board line before the hint is still read, as the title check does for the
    // line after it.
    EXPECT_EQ(level.sizeX, 3);
    EXPECT_EQ(ParseLevelText("#Title Leap\n").hint, "");
    EXPECT_EQ(ParseLevelText("#hint lower case\n").hint, "");
}

// Number 1 is index 0, so with three levels 0 and 4 are the nearest numbers that must throw.
TEST(LevelTextTest, LevelNumbersCountFromOne) {
    const std::vector<std::string> levels = {"first", "second", "third"};
    EXPECT_EQ(LevelTextByNumber(levels, 1), "first");
    EXPECT_EQ(LevelTextByNumber(levels, 3), "third");
    for (int level : {0, -1, 4, 500}) {
        EXPECT_THROW(LevelTextByNumber(levels, level), LevelTextError) << level;
    }
    // An empty list has no valid number, so even 1 throws.
    EXPECT_THROW(LevelTextByNumber({}, 1), LevelTextError);
}

}  // namespace
}  // namespace hexaflip
