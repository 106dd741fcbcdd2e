// The level editor of a development build, driven through its buttons and the board's cells on
// the headless engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSceneTestFixture.h"
#include "LayoutChecks.h"
#include "OffscreenDrawing.h"
#include "SpritesOnScreen.h"
#include "TemporaryFolder.h"
#include "board/GameRules.h"
#include "editor/EditorScene.h"
#include "editor/EditorScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "kit/Kit.h"
#include "kit/KitArt.h"
#include "levels/LevelCheck.h"
#include "levels/LevelText.h"
#include "play/BoardCursor.h"
#include "play/BoardHost.h"

namespace {

namespace fs = std::filesystem;
using gametest::TemporaryFolder;
using hexaflip::CellType;
using hexaflip::EditorScreen;

// A function, because the fixture has to hand finished settings to its base class in the
// initializer list, before its own body runs.
engine::EngineSettings Development(bool development) {
    engine::EngineSettings settings;
    settings.developmentBuild = development;
    return settings;
}

class EditorTest : public gametest::GameSceneTest {
  protected:
    explicit EditorTest(bool development = true) : GameSceneTest(Development(development)) {}

    // Level 0 leaves the opening setting at its default, which gives a new board; a positive
    // number opens that campaign level instead. The Boards folder is named but not created here,
    // so a test can tell from its existence whether a save wrote anything.
    void OpenEditor(int level = 0) {
        hexaflip::GameSceneSettings settings;
        settings.EditMode = true;
        settings.ExportFolder = (exportFolder / "Boards").string();
        if (level > 0) {
            settings.Opening = hexaflip::Opening::Level;
            settings.Level = level;
        }
        OpenScene(settings);
        RunFrames(1);
    }

    static EditorScreen& Editor() {
        return *dynamic_cast<EditorScreen*>(hexaflip::BoardHost::Current());
    }

    // Presses the middle of the button's rectangle on the screen rather than calling its handler,
    // so the press takes the same way as a player's. The ASSERT inside returns from this helper
    // alone: the test goes on after a missing button, though it is marked as failed.
    void Press(const std::string& name) {
        const auto button = engine::ui::FindPressableButton(name);
        ASSERT_TRUE(button) << "no button " << name;
        const engine::Vector2 centre = button->shownRect.center();
        engine.PressScreen(centre.x, centre.y);
        RunFrames(1);
    }

    // One character a frame, as typed on the keyboard; '<' is Backspace.
    void Type(const std::string& keys) {
        for (char key : keys) {
            engine::InputEvent event{engine::InputEventType::Text};
            event.text = std::string(1, key == '<' ? engine::TYPED_BACKSPACE : key);
            backend.QueueEvent(event);
            RunFrames(1);
        }
    }

    void Key(int key) {
        engine::InputEvent event{engine::InputEventType::KeyUp};
        event.key = key;
        backend.QueueEvent(event);
        RunFrames(1);
    }

    static std::string Status() { return Editor().Status->text; }
    static std::string Shown(engine::ui::Label* label) { return label->text; }

    // Presses cell (x, y) of the board as a player would.
    bool PressCell(int x, int y) {
        // The press goes to the cell's object rather than to a point on the screen as in Press, so
        // the caller needs no screen position. The result is returned for the caller to assert.
        hexaflip::CellController* cell = Board().GetBoard().At(x, y);
        return engine.Press(cell->gameObject);
    }

    // Read in binary, so line ends are compared as they were written. A file that cannot be opened
    // gives an empty string rather than a failure, so a test should check for that before it looks
    // into the text.
    std::string SavedText(const std::string& name) {
        std::ifstream file(exportFolder / "Boards" / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Must stay above exportFolder: members are initialized in the order of their declaration, and
    // exportFolder takes its path from this one.
    TemporaryFolder folder;
    const fs::path exportFolder = folder.path();
};

TEST_F(EditorTest, ADevelopmentBuildOpensTheEditorAsTheBoardsHost) {
    OpenEditor();
    ASSERT_NE(dynamic_cast<EditorScreen*>(hexaflip::BoardHost::Current()), nullptr);
    EXPECT_EQ(hexaflip::GamePlayManager::instance, nullptr);
    EXPECT_EQ(hexaflip::BoardHost::Current(), &Editor());
    EXPECT_TRUE(Board().EditMode);
    EXPECT_EQ(Board().BoardSizeX(), 9);
    EXPECT_EQ(Board().BoardSizeY(), 17);
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "1");
    EXPECT_EQ(Shown(Editor().ShapeSize), "9 x 17");
    EXPECT_EQ(Shown(Editor().ShapeStyle), "pillars");
}

// TEST_F cannot pass an argument to a fixture, so the release build gets a class of its own that
// hands false down to EditorTest.
class ReleaseEditorTest : public EditorTest {
  protected:
    ReleaseEditorTest() : EditorTest(false) {}
};

TEST_F(ReleaseEditorTest, AReleaseBuildOffersNoEditor) {
    OpenEditor();
    EXPECT_EQ(dynamic_cast<EditorScreen*>(hexaflip::BoardHost::Current()), nullptr);
    ASSERT_NE(hexaflip::GamePlayManager::instance, nullptr);
    EXPECT_TRUE(Board().EditMode);
}

TEST_F(ReleaseEditorTest, InAReleaseBuildTheSaveWritesNothing) {
    hexaflip::GameSceneSettings settings;
    settings.ExportFolder = (exportFolder / "Boards").string();
    hexaflip::BuildEditorScene(settings);
    RunFrames(2);
    ASSERT_NE(dynamic_cast<EditorScreen*>(hexaflip::BoardHost::Current()), nullptr);
    Editor().SaveBoard();
    EXPECT_FALSE(fs::exists(exportFolder / "Boards"));
}

TEST_F(EditorTest, PressesCycleAPlayableCellAndOddCellsStayBlockers) {
    OpenEditor();
    // (4, 8) is open on the first new board, a pillars board of seed 1; (4, 9) has x + y odd.
    ASSERT_EQ(Board().CellTypes().At(4, 8), CellType::Empty);
    // The cell starts Empty, so the first press gives a Blocker and the fourth comes back to
    // Empty.
    const CellType cycle[] = {CellType::Blocker, CellType::Player1, CellType::Player2,
                              CellType::Empty};
    for (CellType expected : cycle) {
        ASSERT_TRUE(PressCell(4, 8));
        EXPECT_EQ(Board().CellTypes().At(4, 8), expected);
        EXPECT_EQ(Board().GetBoard().At(4, 8)->CellType, expected);
        // A playable blocker stays on the screen, so that it can be opened again.
        EXPECT_TRUE(Board().GetBoard().At(4, 8)->gameObject->activeInHierarchy());
    }
    // 4 + 9 = 13 is odd: such a cell is a blocker outside the playable pattern, and its object is
    // switched off, unlike a playable cell that was turned into a blocker.
    EXPECT_FALSE(Board().GetBoard().At(4, 9)->gameObject->activeInHierarchy());
    EXPECT_EQ(Board().CellTypes().At(4, 9), CellType::Blocker);
}

// The keys of every screen: Tab rings the controls and Return presses them; the arrows move the
// board's cursor over every cell an author can change, blockers too, and Return presses the
// cell under it as a tap would. Space stays the title's.
TEST_F(EditorTest, TheKeysReachTheControlsAndEveryCellOfTheBoard) {
    OpenEditor();
    Key(engine::KEY_TAB);
    engine::ui::Button* ring = engine::ui::Focus::Current();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->transform->IsChildOf(Editor().Panel->transform)) << ring->gameObject->name;
    // Forward then back comes to the same control.
    Key(engine::KEY_TAB);
    EXPECT_NE(engine::ui::Focus::Current(), ring);
    Key(engine::KEY_BACKTAB);
    EXPECT_EQ(engine::ui::Focus::Current(), ring);

    // To the level's up arrow, pressed by Return: the number goes up.
    auto* up = engine.FindObject("EditModeLevelNumberUp")->GetComponent<engine::ui::Button>();
    for (int i = 0; i < 40 && engine::ui::Focus::Current() != up; ++i)
        Key(engine::KEY_TAB);
    ASSERT_EQ(engine::ui::Focus::Current(), up);
    Key(engine::KEY_RETURN);
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "2");

    // The arrows go to the board; a cell made a blocker can be reached and opened again.
    Key(engine::KEY_DOWN);
    hexaflip::BoardCursor* cursor = hexaflip::BoardCursor::Current();
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->Shown());
    EXPECT_FALSE(engine::ui::Focus::RingShown());
    const hexaflip::CursorCell start = cursor->Cell();
    Key(engine::KEY_DOWN);
    const hexaflip::CursorCell below = cursor->Cell();
    EXPECT_EQ(below.X, start.X);
    EXPECT_LT(below.Y, start.Y);
    const CellType before = Board().CellTypes().At(below.X, below.Y);
    Key(engine::KEY_RETURN);
    EXPECT_NE(Board().CellTypes().At(below.X, below.Y), before);
    // Cycled round to a blocker and back: the cursor still stands on it and walks over it.
    while (Board().CellTypes().At(below.X, below.Y) != CellType::Blocker)
        Key(engine::KEY_RETURN);
    Key(engine::KEY_UP);
    Key(engine::KEY_DOWN);
    EXPECT_EQ(cursor->Cell(), below);
    Key(engine::KEY_RETURN);
    EXPECT_EQ(Board().CellTypes().At(below.X, below.Y), CellType::Player1);

    // Space is the title's: the cell under the cursor stays as it is.
    Key(engine::KEY_SPACE);
    EXPECT_EQ(Board().CellTypes().At(below.X, below.Y), CellType::Player1);
}

// Follows one rule through the whole test: after the scene opens, a button changes the number or
// its field is pressed, the next digit replaces the number; after a typed digit, further digits
// are appended.
TEST_F(EditorTest, TheLevelNumberTakesButtonsTypedDigitsAndBackspace) {
    OpenEditor();
    const auto number = [] { return Editor().Draft().LevelNumber(); };
    Press("EditModeLevelNumberUp");
    Press("EditModeLevelNumberUp");
    EXPECT_EQ(number(), "3");
    Type("42");
    EXPECT_EQ(number(), "42");
    Press("EditModeLevelNumberDown");
    EXPECT_EQ(number(), "41");
    // The letter is ignored and 7 replaces the 41 left by the button, so the result is neither 417
    // nor x7.
    Type("x7");
    EXPECT_EQ(number(), "7");
    // Typing goes on from 7: 71, 715, then two Backspaces to 71 and 7, and the last digit makes
    // 72.
    Type("15<<2");
    EXPECT_EQ(number(), "72");
    // A press on the field takes the number whole again.
    Press("EditModeLevelNumberWell");
    // Without the press on the field this would have made 729.
    Type("9");
    EXPECT_EQ(number(), "9");

    // Emptied, it saves nothing and says why.
    Type("<");
    EXPECT_EQ(number(), "");
    Press("Save");
    EXPECT_NE(Status().find("Not saved: the level number must be 1 to 6 digits"), std::string::npos)
        << Status();
    EXPECT_FALSE(fs::exists(exportFolder / "Boards"));
    // Kept to show that opening with no number reports the problem and leaves the board as it was.
    const hexaflip::CellGrid board = Board().CellTypes();
    for (const char* open : {"OpenLevel", "OpenFile"}) {
        Press(open);
        EXPECT_EQ(Status(), "Type a level number first") << open;
        EXPECT_EQ(Board().CellTypes(), board) << open;
    }
}

TEST_F(EditorTest, TheTitleIsTypedIntoItsFieldAndSaved) {
    OpenEditor();
    // Nothing has been pressed yet, so the digits go to the level number, which has the focus from
    // the start.
    Type("12");
    // Untitled, the field shows the title the file gets.
    EXPECT_EQ(Shown(Editor().Title), "Custom 12");
    Press("TitleWell");
    // Five Backspaces take away "Rings" and leave "Twin " with its space, so the next word makes
    // "Twin Lakes".
    Type("Twin Rings<<<<<Lakes");
    EXPECT_EQ(Editor().Draft().Title(), "Twin Lakes");
    // Other controls keep the focus: typing goes on where it was, digits included.
    Press("Boss");
    Press("ComputerLevelUp");
    // The space and the digit both go to the title: a digit belongs to the field with the focus,
    // and the level number stays 12.
    Type(" 2");
    EXPECT_EQ(Editor().Draft().Title(), "Twin Lakes 2");
    EXPECT_EQ(Editor().Draft().LevelNumber(), "12");
    Press("Save");

    // The file is named after the level number, not after the title.
    const hexaflip::LevelText level = hexaflip::ReadLevelText(SavedText("Custom12.txt"));
    EXPECT_EQ(level.title, "Twin Lakes 2");
    EXPECT_TRUE(level.isBoss);
    EXPECT_EQ(level.aiLevel, 1);
}

TEST_F(EditorTest, TheFocusedFieldIsLitAndShowsTheCaret) {
    OpenEditor();
    struct Step {
        const char* press;  // nullptr: nothing pressed
        const char* type;
        const char* number;  // as shown
        const char* title;
        bool titleFocused;
    };
    // The rows run in sequence on one editor, so each starts from the state the row before it
    // left. New keeps the title's focus and caret, while the number's Up button moves the focus to
    // the number and shows 4 without a caret. In the last row Backspace empties the number and
    // leaves the caret alone.
    const Step steps[] = {
        {nullptr, "", "1", "Custom 1", false},
        {nullptr, "3", "3|", "Custom 3", false},
        {"TitleWell", "", "3", "|", true},
        {nullptr, "Rim", "3", "Rim|", true},
        {"New", "", "3", "Rim|", true},
        {"EditModeLevelNumberUp", "", "4", "Rim", false},
        {"EditModeLevelNumberWell", "<", "|", "Rim", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.press ? step.press : "") + " " + step.type);
        if (step.press)
            Press(step.press);
        Type(step.type);
        EXPECT_EQ(Shown(Editor().EditModeLevelNumber), step.number);
        EXPECT_EQ(Shown(Editor().Title), step.title);
        // The two fields trade roles with the focus, so the expected one is picked for each step.
        // Brightness is compared as the sum of red, green and blue, which leaves the exact colours
        // free to change.
        const engine::Color lit =
            step.titleFocused ? Editor().TitleField->color : Editor().LevelNumberField->color;
        const engine::Color unlit =
            step.titleFocused ? Editor().LevelNumberField->color : Editor().TitleField->color;
        EXPECT_GT(lit.r + lit.g + lit.b, unlit.r + unlit.g + unlit.b);
    }
}

// The panel and its wells as a player sees them (text and buttons left out): every field's
// middle stands clearly apart from the panel just above it, the one with the focus included.
TEST_F(EditorTest, EveryFieldIsAWellThatStandsOutFromThePanel) {
    OpenEditor();
    Press("TitleWell");
    // Supplies the card and well textures, each of which is paired below with the picture to draw
    // for it.
    const hexaflip::kit::Kit look = hexaflip::kit::Kit::Make();
    const engine::Image frame =
        gametest::DrawnWith(backend.lastFrame(),
                            {{look.card.texture(), hexaflip::kit::CardImage()},
                             {look.well.texture(), hexaflip::kit::WellImage()}},
                            backend.ScreenWidth(), backend.ScreenHeight());
    // The picture is stored row by row with four bytes a pixel: in a frame 480 wide, pixel (10, 2)
    // starts at byte (2 * 480 + 10) * 4 = 3880.
    const auto pixel = [&frame](float x, float y) {
        return &frame.rgba[(static_cast<size_t>(y) * frame.width + static_cast<size_t>(x)) * 4];
    };
    for (const char* name : {"EditModeLevelNumberWell", "TitleWell", "ComputerLevelWell",
                             "ShapeSizeWell", "ShapeStyleWell"}) {
        SCOPED_TRACE(name);
        engine::GameObject* well = engine.FindObject(name);
        ASSERT_NE(well, nullptr);
        engine::ui::Rect r;
        ASSERT_TRUE(well->GetComponent<engine::ui::RectTransform>()->ScreenRect(r));
        const uint8_t* inside = pixel(r.center().x, r.center().y);
        // Screen y grows downwards, so 3 less than the top edge lies just above the well.
        const uint8_t* panel = pixel(r.center().x, r.min.y - 3);
        // Guards the comparison below, which means something when this sample really comes from
        // the panel.
        ASSERT_NE(panel[1], 255) << "the panel lies above the field";
        // Adds up the differences of red, green and blue and leaves alpha out. A difference of 10
        // in each channel gives 30 and just passes.
        int apart = 0;
        for (int c = 0; c < 3; ++c)
            apart += std::abs(inside[c] - panel[c]);
        EXPECT_GE(apart, 30) << "the field melts into the panel";
    }
}

TEST_F(EditorTest, SaveWritesCustomAndTheNumberWithTheComputerAndTheBossAfterTheCells) {
    OpenEditor();
    Type("12");
    Press("ComputerLevelUp");
    Press("ComputerLevelUp");
    Press("Boss");
    EXPECT_EQ(Shown(Editor().ComputerLevel), "2: minimax easy");
    EXPECT_EQ(Shown(Editor().BossFlag), "Boss: yes");
    // Turns the cell from Empty into a Blocker, so the saved grid has to be the edited board and
    // not the one first made.
    ASSERT_TRUE(PressCell(4, 8));
    Press("Save");

    const std::string text = SavedText("Custom12.txt");
    ASSERT_FALSE(text.empty()) << Status();
    EXPECT_NE(Status().find("Saved"), std::string::npos) << Status();
    EXPECT_NE(Status().find("Custom12.txt"), std::string::npos) << Status();
    const hexaflip::LevelText level = hexaflip::ReadLevelText(text);
    EXPECT_EQ(level.grid, Board().CellTypes());
    EXPECT_EQ(level.grid.At(4, 8), CellType::Blocker);
    EXPECT_EQ(level.aiLevel, 2);
    EXPECT_TRUE(level.isBoss);
    EXPECT_EQ(level.title, "Custom 12");
    // A row of cells starting with 0 must come before the line with the computer level.
    EXPECT_LT(text.find("\n0 "), text.find("#AI 2"));
}

TEST_F(EditorTest, AFailedSaveIsShownAndWritesNothing) {
    fs::create_directories(exportFolder);
    // A plain file already holds the folder's name, so the folder cannot be created and the save
    // has to fail.
    std::ofstream(exportFolder / "Boards") << "a file where the folder should be";
    OpenEditor();
    Press("Save");
    EXPECT_NE(Status().find("Not saved"), std::string::npos) << Status();
    EXPECT_TRUE(fs::is_regular_file(exportFolder / "Boards"));
}

TEST_F(EditorTest, OpensCampaignLevelsAndSavedFiles) {
    OpenEditor(3);
    // Levels counts from 0, so campaign level 3 is at index 2.
    const hexaflip::LevelText third = hexaflip::ReadLevelText(gameManager->Levels[2]);
    EXPECT_EQ(Board().CellTypes(), third.grid);
    EXPECT_NE(Status().find(third.title), std::string::npos) << Status();
    // A level text may name no computer level, in which case the draft takes 5.
    EXPECT_EQ(Editor().Draft().AiLevel(), third.aiLevel.value_or(5));

    // The number is still 3, so this writes Custom3.txt. New then replaces the board, which proves
    // that the grid seen after OpenFile came from the file.
    Press("Save");
    Press("New");
    EXPECT_NE(Board().CellTypes(), third.grid);
    Press("OpenFile");
    EXPECT_EQ(Board().CellTypes(), third.grid);
    EXPECT_NE(Status().find("Custom3.txt"), std::string::npos) << Status();

    // There is neither a campaign level nor a saved file 11. Both attempts must say so, and the
    // failed OpenLevel must leave the third level's grid in place.
    Type("11");
    Press("OpenLevel");
    EXPECT_NE(Status().find("No campaign level 11"), std::string::npos) << Status();
    EXPECT_EQ(Board().CellTypes(), third.grid);
    Press("OpenFile");
    EXPECT_NE(Status().find("No saved level"), std::string::npos) << Status();
}

// A file written by hand can hold a title longer than the field takes: opened, it is cut as
// typing would cut it, said so, and saved as the check accepts it.
TEST_F(EditorTest, AnOverLongTitleIsCutOnOpeningAndSavedWithinTheLimit) {
    OpenEditor();
    const std::string longest(hexaflip::MAX_LEVEL_TITLE_LENGTH, 'W');
    // The editor has saved nothing yet, so the folder for the hand-written file has to be made
    // first.
    fs::create_directories(exportFolder / "Boards");
    std::ofstream(exportFolder / "Boards" / "Custom7.txt", std::ios::binary)
        << gameManager->Levels[0] << "\n#Title " << longest << " and more\n";
    Type("7");
    Press("OpenFile");
    EXPECT_NE(Status().find("Custom7.txt"), std::string::npos) << Status();
    EXPECT_NE(Status().find("title shortened"), std::string::npos) << Status();
    EXPECT_EQ(Editor().Draft().Title(), longest);

    Press("TitleWell");
    EXPECT_EQ(Shown(Editor().Title), longest + "|");
    // The draft is already at the limit, so one more letter is dropped.
    Type("Z");
    EXPECT_EQ(Editor().Draft().Title(), longest) << "the cut title is as full as typing allows";

    Press("Save");
    const std::string saved = SavedText("Custom7.txt");
    EXPECT_EQ(hexaflip::ReadLevelText(saved).title, longest);
    // Problems of other kinds are let through: this test is about the title's length alone.
    for (const std::string& problem : hexaflip::CheckLevelText(saved))
        EXPECT_EQ(problem.find("title"), std::string::npos) << problem;

    // A title that fits opens as it is, with no word of a cut.
    Press("OpenLevel");
    EXPECT_EQ(Status().find("shortened"), std::string::npos) << Status();
}

TEST_F(EditorTest, NewShapesTakeTheChosenSizeAndStyle) {
    OpenEditor();
    Press("ShapeSizeDown");
    Press("ShapeStyleUp");
    EXPECT_EQ(Shown(Editor().ShapeSize), "7 x 17");
    EXPECT_EQ(Shown(Editor().ShapeStyle), "walls");
    // The choices change their labels at once, but the board takes them when New is pressed: one
    // size down from 9 x 17 is 7 x 17.
    Press("New");
    EXPECT_EQ(Board().BoardSizeX(), 7);
    EXPECT_EQ(Board().BoardSizeY(), 17);
}

TEST_F(EditorTest, ATrialGameRecordsNothingAndEditingGoesBackToTheBoard) {
    OpenEditor();
    const hexaflip::CellGrid edited = Board().CellTypes();
    Press("Play");
    EXPECT_TRUE(Editor().Trying());
    EXPECT_FALSE(Board().EditMode);
    EXPECT_EQ(Board().Turn(), hexaflip::PlayerTurn::Player1Turn);
    EXPECT_EQ(Shown(Editor().PlayLabel), "Edit");

    // The computer plays both sides after the first move, to the end.
    Board().TestAutoPlay = true;
    const hexaflip::GameRules* rules = Board().Rules();
    ASSERT_NE(rules, nullptr);
    const auto moves = rules->LegalMoves(CellType::Player1);
    ASSERT_FALSE(moves.empty());
    ASSERT_TRUE(PressCell(moves[0].SourceX, moves[0].SourceY));
    ASSERT_TRUE(PressCell(moves[0].DestinationX, moves[0].DestinationY));
    for (int i = 0; i < 200'000 && !Board().Rules()->IsGameOver(); ++i)
        RunFrames(1);
    ASSERT_TRUE(Board().Rules()->IsGameOver());
    RunSeconds(5);
    const std::string status = Status();
    EXPECT_TRUE(status.find("You win") != std::string::npos ||
                status.find("computer wins") != std::string::npos ||
                status.find("draw") != std::string::npos)
        << status;
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(Record().GetScore(level), 0) << level;
    EXPECT_FALSE(Record().GameStarted);

    Press("Play");
    EXPECT_FALSE(Editor().Trying());
    EXPECT_TRUE(Board().EditMode);
    EXPECT_EQ(Board().CellTypes(), edited);
}

struct Window {
    int width, height;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Window. Failures then show a size such as 480x800 instead of raw bytes.
void PrintTo(const Window& window, std::ostream* os) {
    *os << window.width << "x" << window.height;
}

class EditorWindowTest : public EditorTest, public testing::WithParamInterface<Window> {
  protected:
    // Every shown cell picture, in screen pixels.
    static engine::ui::Rect BoardOnScreen() {
        return gametest::SpritesOnScreen(*Editor().GameBoard->gameObject, *Editor().GameCamera);
    }
};

// The panel above the board in a tall window, beside it in a wide one; never over it, and its
// text no smaller than on a small phone.
TEST_P(EditorWindowTest, ThePanelLeavesTheBoardWholeAndStaysLegible) {
    const Window window = GetParam();
    backend.SetScreenSize(window.width, window.height);
    OpenEditor();
    for (const char* board : {"New", "ShapeSizeUp"}) {
        SCOPED_TRACE(board);
        // The second board is the widest of the tallest, 15 x 19.
        if (std::string(board) == "ShapeSizeUp") {
            for (size_t i = 1; i < hexaflip::LevelDraft::Sizes().size(); ++i)
                Press("ShapeSizeUp");
            Press("New");
        }
        RunFrames(2);
        const engine::ui::Rect cells = BoardOnScreen();
        gametest::Bounds shown;
        for (const engine::ui::Rect& r : engine::ui::ShownGraphicRects(*Editor().Panel->transform))
            shown.Add(r);
        const engine::ui::Rect panel = shown.rect;
        ASSERT_GT(cells.width(), 0);
        EXPECT_GE(panel.min.x, 0);
        EXPECT_LE(panel.max.x, window.width);
        EXPECT_GE(panel.min.y, 0);
        EXPECT_LE(panel.max.y, window.height);
        EXPECT_GE(cells.min.x, 0);
        EXPECT_LE(cells.max.x, window.width);
        EXPECT_LE(cells.max.y, window.height);
        const bool beside = cells.min.x >= panel.max.x;
        const bool below = cells.min.y >= panel.max.y;
        EXPECT_TRUE(window.width > window.height ? beside : below)
            << "board " << cells.min.x << "," << cells.min.y << " panel " << panel.max.x << ","
            << panel.max.y;
        // A third of the window's height at least: the board is still the thing being edited.
        EXPECT_GE(cells.height(), window.height / 3.0f);
        // Beside the board the panel stands in one column that takes most of a wide window's
        // height, rather than a short block with empty bands above and below it.
        if (window.width * 9 >= window.height * 16) {
            EXPECT_GE(panel.height(), 0.75f * window.height);
        }
        gametest::CheckShownLayout(window.width, window.height);
    }
    // The smallest text of the panel, at least as tall as at 480 x 800.
    EXPECT_GE(Editor().Status->renderedSize().y, 18.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorWindowTest,
                         testing::Values(Window{480, 800}, Window{1080, 1920}, Window{1280, 720},
                                         Window{1920, 1080}, Window{800, 800}, Window{1000, 900},
                                         Window{1280, 1024}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

}  // namespace
