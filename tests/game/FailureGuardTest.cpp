// A failure that escapes the game's components ends the program with the player's progress
// saved and a message, instead of an abort that saves nothing.

#include "app/FailureGuard.h"

#include <sstream>
#include <stdexcept>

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

}  // namespace
}  // namespace gametest
