// The real start-up scene with its game manager: the scene change, and the line it shows when
// the level resource is damaged.

#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "kit/SaveNotice.h"
#include "scenes/StartupScene.h"
#include "tests/game/GameManagerTestFixture.h"
#include "tests/game/LayoutChecks.h"

namespace gametest {
namespace {

class GameManagerStartupSceneTest : public GameManagerTest {
  public:
    void OpenStartupScene() {
        engine::EngineSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = assetsDir.string();
        engine.emplace(backend, settings);
        hexaflip::RegisterStartupScene(*engine);
        engine->LoadSceneNow(hexaflip::STARTUP_SCENE);
    }
};

TEST_F(GameManagerStartupSceneTest, OpensGameTwoSecondsLaterWithTheManagerKept) {
    OpenStartupScene();
    RunSeconds(1.9);
    EXPECT_EQ(engine->activeScene(), hexaflip::STARTUP_SCENE);
    ASSERT_NE(engine->FindObject("DamagedData"), nullptr);
    EXPECT_FALSE(engine->FindObject("DamagedData")->activeSelf());

    RunSeconds(0.2);
    EXPECT_EQ(engine->activeScene(), "Game");
    EXPECT_NE(engine->FindObject("GameManager"), nullptr);
    EXPECT_EQ(engine->FindObject("DamagedData"), nullptr);
    EXPECT_EQ(Manager().Levels, LEVEL_TEXTS);
    // The save notice lives with the manager, and the manager tells it of every save.
    auto* notice = Manager().gameObject->GetComponent<hexaflip::SaveNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Manager().SaveNoticeListener, notice);
    // Quitting from the game scene saves through the kept manager.
    Send(engine::InputEventType::Quit);
    RunFrames(1);
    EXPECT_TRUE(fs::exists(saveFilePath));
}

TEST_F(GameManagerStartupSceneTest, ShowsTheDamagedDataLineWhenTheLevelsCannotBeRead) {
    WriteLevelResource("garbage\n");
    OpenStartupScene();
    RunSeconds(5);
    EXPECT_EQ(engine->activeScene(), hexaflip::STARTUP_SCENE);
    engine::GameObject* line = engine->FindObject("DamagedData");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->activeInHierarchy());
    EXPECT_EQ(line->GetComponent<engine::ui::Label>()->text,
              "The game data is damaged. Please reinstall the game.");
    // The damage is in the file's contents: the line below names that file.
    engine::GameObject* file = engine->FindObject("DamagedDataFile");
    ASSERT_NE(file, nullptr);
    const std::string detail = file->GetComponent<engine::ui::Label>()->text;
    EXPECT_EQ(detail.rfind("Cannot read " + (assetsDir / "Boards/Levels.txt").string(), 0), 0u)
        << detail;
}

TEST_F(GameManagerStartupSceneTest, NamesTheMissingLevelFileAndOffersQuit) {
    fs::remove(assetsDir / "Boards/Levels.txt");
    OpenStartupScene();
    RunSeconds(3);
    EXPECT_EQ(engine->activeScene(), hexaflip::STARTUP_SCENE);
    engine::GameObject* file = engine->FindObject("DamagedDataFile");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetComponent<engine::ui::Label>()->text,
              "Missing file: " + (assetsDir / "Boards/Levels.txt").string());

    engine::GameObject* quit = engine->FindObject("Quit");
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(quit->activeInHierarchy());
    EXPECT_FALSE(engine->quitRequested());
    engine->Press(quit);
    RunFrames(1);
    EXPECT_TRUE(engine->quitRequested());
}

// The one way on is in reach of the keys: Tab rings it, Escape or Return presses it.
class DamagedDataKeysTest : public GameManagerStartupSceneTest,
                            public ::testing::WithParamInterface<int> {};

TEST_P(DamagedDataKeysTest, TheKeyQuitsWithTheRingOnQuit) {
    fs::remove(assetsDir / "Boards/Levels.txt");
    OpenStartupScene();
    RunSeconds(3);
    Send(engine::InputEventType::KeyUp, engine::KEY_TAB);
    RunFrames(1);
    engine::ui::Button* ring = engine::ui::Focus::Current();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->gameObject->name, "Quit");
    EXPECT_FALSE(engine->quitRequested());
    Send(engine::InputEventType::KeyUp, GetParam());
    RunFrames(2);
    EXPECT_TRUE(engine->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedDataKeysTest,
                         ::testing::Values(engine::KEY_RETURN, engine::KEY_SPACE,
                                           engine::KEY_ESCAPE),
                         [](const auto& key) {
                             return key.param == engine::KEY_RETURN  ? std::string("Return")
                                    : key.param == engine::KEY_SPACE ? std::string("Space")
                                                                     : std::string("Escape");
                         });

// The damaged-data screen at every size of window: its lines hold their text and the one way on
// lies inside the window.
class DamagedDataLayoutTest : public GameManagerStartupSceneTest,
                              public ::testing::WithParamInterface<Window> {};

TEST_P(DamagedDataLayoutTest, TheLinesAndQuitFitTheWindow) {
    backend.SetScreenSize(GetParam().width, GetParam().height);
    fs::remove(assetsDir / "Boards/Levels.txt");
    OpenStartupScene();
    RunSeconds(3);
    ASSERT_NE(engine->FindObject("Quit"), nullptr);
    CheckShownLayout(GetParam().width, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Windows, DamagedDataLayoutTest,
                         ::testing::Values(Window{480, 800}, Window{1080, 2400}, Window{1440, 2560},
                                           Window{1280, 720}, Window{1920, 1080},
                                           Window{3840, 2160}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace gametest
