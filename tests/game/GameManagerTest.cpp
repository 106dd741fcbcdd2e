// The game manager's lifetime: start-up, the scene change, saving on pause and quit, the
// single-instance rule and the screenshot key.

#include <fstream>
#include <stdexcept>

#include "engine/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "tests/game/GameManagerTestFixture.h"

namespace gametest {
namespace {

using engine::InputEventType;

// The record comes with the manager's start in the first frame and the levels a frame later, so
// the checks between the two RunFrames calls pin that order as well as the fresh values.
TEST_F(GameManagerTest, FirstStartHasAFreshRecordAndWritesNothingUntilPaused) {
    StartApplication();
    RunFrames(1);

    ASSERT_TRUE(Manager().GameState.has_value());
    EXPECT_EQ(Manager().GameState->Hearts, 3);
    EXPECT_EQ(Manager().GameState->MaxHearts, 3);
    EXPECT_EQ(Manager().GameState->UnlockedLevels, 1);
    // The first picture does not wait for the levels: they are read in the next frame.
    EXPECT_TRUE(Manager().Levels.empty());
    RunFrames(1);
    EXPECT_EQ(Manager().Levels, LEVEL_TEXTS);
    // Looks for the folder and not just the file, so even an empty save folder made at start-up
    // would fail here.
    EXPECT_FALSE(fs::exists(dataDir / "userData"));

    // Two differs from the fresh three, so the stored value proves that the pause wrote the live
    // record and not the defaults.
    Manager().GameState->Hearts = 2;
    Send(InputEventType::Pause);
    RunFrames(1);
    ASSERT_TRUE(fs::exists(saveFilePath));
    EXPECT_EQ(StoredRecord().Hearts, 2);
}

TEST_F(GameManagerTest, ResumeWritesNothingAndQuitWritesAgain) {
    StartApplication();
    RunFrames(1);
    Send(InputEventType::Pause);
    RunFrames(1);
    // The pause has just written this file. With it gone, a file found later must come from the
    // event sent in between.
    fs::remove(saveFilePath);

    Send(InputEventType::Resume);
    RunFrames(1);
    EXPECT_FALSE(fs::exists(saveFilePath));

    Manager().GameState->UnlockedLevels = 5;
    Send(InputEventType::Quit);
    RunFrames(1);
    ASSERT_TRUE(fs::exists(saveFilePath));
    EXPECT_EQ(StoredRecord().UnlockedLevels, 5);
}

// A component of the game whose press handler fails.
class FailingPress : public engine::Component {
  public:
    // The exception leaves the handler uncaught, so whatever calls the handler has to deal with
    // it.
    void OnPointerDown() override { throw std::out_of_range("level 0 is outside 1 to 500"); }
};

TEST_F(GameManagerTest, AFailureInTheGameSavesTheRecordAtOnceAndTheGameGoesOn) {
    StartApplication();
    RunFrames(1);
    Manager().GameState->Hearts = 1;
    auto* failing = engine::GameObject::Create("Failing");
    failing->AddComponent<FailingPress>();
    // The image is 4 by 4 pixels with four bytes each, hence 4 * 4 * 4 = 64 bytes.
    failing->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::FromImage({4, 4, std::vector<uint8_t>(64, 255)});
    EXPECT_FALSE(fs::exists(saveFilePath));

    // No frame runs between the press and the check for the file, so the save has to happen inside
    // Press, which still reports true although the handler threw.
    EXPECT_TRUE(engine->Press(failing));
    ASSERT_TRUE(fs::exists(saveFilePath));
    EXPECT_EQ(StoredRecord().Hearts, 1);
    // Still running: the game scene opens on time.
    RunSeconds(2.1);
    EXPECT_EQ(engine->activeScene(), "Game");
}

TEST_F(GameManagerTest, PauseOrQuitBeforeTheRecordIsLoadedWritesNothing) {
    StartApplication();
    // Events are handled before the frame's Start calls, so the manager has no record yet.
    Send(InputEventType::Pause);
    Send(InputEventType::Quit);
    // Both events and the manager's start fall into this one frame. The record exists afterwards,
    // yet no file does, so neither event is made up for once loading is done.
    RunFrames(1);
    EXPECT_TRUE(Manager().GameState.has_value());
    EXPECT_FALSE(fs::exists(saveFilePath));
}

TEST_F(GameManagerTest, SecondStartReadsTheSavedRecordBack) {
    hexaflip::GameState saved;
    saved.UnlockedLevels = 7;
    saved.CurrentLevel = 6;
    saved.Hearts = 1;
    // The list counts from zero and levels count from one: index 3 is the score of level 4, which
    // GetScore(4) reads back below.
    saved.LevelScore[3] = 120;
    // Has to be written before the application starts, because the manager reads the record in its
    // first frame.
    hexaflip::SaveFile(dataDir.string()).Save(saved);
    // A campaign that holds the saved levels.
    WriteLevelResource(hexaflip::BuildLevelResource(std::vector<std::string>(8, LEVEL_TEXTS[0])));

    StartApplication();
    RunFrames(1);
    ASSERT_TRUE(Manager().GameState.has_value());
    EXPECT_EQ(Manager().GameState->UnlockedLevels, 7);
    EXPECT_EQ(Manager().GameState->CurrentLevel, 6);
    EXPECT_EQ(Manager().GameState->Hearts, 1);
    EXPECT_EQ(Manager().GameState->GetScore(4), 120);
}

TEST_F(GameManagerTest, GameSceneOpensTwoSecondsAfterStartWithTheRecordLoaded) {
    hexaflip::GameState saved;
    saved.UnlockedLevels = 2;
    hexaflip::SaveFile(dataDir.string()).Save(saved);
    StartApplication();
    // Kept so that the check after the scene change can tell the same manager from a new one that
    // loaded the same record.
    hexaflip::GameManager* first = hexaflip::GameManager::instance;

    // 1.9 seconds stay just under the two-second wait and 0.2 more pass it at 2.1, so a change
    // that comes too early or too late fails.
    RunSeconds(1.9);
    EXPECT_EQ(engine->activeScene(), "Startup");
    RunSeconds(0.2);
    EXPECT_EQ(engine->activeScene(), "Game");
    EXPECT_NE(engine->FindObject("Game Marker"), nullptr);
    // The manager came along, with its record and levels.
    EXPECT_EQ(hexaflip::GameManager::instance, first);
    ASSERT_NE(engine->FindObject("GameManager"), nullptr);
    EXPECT_EQ(Manager().GameState->UnlockedLevels, 2);
    EXPECT_EQ(Manager().Levels.size(), LEVEL_TEXTS.size());
}

TEST_F(GameManagerTest, TheTwoSecondsCountFromTheSceneStartWhenTheLevelsComeAFrameLater) {
    StartApplication();
    // The frame in which the scene starts does not count towards the wait. The later ones add up
    // to 1.0 + 0.9 = 1.9, still the start-up scene, and then 2.0, which opens the game. Were this
    // 0.1 counted, the third frame would already reach 2.0; were the count begun after the levels
    // are read, the fourth would stand at 1.0.
    RunFrames(1, 0.1f);
    RunFrames(1, 1.0f);  // reads the levels; a second of the two has gone by
    ASSERT_EQ(Manager().Levels, LEVEL_TEXTS);
    RunFrames(1, 0.9f);
    EXPECT_EQ(engine->activeScene(), "Startup");
    RunFrames(1, 0.1f);
    EXPECT_EQ(engine->activeScene(), "Game");
}

TEST_F(GameManagerTest, EmptyLinesOfTheLevelResourceAreNoLevels) {
    // One empty line in front and more behind: the one in front would shift every level's number
    // by one if it were taken for a level.
    WriteLevelResource("\n" + hexaflip::BuildLevelResource(LEVEL_TEXTS) + "\n\n");
    StartApplication();
    RunFrames(2);
    EXPECT_EQ(Manager().Levels, LEVEL_TEXTS);
}

TEST_F(GameManagerTest, AQuitDuringTheGameSceneSavesThroughTheKeptManager) {
    StartApplication();
    RunSeconds(2.5);
    ASSERT_EQ(engine->activeScene(), "Game");
    Manager().GameState->UnlockedLevels = 2;
    Manager().GameState->CurrentLevel = 2;
    Send(InputEventType::Quit);
    RunFrames(1);
    EXPECT_EQ(StoredRecord().CurrentLevel, 2);
}

TEST_F(GameManagerTest, ASecondManagerRemovesItsOwnObjectAndTheFirstKeepsItsRecord) {
    // Runs when the game scene is built, by which time the first manager has been carried over, so
    // two managers meet there.
    gameSceneObjects = [] {
        engine::GameObject::Create("Second Manager")->AddComponent<hexaflip::GameManager>();
    };
    StartApplication();
    RunFrames(1);
    hexaflip::GameManager* first = hexaflip::GameManager::instance;
    // One heart instead of the fresh three shows whether the second manager replaced the record
    // with one of its own.
    first->GameState->Hearts = 1;

    RunSeconds(2.5);
    // Must hold before the next check means anything: in the start-up scene the second manager
    // would be absent simply because it was never created.
    ASSERT_EQ(engine->activeScene(), "Game");
    EXPECT_EQ(engine->FindObject("Second Manager"), nullptr);
    EXPECT_EQ(hexaflip::GameManager::instance, first);
    EXPECT_EQ(Manager().GameState->Hearts, 1);
}

TEST_F(GameManagerTest, ASaveThatCannotBeWrittenLeavesTheGameRunning) {
    StartApplication();
    RunFrames(1);
    // A file where the save folder belongs: the folder cannot be made.
    std::ofstream(dataDir / "userData") << "in the way";
    // Pause and quit each get a frame of their own, so each failing save is tried separately and
    // the second shows that the first left the manager working.
    Send(InputEventType::Pause);
    EXPECT_NO_THROW(RunFrames(1));
    Send(InputEventType::Quit);
    EXPECT_NO_THROW(RunFrames(1));
    // The failed saves must neither delete nor replace what stands in the folder's place.
    EXPECT_TRUE(fs::is_regular_file(dataDir / "userData"));
}

TEST_F(GameManagerTest, WithoutADataFolderTheRecordStaysInMemory) {
    // Sets up the engine by hand instead of through StartApplication, since both sources of a data
    // folder have to be empty: the backend's here and the settings' dataDir, which is left unset
    // below.
    backend.persistentDataFolder.clear();
    engine::EngineSettings settings;
    settings.assetsDir = assetsDir.string();
    engine.emplace(backend, settings);
    engine::GameObject::Create("GameManager")->AddComponent<hexaflip::GameManager>();
    RunFrames(1);
    ASSERT_TRUE(Manager().GameState.has_value());
    EXPECT_EQ(Manager().GameState->Hearts, 3);

    Send(InputEventType::KeyUp, 's');
    Send(InputEventType::Pause);
    RunFrames(1);
    EXPECT_TRUE(backend.savedFrames.empty());
    // An empty folder name put in front of the save path as plain text would give this path at the
    // root of the file system.
    EXPECT_FALSE(fs::exists("/userData/data0.dat"));
}

TEST_F(GameManagerTest, ReleasingSRequestsTheScreenshot) {
    StartApplication();
    RunFrames(1);
    // Another key first, so that a screenshot taken on any key release would be noticed.
    Send(InputEventType::KeyUp, 'a');
    RunFrames(1);
    EXPECT_TRUE(backend.savedFrames.empty());

    Send(InputEventType::KeyUp, 's');
    RunFrames(1);
    ASSERT_EQ(backend.savedFrames.size(), 1u);
    EXPECT_EQ(backend.savedFrames[0], (dataDir / "Capture.png").string());
    // One release, one picture.
    RunFrames(2);
    EXPECT_EQ(backend.savedFrames.size(), 1u);
}

TEST_F(GameManagerTest, EveryScreenshotGetsANameOfItsOwn) {
    StartApplication();
    RunFrames(1);
    // A picture of an earlier run is there already.
    std::ofstream(dataDir / "Capture-2.png") << "kept";
    // The first release takes Capture.png. The second passes over Capture-2.png, which exists
    // already, and takes Capture-3.png; the third takes Capture-4.png. Each has its own frame, and
    // the comparison below checks the order too.
    for (int i = 0; i < 3; ++i) {
        Send(InputEventType::KeyUp, 's');
        RunFrames(1);
    }
    EXPECT_EQ(backend.savedFrames,
              (std::vector<std::string>{(dataDir / "Capture.png").string(),
                                        (dataDir / "Capture-3.png").string(),
                                        (dataDir / "Capture-4.png").string()}));
}

TEST_F(GameManagerTest, ReleasingSInTheGameSceneRequestsTheScreenshotToo) {
    StartApplication();
    RunSeconds(2.5);
    ASSERT_EQ(engine->activeScene(), "Game");
    Send(InputEventType::KeyUp, 's');
    RunFrames(1);
    EXPECT_EQ(backend.savedFrames.size(), 1u);
}

// One way to spoil the level resource. The table of cases is built outside any test, so the damage
// is a function that is handed the fixture once a test runs.
struct DamagedResourceCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* name;
    std::function<void(GameManagerTest&)> damage;
};

class GameManagerDamagedLevelsTest : public GameManagerTest,
                                     public ::testing::WithParamInterface<DamagedResourceCase> {};

TEST_P(GameManagerDamagedLevelsTest, KeepsTheGameSceneClosedAndSaysTheDataIsDamaged) {
    // Comes before the start, so the manager meets the damaged resource on its first read.
    GetParam().damage(*this);
    engine::ui::Label* label = nullptr;
    // Takes the local label by reference to hand the pointer out, so the check further down can
    // reach the object made during start-up. It needs the GameManager object to exist when it
    // runs.
    extraStartupObjects = [&label, this] {
        auto* object = engine::GameObject::Create("Damaged Data");
        label = object->AddComponent<engine::ui::Label>();
        // Starts hidden, so finding it active later proves that the manager showed it.
        object->SetActive(false);
        engine->FindObject("GameManager")->GetComponent<hexaflip::GameManager>()->DamagedDataLabel =
            label;
    };
    StartApplication();
    // Twice the two-second wait, so a scene that is still closed is held back by the damage and
    // not by the clock.
    RunSeconds(4);

    EXPECT_EQ(engine->activeScene(), "Startup");
    EXPECT_TRUE(Manager().levelDataDamaged());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, hexaflip::GameManager::DAMAGED_DATA_MESSAGE);
    EXPECT_TRUE(label->gameObject->activeInHierarchy());
    // The record was loaded before the levels, so a pause still saves it.
    ASSERT_TRUE(Manager().GameState.has_value());
    Send(engine::InputEventType::Pause);
    RunFrames(1);
    EXPECT_TRUE(fs::exists(saveFilePath));
}

INSTANTIATE_TEST_SUITE_P(
    Resources, GameManagerDamagedLevelsTest,
    ::testing::Values(
        DamagedResourceCase{"Missing",
                            [](GameManagerTest& fixture) { fixture.RemoveLevelResource(); }},
        DamagedResourceCase{"LineNotCipherText",
                            [](GameManagerTest& fixture) {
                                // Good levels followed by one bad line: a single unreadable line
                                // spoils the whole resource, and the readable levels are not used
                                // without it.
                                fixture.WriteLevelResource(
                                    hexaflip::BuildLevelResource(GameManagerTest::LEVEL_TEXTS) +
                                    "not a cipher line\n");
                            }},
        DamagedResourceCase{"LevelWithAnOpenCellOfOddParity",
                            [](GameManagerTest& fixture) {
                                // The second level goes through the same builder as the good ones,
                                // so its line decodes; it is the board inside that is refused.
                                fixture.WriteLevelResource(hexaflip::BuildLevelResource(
                                    {GameManagerTest::LEVEL_TEXTS[0], "#Board 3 3\n1 1 1\n"}));
                            }},
        DamagedResourceCase{"CutShort",
                            [](GameManagerTest& fixture) {
                                std::string text = hexaflip::BuildLevelResource({"#Board 9 17\n"});
                                // Half of the text remains, so the file is present and not empty
                                // but ends in the middle of its content.
                                fixture.WriteLevelResource(text.substr(0, text.size() / 2));
                            }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
