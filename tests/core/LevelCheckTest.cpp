/*
 * Builds small level texts and compares what CheckLevelText and CheckCampaign report with the
 * expected sentences and findings. Level writes a text that brings no problem when given START and
 * its default headers, so a case can change one thing in it and list what that must bring. The
 * campaign test puts such texts in a list, where a level's number is its place counted from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelCheck.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

// The type is the number that a cell's line carries in the level text: 0 open, 1 Player1, 2
// Player2, 3 blocker.
struct Cell {
    int x, y, type;
};

// A level text of the given size: blockers on every cell with x + y odd, then `cells`, then
// `headers` (each a whole line).
std::string Level(int sizeX, int sizeY, const std::vector<Cell>& cells,
                  const std::string& headers = "#Title Test\n#AI 0\n") {
    std::string text = "#Board " + std::to_string(sizeX) + " " + std::to_string(sizeY) + "\n";
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if ((x + y) % 2 != 0) {
                text += std::to_string(x) + " " + std::to_string(y) + " 3\n";
            }
        }
    }
    // These lines must follow the blockers, since the later line for a cell counts: OddCellOpen
    // gives (1, 2) type 0 to open a cell that the loop above has already blocked.
    for (const Cell& cell : cells) {
        text += std::to_string(cell.x) + " " + std::to_string(cell.y) + " " +
                std::to_string(cell.type) + "\n";
    }
    return text + headers;
}

// One piece for each side, both on cells with x + y even and both inside the smallest board used
// here, 7 x 11.
const std::vector<Cell> START = {{2, 2, 1}, {4, 10, 2}};

// Works on its own copy of the cells, so START stays the same for the other cases.
std::vector<Cell> With(std::vector<Cell> cells, const std::vector<Cell>& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

struct CheckCase {
    const char* name;
    std::string text;
    // One entry per expected problem: a part of its sentence.
    std::vector<std::string> problems;
};

// GoogleTest finds this through the namespace of CheckCase and would otherwise print a failing
// case as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(LevelCheckTest, NamesEachProblemOnce) {
    const CheckCase& c = GetParam();
    const auto problems = CheckLevelText(c.text);
    // A wrong count has to end the test here, because the loop below uses one index for both
    // lists. The expected parts must therefore stand in the order in which the check reports them.
    ASSERT_EQ(problems.size(), c.problems.size()) << testing::PrintToString(problems);
    for (size_t i = 0; i < problems.size(); ++i) {
        EXPECT_NE(problems[i].find(c.problems[i]), std::string::npos) << problems[i];
    }
}

// Both text limits are tried from each side: a title of 24 characters passes and one of 25 is
// named, a hint of 64 passes and one of 65 is named. Those numbers are written out in the expected
// sentences, so a change of either constant needs a change here too. The case names become test
// names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckTest,
    testing::Values(
        CheckCase{"ACampaignLevel", Level(7, 13, START), {}},
        CheckCase{"TheLargestSize", Level(15, 19, START), {}},
        CheckCase{"Unreadable", "#Board 7 x\n", {"cannot be read: line 1"}},
        CheckCase{"NoBoardLine", "#Title T\n#AI 0\n2 2 1\n", {"no \"#Board W H\" line", "odd"}},
        CheckCase{"NoComputerLevel", Level(7, 13, START, "#Title T\n"), {"no \"#AI N\" line"}},
        CheckCase{"NoTitle", Level(7, 13, START, "#AI 3\n#Title\n"), {"no \"#Title ...\" line"}},
        CheckCase{
            "TitleAtTheEditorsLimit",
            Level(7, 13, START, "#AI 0\n#Title " + std::string(MAX_LEVEL_TITLE_LENGTH, 'x') + "\n"),
            {}},
        CheckCase{
            "TitleLongerThanTheEditorTakes",
            Level(7, 13, START,
                  "#AI 0\n#Title " + std::string(MAX_LEVEL_TITLE_LENGTH + 1, 'x') + "\n"),
            {"title \"" + std::string(MAX_LEVEL_TITLE_LENGTH + 1, 'x') + "\" has 25 characters"}},
        CheckCase{"HintAtItsLimit",
                  Level(7, 13, START,
                        "#AI 0\n#Title T\n#Hint " + std::string(MAX_LEVEL_HINT_LENGTH, 'h') + "\n"),
                  {}},
        CheckCase{
            "HintTooLong",
            Level(7, 13, START,
                  "#AI 0\n#Title T\n#Hint " + std::string(MAX_LEVEL_HINT_LENGTH + 1, 'h') + "\n"),
            {"hint has 65 characters, at most 64"}},
        CheckCase{"NoTitleAndNoComputerLevel", Level(7, 13, START, ""), {"#AI", "#Title"}},
        CheckCase{"EvenWidth", Level(8, 14, START), {"8 x 14 is not supported"}},
        CheckCase{"TooWide", Level(17, 19, START), {"17 x 19 is not supported"}},
        CheckCase{"TooShort", Level(7, 11, START), {"7 x 11 is not supported"}},
        CheckCase{"OddCellOpen",
                  Level(7, 13, With(START, {{1, 2, 0}, {3, 4, 1}})),
                  {"2 cells with x + y odd not a blocker, the first (1, 2)"}},
        CheckCase{"NoComputerPiece", Level(7, 13, {{2, 2, 1}}), {"no Player2 piece"}},
        CheckCase{"NoPlayerPiece", Level(7, 13, {{4, 10, 2}}), {"no Player1 piece"}},
        // Player1 in the corner with every cell in its reach taken.
        CheckCase{
            "PlayerCannotMove",
            Level(7, 13,
                  {{0, 0, 1}, {0, 2, 2}, {1, 1, 2}, {0, 4, 2}, {1, 3, 2}, {2, 2, 2}, {2, 0, 2}}),
            {"Player1 has no legal move"}},
        // (6, 12) walled in: every clone and jump towards it starts on a blocker.
        CheckCase{"UnreachableCell",
                  Level(7, 13,
                        With(START, {{6, 10, 3},
                                     {5, 11, 3},
                                     {6, 8, 3},
                                     {5, 9, 3},
                                     {4, 12, 3},
                                     {4, 10, 3},
                                     {2, 10, 2}})),
                  {"1 open cell out of every piece's reach, the first (6, 12)"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CampaignCheckTest, SameCellsAreRefusedAndAShapeSeenTooRecentlyIsWarnedAbout) {
    const std::string first = Level(7, 13, START);
    // The same blockers, other pieces: the same shape, other cells.
    const std::string samePlace = Level(7, 13, {{2, 4, 1}, {4, 10, 2}}, "#Title Other\n#AI 1\n");
    // (0, 6) has an even sum and is open in the other two texts, so blocking it is enough to make
    // another shape.
    const std::string otherShape = Level(7, 13, With(START, {{0, 6, 3}}));
    std::vector<std::string> texts = {first, otherShape, samePlace, "#Board 7 x\n", first};
    // Level 4 cannot be read and brings no finding. Level 5 repeats the shape of levels 1 and 3 as
    // well, but is reported once, for its cells.
    const std::vector<CampaignFinding> expected = {
        {3, false, "the shape of level 1, 2 levels before it"},
        {5, true, "the same cells as level 1"},
    };
    EXPECT_EQ(CheckCampaign(texts), expected);

    // Beyond the distance a shape may come back.
    texts = {first};
    for (int i = 0; i < SHAPE_REPEAT_DISTANCE; ++i) {
        // Each filler blocks another cell, so no two share a shape, and y takes the parity of x to
        // hit a cell that is not yet a blocker: i = 10 gives (1, 3). Their 9 x 15 size keeps them
        // apart from the 7 x 13 level.
        texts.push_back(Level(9, 15, {{2, 2, 1}, {4, 10, 2}, {i % 9, (i % 9) % 2 + 2 * (i / 9), 3}},
                              "#Title T\n#AI 0\n"));
    }
    texts.push_back(samePlace);
    const std::vector<CampaignFinding> findings = CheckCampaign(texts);
    for (const CampaignFinding& finding : findings) {
        // Level 1 is followed by the fillers, so samePlace is level SHAPE_REPEAT_DISTANCE + 2, one
        // step further from level 1 than the distance. Findings about the fillers do not matter
        // here.
        EXPECT_NE(finding.level, SHAPE_REPEAT_DISTANCE + 2) << finding.text;
    }
}

}  // namespace
}  // namespace hexaflip
