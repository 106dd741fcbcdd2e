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
    // Characters type; '<' is Backspace, '+' and '-' press the level arrows, '*' toggles the
    // boss, '#' focuses the level number and '@' the title.
    std::string keys;
    const char* number;
    const char* title = "";
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

void Press(LevelDraft& draft, const std::string& keys) {
    for (char key : keys) {
        switch (key) {
            case '<':
                draft.Backspace();
                break;
            case '+':
                draft.NextLevelNumber();
                break;
            case '-':
                draft.PreviousLevelNumber();
                break;
            case '*':
                draft.ToggleBoss();
                break;
            case '#':
                draft.FocusOn(LevelDraft::Field::LevelNumber);
                break;
            case '@':
                draft.FocusOn(LevelDraft::Field::Title);
                break;
            default:
                draft.Type(key);
        }
    }
}

class TypedFieldsTest : public testing::TestWithParam<TypingCase> {};

TEST_P(TypedFieldsTest, HoldWhatTheirFieldTakes) {
    const TypingCase& c = GetParam();
    LevelDraft draft;
    Press(draft, c.keys);
    EXPECT_EQ(draft.LevelNumber(), c.number);
    EXPECT_EQ(draft.Title(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    LevelNumber, TypedFieldsTest,
    testing::Values(
        TypingCase{"StartsAtOne", "", "1"}, TypingCase{"TypingReplacesThenExtends", "42", "42"},
        TypingCase{"PlusAndMinus", "++-+", "3"}, TypingCase{"NeverBelowOne", "---", "1"},
        TypingCase{"MinusAfterTyping", "30-", "29"},
        // The arrows set a whole number: the next digit starts a new one.
        TypingCase{"ArrowsTakeTheNumberWhole", "12+7", "7"},
        // Focusing the field again does the same.
        TypingCase{"FocusTakesTheNumberWhole", "12#7", "7"},
        // Other controls leave the typing as it was.
        TypingCase{"OtherControlsKeepTyping", "12*5", "125"},
        TypingCase{"BackspaceRemovesTheLastDigit", "123<", "12"},
        TypingCase{"BackspaceThenTypeExtends", "12<<<7", "7"},
        TypingCase{"BackspaceOnAWholeNumber", "12+<4", "14"},
        TypingCase{"EmptyAfterBackspace", "<", ""}, TypingCase{"EmptyPlusIsOne", "<+", "1"},
        TypingCase{"NoLeadingZero", "007", "7"}, TypingCase{"ZeroAlone", "0", "0"},
        TypingCase{"ZeroPlusIsOne", "0+", "1"}, TypingCase{"SixDigitsAtMost", "12345678", "123456"},
        TypingCase{"NotDigits", "x/. ", "1"},
        TypingCase{"NeverAboveSixDigits", "999999+", "999999"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Title, TypedFieldsTest,
    testing::Values(TypingCase{"TakesText", "@Twin Rings 2!", "1", "Twin Rings 2!"},
                    TypingCase{"BackspaceRemovesTheLastCharacter", "@Ring<<<<<Rim", "1", "Rim"},
                    TypingCase{"NoLeadingOrDoubledSpace", "@  The   Pit", "1", "The Pit"},
                    TypingCase{"NoLineBreaksOrControls", "@A\nB\tC\rD", "1", "ABCD"},
                    TypingCase{"NotBeyondTheCap", "@abcdefghijklmnopqrstuvwxyz", "1",
                               "abcdefghijklmnopqrstuvwx"},
                    // Other controls keep the title's focus; the level arrows take it.
                    TypingCase{"OtherControlsKeepTheTitleFocused", "@Hi*!", "1", "Hi!"},
                    TypingCase{"ArrowsFocusTheNumber", "@Hi+5", "5", "Hi"},
                    TypingCase{"BackToTheNumber", "@Hi#57<", "5", "Hi"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LevelDraftTest, TheFocusedFieldTakesTheBackspaceOnly) {
    LevelDraft draft;
    Press(draft, "@Ab#<");
    EXPECT_EQ(draft.Title(), "Ab");
    EXPECT_EQ(draft.LevelNumber(), "");
    EXPECT_EQ(draft.Focus(), LevelDraft::Field::LevelNumber);
}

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

// A title the field could not have taken is cut as typing would cut it, so what the draft saves
// passes the check.
TEST(LevelDraftTest, AnOpenedTitleIsTakenAsIfTyped) {
    struct Case {
        std::string opened;
        std::string title;
        bool cut;
    };
    const std::string longest(MAX_LEVEL_TITLE_LENGTH, 'W');
    const Case cases[] = {
        {"Tower", "Tower", false},
        {longest, longest, false},
        {longest + "XYZ", longest, true},
        // The cut falls after a space: the saved title ends before it.
        {std::string(MAX_LEVEL_TITLE_LENGTH - 1, 'a') + " bcd", std::string(23, 'a') + " ", true},
        // Characters the field does not type (here the two bytes of an accented letter).
        {"Caf\xc3\xa9 Corner", "Caf Corner", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        LevelDraft draft;
        const CellGrid grid = draft.Open(SmallBoard() + "#Title " + c.opened + "\n");
        EXPECT_EQ(draft.Title(), c.title);
        EXPECT_EQ(draft.OpenedTitleCut(), c.cut);
        const std::string saved = draft.Export(grid);
        EXPECT_LE(ReadLevelText(saved).title.size(), MAX_LEVEL_TITLE_LENGTH);
        for (const std::string& problem : CheckLevelText(saved))
            EXPECT_EQ(problem.find("title"), std::string::npos) << problem;
    }
    // Opening a level with a title that fits clears the last one's cut.
    LevelDraft draft;
    draft.Open(SmallBoard() + "#Title " + longest + "XYZ\n");
    draft.Open(SmallBoard() + "#Title Tower\n");
    EXPECT_FALSE(draft.OpenedTitleCut());
}

TEST(LevelDraftTest, TheExportReadsBackAsTheDraft) {
    LevelDraft draft;
    Press(draft, "12");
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

    // A typed title is written, its trailing space dropped; a new shape keeps it.
    Press(draft, "@Twin  Rings ");
    EXPECT_EQ(draft.Title(), "Twin Rings ");
    const std::string titled = draft.Export(draft.NewShape());
    EXPECT_NE(titled.find("\n#Title Twin Rings\n"), std::string::npos) << titled;
    EXPECT_EQ(ReadLevelText(titled).title, "Twin Rings");
    Press(draft, "<<<<<<<<<<<<<<<");
    EXPECT_EQ(ReadLevelText(draft.Export(grid)).title, "Custom 12");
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
