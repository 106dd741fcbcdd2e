// What the player sees when progress cannot be saved, and the loaded record kept within the
// campaign and its counts.

#include <climits>
#include <fstream>

#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/SaveNotice.h"
#include "tests/game/GameManagerTestFixture.h"

namespace gametest {
namespace {

using engine::InputEventType;

class SaveFailureTest : public GameManagerTest {
  protected:
    // As the start-up scene's layout does.
    SaveFailureTest() {
        extraStartupObjects = [this] {
            hexaflip::AddSaveNotice(
                *engine->FindObject("GameManager")->GetComponent<hexaflip::GameManager>());
        };
    }
    void BlockTheSaveFolder() const { std::ofstream(dataDir / "userData") << "in the way"; }
    void UnblockTheSaveFolder() const { fs::remove(dataDir / "userData"); }
    // The application goes to the background, which saves, and comes back.
    void PauseAndResume() {
        Send(InputEventType::Pause);
        RunFrames(1);
        Send(InputEventType::Resume);
        RunFrames(1);
    }
    static hexaflip::SaveNotice& Notice() {
        return *Manager().gameObject->GetComponent<hexaflip::SaveNotice>();
    }
};

TEST_F(SaveFailureTest, AFailedSaveShowsANoticeWithTheReasonAndTheNextSaveTriesAgain) {
    StartApplication();
    RunFrames(1);
    ASSERT_NE(Manager().gameObject->GetComponent<hexaflip::SaveNotice>(), nullptr);
    EXPECT_FALSE(Notice().shown());

    BlockTheSaveFolder();
    PauseAndResume();
    EXPECT_TRUE(Notice().shown());
    // The reason in the player's words; the terminal gets the system's.
    EXPECT_EQ(Notice().text(), std::string(hexaflip::SaveNotice::MESSAGE) +
                                   ":\nA file is in the way of the save folder");
    EXPECT_NE(Manager().lastSaveError().find("userData"), std::string::npos)
        << Manager().lastSaveError();

    // The next save succeeds once the disk allows it, and the notice goes.
    UnblockTheSaveFolder();
    Manager().GameState->UnlockedLevels = 2;
    PauseAndResume();
    EXPECT_FALSE(Notice().shown());
    EXPECT_TRUE(Manager().lastSaveError().empty());
    EXPECT_EQ(StoredRecord().UnlockedLevels, 2);
}

TEST_F(SaveFailureTest, TheNoticeHidesByItselfAlsoWhileTheGameIsPaused) {
    StartApplication();
    RunFrames(1);
    BlockTheSaveFolder();
    PauseAndResume();
    ASSERT_TRUE(Notice().shown());
    engine::Time::timeScale = 0;  // a paused game: real time still passes
    // Checked one second before the limit and again about one second after it, which leaves room
    // for the frames that have already run.
    RunSeconds(hexaflip::SaveNotice::SHOW_SECONDS - 1);
    EXPECT_TRUE(Notice().shown());
    RunSeconds(2);
    // The time scale is static and outlives the test, so it is put back for the tests that follow.
    engine::Time::timeScale = 1;
    EXPECT_FALSE(Notice().shown());
}

TEST_F(SaveFailureTest, ALongReasonStaysWithinTheNotice) {
    StartApplication();
    RunFrames(1);
    const std::string reason =
        "The save file could not be written (Unexpected failure of the data folder's device, "
        "reported by the kernel)";
    Notice().Show(reason);
    RunFrames(1);
    const engine::ui::Label* label = nullptr;
    for (const engine::ui::Label* l :
         Notice().gameObject->GetComponentsInChildren<engine::ui::Label>())
        label = l->text == reason ? l : label;
    ASSERT_NE(label, nullptr);
    engine::ui::Rect rect;
    ASSERT_TRUE(label->gameObject->GetComponent<engine::ui::RectTransform>()->ScreenRect(rect));
    const engine::Vector2 drawn = label->renderedSize();
    EXPECT_GT(drawn.x, 0);
    EXPECT_LE(drawn.x, rect.width() + 1);
    EXPECT_LE(drawn.y, rect.height() + 1);
}

TEST_F(SaveFailureTest, LevelsBeyondTheCampaignAreBroughtWithinItOnLoad) {
    // A save from a larger campaign, or edited by hand: this campaign holds two levels.
    fs::create_directories(saveFilePath.parent_path());
    std::ofstream(saveFilePath) << R"({"UnlockedLevels":12,"CurrentLevel":11,"Hearts":2})";
    StartApplication();
    RunFrames(2);  // the levels come in the frame after the first picture
    EXPECT_EQ(Manager().GameState->CurrentLevel, 2);
    EXPECT_EQ(Manager().GameState->UnlockedLevels, 2);
    EXPECT_EQ(Manager().GameState->Hearts, 2);
}

TEST_F(SaveFailureTest, AddingHeartsNearThe32BitLimitFillsTheStockInsteadOfWrapping) {
    StartApplication();
    RunFrames(1);
    // From INT_MAX - 1, adding 1 just fits in an int, adding 2 is one past the limit and adding
    // INT_MAX is far past it. A plain int sum would overflow in the last two cases, yet all three
    // must end at the full stock of 3.
    for (int amount : {1, 2, INT_MAX}) {
        Manager().GameState->Hearts = INT_MAX - 1;
        Manager().HeartsAdd(amount);
        EXPECT_EQ(Manager().GameState->Hearts, 3) << amount;
    }
}

}  // namespace
}  // namespace gametest
