#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelCheck.h"
#include "levels/LevelDraft.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

struct TypingCase {
    const char* name;
    std::string keys;  // digits type, '+' and '-' press the buttons, 'b' toggles the boss
    const char* number;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelNumberFieldTest : public testing::TestWithParam<TypingCase> {};

TEST_P(LevelNumberFieldTest, HoldsDigitsOnly) {
    const TypingCase& c = GetParam();
    LevelDraft draft;
    for (char key : c.keys) {
        if (key == '+') {
            draft.NextLevelNumber();
        } else if (key == '-') {
            draft.PreviousLevelNumber();
        } else if (key == 'b') {
            draft.ToggleBoss();
        } else {
            draft.TypeDigit(key);
        }
    }
    EXPECT_EQ(draft.LevelNumber(), c.number);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelNumberFieldTest,
                         testing::Values(TypingCase{"StartsAtOne", "", "1"},
                                         TypingCase{"TypingReplacesThenExtends", "42", "42"},
                                         TypingCase{"PlusAndMinus", "++-+", "3"},
                                         TypingCase{"NeverBelowOne", "---", "1"},
                                         TypingCase{"MinusAfterTyping", "30-", "29"},
                                         // After a button the next digit starts a new number.
                                         TypingCase{"ButtonEndsTyping", "12+7", "7"},
                                         TypingCase{"OtherControlsEndTypingToo", "12b5", "5"},
                                         TypingCase{"NoLeadingZero", "007", "7"},
                                         TypingCase{"ZeroAlone", "0", "0"},
                                         TypingCase{"ZeroPlusIsOne", "0+", "1"},
                                         TypingCase{"SixDigitsAtMost", "12345678", "123456"},
                                         TypingCase{"NotDigits", "x/.", "1"},
                                         TypingCase{"NeverAboveSixDigits", "999999+", "999999"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LevelDraftTest, TheComputerLevelStaysInTheTable) {
    LevelDraft draft;
    EXPECT_EQ(draft.AiLevel(), 0);
    draft.WeakerComputer();
    EXPECT_EQ(draft.AiLevel(), 0);
    for (int i = 0; i < 8; ++i) {
        draft.StrongerComputer();
    }
    EXPECT_EQ(draft.AiLevel(), LevelDraft::MAX_AI_LEVEL);
}

// A 7 x 13 board with a Player1 piece at (2, 2) and blockers where the parity rule wants them.
std::string SmallBoard() {
    std::string text = "#Board 7 13\n2 2 1\n";
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 13; ++y) {
            if ((x + y) % 2 != 0) {
                text += std::to_string(x) + " " + std::to_string(y) + " 3\n";
            }
        }
    }
    return text;
}

TEST(LevelDraftTest, OpeningALevelTakesItsAttributes) {
    struct Case {
        const char* headers;
        int aiLevel;
        bool boss;
        const char* title;
    };
    for (const Case& c :
         {Case{"#AI 3\n#Boss\n#Title Tower\n", 3, true, "Tower"}, Case{"#AI 10\n", 5, false, ""},
          Case{"#AI -1\n", 5, false, ""}, Case{"", 5, false, ""}}) {
        LevelDraft draft;
        const CellGrid grid = draft.Open(SmallBoard() + c.headers);
        EXPECT_EQ(grid.SizeX(), 7);
        EXPECT_EQ(grid.At(2, 2), CellType::Player1);
        EXPECT_EQ(draft.AiLevel(), c.aiLevel) << c.headers;
        EXPECT_EQ(draft.IsBoss(), c.boss) << c.headers;
        EXPECT_EQ(draft.Title(), c.title) << c.headers;
    }
    LevelDraft draft;
    EXPECT_THROW(draft.Open("#Board 7\n"), LevelTextError);
    // The editor plays what it opens: a board that breaks the parity rule is refused.
    EXPECT_THROW(draft.Open(SmallBoard() + "1 2 0\n"), LevelTextError);
}

TEST(LevelDraftTest, TheExportReadsBackAsTheDraft) {
    LevelDraft draft;
    draft.TypeDigit('1');
    draft.TypeDigit('2');
    draft.StrongerComputer();
    draft.StrongerComputer();
    draft.ToggleBoss();
    const CellGrid grid = draft.NewShape();
    const std::string text = draft.Export(grid);
    EXPECT_EQ(CheckLevelText(text), std::vector<std::string>{});
    const LevelText level = ReadLevelText(text);
    EXPECT_EQ(level.grid, grid);
    EXPECT_EQ(level.aiLevel, 2);
    EXPECT_TRUE(level.isBoss);
    EXPECT_EQ(level.title, "Custom 12");
}

TEST(LevelDraftTest, NewShapesFollowTheChosenSizeAndStyleAndDiffer) {
    LevelDraft draft;
    EXPECT_EQ(draft.Size(), (std::pair{9, 17}));
    draft.NextSize();
    const auto size = draft.Size();
    draft.NextStyle();
    const ShapeStyle style = draft.Style();
    const CellGrid first = draft.NewShape();
    const CellGrid second = draft.NewShape();
    EXPECT_EQ(first.SizeX(), size.first);
    EXPECT_EQ(first.SizeY(), size.second);
    EXPECT_NE(first, second);
    EXPECT_EQ(draft.Style(), style);

    // Both lists wrap around.
    LevelDraft wrapped;
    for (size_t i = 0; i < LevelDraft::Sizes().size(); ++i) {
        wrapped.NextSize();
    }
    EXPECT_EQ(wrapped.Size(), (std::pair{9, 17}));
    EXPECT_EQ(wrapped.Style(), ShapeStyle::Pillars);
    wrapped.PreviousStyle();
    wrapped.PreviousStyle();
    EXPECT_EQ(wrapped.Style(), AllShapeStyles().back());
    for (const auto& [sizeX, sizeY] : LevelDraft::Sizes()) {
        EXPECT_TRUE(IsSupportedLevelSize(sizeX, sizeY));
    }
    EXPECT_EQ(LevelDraft::Sizes().size(), 20u);
}

}  // namespace
}  // namespace hexaflip
