// The level editor of a development build, driven through its buttons and the board's cells on
// the headless engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSceneTestFixture.h"
#include "TemporaryFolder.h"
#include "board/BoardHost.h"
#include "board/GameRules.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "levels/LevelText.h"
#include "scenes/EditorScene.h"
#include "screens/EditorScreen.h"

namespace {

namespace fs = std::filesystem;
using gametest::TemporaryFolder;
using hexaflip::CellType;
using hexaflip::EditorScreen;

engine::EngineSettings Development(bool development) {
    engine::EngineSettings settings;
    settings.developmentBuild = development;
    return settings;
}

class EditorTest : public gametest::GameSceneTest {
  protected:
    explicit EditorTest(bool development = true) : GameSceneTest(Development(development)) {}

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

    static EditorScreen& Editor() { return *EditorScreen::instance; }

    void Press(const std::string& name) {
        const auto button = engine::ui::FindPressableButton(name);
        ASSERT_TRUE(button) << "no button " << name;
        const engine::Vector2 centre = button->shownRect.center();
        engine.PressScreen(centre.x, centre.y);
        RunFrames(1);
    }

    void Type(const std::string& keys) {
        for (char key : keys) {
            backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, key});
            RunFrames(1);
        }
    }

    static std::string Status() { return Editor().Status->text; }
    static std::string Shown(engine::ui::Label* label) { return label->text; }

    // Presses cell (x, y) of the board as a player would.
    bool PressCell(int x, int y) {
        hexaflip::CellController* cell = Board().GetBoard().At(x, y);
        return engine.Press(cell->gameObject);
    }

    std::string SavedText(const std::string& name) {
        std::ifstream file(exportFolder / "Boards" / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TemporaryFolder folder;
    const fs::path exportFolder = folder.path();
};

TEST_F(EditorTest, ADevelopmentBuildOpensTheEditorAsTheBoardsHost) {
    OpenEditor();
    ASSERT_NE(EditorScreen::instance, nullptr);
    EXPECT_EQ(hexaflip::GamePlayManager::instance, nullptr);
    EXPECT_EQ(hexaflip::BoardHost::Current(), EditorScreen::instance);
    EXPECT_TRUE(Editor().EditMode);
    EXPECT_EQ(Board().BoardSizeX(), 9);
    EXPECT_EQ(Board().BoardSizeY(), 17);
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "1");
    EXPECT_EQ(Shown(Editor().ShapeSize), "9 x 17");
    EXPECT_EQ(Shown(Editor().ShapeStyle), "pillars");
}

class ReleaseEditorTest : public EditorTest {
  protected:
    ReleaseEditorTest() : EditorTest(false) {}
};

TEST_F(ReleaseEditorTest, AReleaseBuildOffersNoEditor) {
    OpenEditor();
    EXPECT_EQ(EditorScreen::instance, nullptr);
    ASSERT_NE(hexaflip::GamePlayManager::instance, nullptr);
    EXPECT_TRUE(Play().EditMode);
}

TEST_F(ReleaseEditorTest, InAReleaseBuildTheSaveWritesNothing) {
    hexaflip::GameSceneSettings settings;
    settings.ExportFolder = (exportFolder / "Boards").string();
    hexaflip::BuildEditorScene(settings);
    RunFrames(2);
    ASSERT_NE(EditorScreen::instance, nullptr);
    Editor().SaveBoard();
    EXPECT_FALSE(fs::exists(exportFolder / "Boards"));
}

TEST_F(EditorTest, PressesCycleAPlayableCellAndOddCellsStayBlockers) {
    OpenEditor();
    // (4, 8) is open on the first new board, a pillars board of seed 1; (4, 9) has x + y odd.
    ASSERT_EQ(Board().CellTypes().At(4, 8), CellType::Empty);
    const CellType cycle[] = {CellType::Blocker, CellType::Player1, CellType::Player2,
                              CellType::Empty};
    for (CellType expected : cycle) {
        ASSERT_TRUE(PressCell(4, 8));
        EXPECT_EQ(Board().CellTypes().At(4, 8), expected);
        EXPECT_EQ(Board().GetBoard().At(4, 8)->CellType, expected);
        // A playable blocker stays on the screen, so that it can be opened again.
        EXPECT_TRUE(Board().GetBoard().At(4, 8)->gameObject->activeInHierarchy());
    }
    EXPECT_FALSE(Board().GetBoard().At(4, 9)->gameObject->activeInHierarchy());
    EXPECT_EQ(Board().CellTypes().At(4, 9), CellType::Blocker);
}

TEST_F(EditorTest, TheLevelNumberTakesButtonsAndTypedDigits) {
    OpenEditor();
    Press("EditModeLevelNumberUp");
    Press("EditModeLevelNumberUp");
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "3");
    Type("42");
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "42");
    Press("EditModeLevelNumberDown");
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "41");
    Type("x7");
    EXPECT_EQ(Shown(Editor().EditModeLevelNumber), "7");
}

TEST_F(EditorTest, SaveWritesCustomAndTheNumberWithTheComputerAndTheBossAfterTheCells) {
    OpenEditor();
    Type("12");
    Press("ComputerLevelUp");
    Press("ComputerLevelUp");
    Press("Boss");
    EXPECT_EQ(Shown(Editor().ComputerLevel), "2: minimax easy");
    EXPECT_EQ(Shown(Editor().BossFlag), "Boss: yes");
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
    EXPECT_LT(text.find("\n0 "), text.find("#AI 2"));
}

TEST_F(EditorTest, AFailedSaveIsShownAndWritesNothing) {
    fs::create_directories(exportFolder);
    std::ofstream(exportFolder / "Boards") << "a file where the folder should be";
    OpenEditor();
    Press("Save");
    EXPECT_NE(Status().find("Not saved"), std::string::npos) << Status();
    EXPECT_TRUE(fs::is_regular_file(exportFolder / "Boards"));
}

TEST_F(EditorTest, OpensCampaignLevelsAndSavedFiles) {
    OpenEditor(3);
    const hexaflip::LevelText third = hexaflip::ReadLevelText(gameManager->Levels[2]);
    EXPECT_EQ(Board().CellTypes(), third.grid);
    EXPECT_NE(Status().find(third.title), std::string::npos) << Status();
    EXPECT_EQ(Editor().Draft().AiLevel(), third.aiLevel.value_or(5));

    Press("Save");
    Press("New");
    EXPECT_NE(Board().CellTypes(), third.grid);
    Press("OpenFile");
    EXPECT_EQ(Board().CellTypes(), third.grid);
    EXPECT_NE(Status().find("Custom3.txt"), std::string::npos) << Status();

    Type("11");
    Press("OpenLevel");
    EXPECT_NE(Status().find("No campaign level 11"), std::string::npos) << Status();
    EXPECT_EQ(Board().CellTypes(), third.grid);
    Press("OpenFile");
    EXPECT_NE(Status().find("No saved level"), std::string::npos) << Status();
}

TEST_F(EditorTest, NewShapesTakeTheChosenSizeAndStyle) {
    OpenEditor();
    Press("ShapeSizeDown");
    Press("ShapeStyleUp");
    EXPECT_EQ(Shown(Editor().ShapeSize), "7 x 17");
    EXPECT_EQ(Shown(Editor().ShapeStyle), "walls");
    Press("New");
    EXPECT_EQ(Board().BoardSizeX(), 7);
    EXPECT_EQ(Board().BoardSizeY(), 17);
}

TEST_F(EditorTest, ATrialGameRecordsNothingAndEditingGoesBackToTheBoard) {
    OpenEditor();
    const hexaflip::CellGrid edited = Board().CellTypes();
    Press("Play");
    EXPECT_TRUE(Editor().Trying());
    EXPECT_FALSE(Editor().EditMode);
    EXPECT_EQ(Editor().CurrentTurn, hexaflip::PlayerTurn::Player1Turn);
    EXPECT_EQ(Shown(Editor().PlayLabel), "Edit");

    // The computer plays both sides after the first move, to the end.
    Editor().TestAutoPlay = true;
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
    EXPECT_TRUE(Editor().EditMode);
    EXPECT_EQ(Board().CellTypes(), edited);
}

}  // namespace
