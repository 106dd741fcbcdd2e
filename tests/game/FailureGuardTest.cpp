// A failure that escapes the game's components ends the program with the player's progress
// saved and a message, instead of an abort that saves nothing.

#include "app/FailureGuard.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "kit/SaveNotice.h"
#include "tests/game/GameManagerTestFixture.h"

namespace gametest {
namespace {

TEST_F(GameManagerTest, AFailureInTheLoopSavesTheRecordAndEndsWithStatusOne) {
    StartApplication();
    RunFrames(1);
    Manager().GameState->UnlockedLevels = 2;
    std::ostringstream err;
    const int status = hexaflip::RunSavingOnFailure(
        [this]() -> int {
            RunFrames(1);
            throw std::out_of_range("level 0 is outside 1 to 500");
        },
        err);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("level 0 is outside 1 to 500"), std::string::npos) << err.str();
    ASSERT_TRUE(fs::exists(saveFilePath));
    EXPECT_EQ(StoredRecord().UnlockedLevels, 2);
}

TEST_F(GameManagerTest, ALoopThatEndsNormallyKeepsItsStatusAndSavesNothingItself) {
    StartApplication();
    RunFrames(1);
    std::ostringstream err;
    EXPECT_EQ(hexaflip::RunSavingOnFailure([] { return 7; }, err), 7);
    EXPECT_TRUE(err.str().empty());
    EXPECT_FALSE(fs::exists(saveFilePath));
}

// The quit's save fails (its folder's place is taken): the old save stays, and the program says
// so by its status, after the notice has been up for a player at the window.
TEST_F(GameManagerTest, AFailedSaveOnQuitEndsWithItsOwnStatusAfterTheNotice) {
    extraStartupObjects = [this] {  // as the start-up scene's layout does
        hexaflip::AddSaveNotice(
            *engine->FindObject("GameManager")->GetComponent<hexaflip::GameManager>());
    };
    StartApplication();
    RunFrames(1);
    fs::remove_all(dataDir / "userData");
    std::ofstream(dataDir / "userData") << "in the way";
    Send(engine::InputEventType::Quit);
    RunFrames(1);
    ASSERT_FALSE(Manager().lastSaveError().empty());
    bool noticeWasUp = false;
    const auto keepNoticeUp = [&] {
        noticeWasUp = Manager().gameObject->GetComponent<hexaflip::SaveNotice>()->shown();
    };
    EXPECT_EQ(hexaflip::StatusAfterQuit(0, keepNoticeUp), hexaflip::SAVE_FAILED_STATUS);
    EXPECT_TRUE(noticeWasUp);
    EXPECT_NE(hexaflip::SAVE_FAILED_STATUS, 1) << "a status of its own";
    // A loop that failed by itself keeps its status; without a window nothing is waited for.
    EXPECT_EQ(hexaflip::StatusAfterQuit(3, nullptr), 3);

    // Once the save succeeds, the status is the loop's.
    fs::remove(dataDir / "userData");
    Send(engine::InputEventType::Pause);
    RunFrames(1);
    ASSERT_TRUE(Manager().lastSaveError().empty());
    noticeWasUp = false;
    EXPECT_EQ(hexaflip::StatusAfterQuit(0, keepNoticeUp), 0);
    EXPECT_FALSE(noticeWasUp);
}

}  // namespace
}  // namespace gametest
