// Whole flows of a player through the game scene and the local services: out of hearts, a
// watched video or a purchase into a new game, and a win that the game service keeps.

#include "BoardTestFixture.h"  // MakeGrid
#include "LocalServicesTestFixture.h"
#include "kit/Kit.h"
#include "platform/GameServiceReports.h"
#include "platform/PlayServiceId.h"
#include "progress/GameState.h"
#include "services/AdManager.h"
#include "services/PurchaseManager.h"
#include "services/SocialServiceManager.h"
#include "services/desktop/panels/AchievementBanner.h"
#include "services/desktop/panels/AchievementsScreen.h"
#include "services/desktop/panels/RewardedVideoBreak.h"

namespace gametest {
namespace {

using hexaflip::PlayServiceId;

class LocalServicesFlowTest : public LocalServicesTest {
  protected:
    // Signed in, level 2 is three cells in a column: one clone into the middle takes the
    // enemy's piece and the whole board.
    void WinLevelTwoWithTheWholeBoard() {
        OpenGame(3);
        RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS + 0.1f);
        gameManager->Levels[1] = hexaflip::ExportLevelText(
            MakeGrid(1, 5, {{0, 0, CellType::Player1}, {0, 4, CellType::Player2}}));
        Record().UnlockedLevels = 2;
        Play().LoadLevel(2);
        RunFrames(1);
        Board().Click(0, 0, CellType::Player1);
        Board().Click(0, 2, CellType::Player1);
        RunFrames(2);
    }

    // Out of hearts: starting a game opens the out-of-lives dialog.
    void RunOutOfHearts() {
        OpenGame(0);
        Play().StartGame();
        RunFrames(1);
        ASSERT_TRUE(Play().DialogOutOfLives->activeSelf());
        ASSERT_FALSE(GameRunning());
    }
};

TEST_F(LocalServicesFlowTest, AVideoWatchedToTheEndGivesTwoHeartsAndAGame) {
    RunOutOfHearts();
    RunSeconds(hexaflip::LocalAdsService::READY_SECONDS + 0.1f);
    ASSERT_TRUE(hexaflip::AdManager::instance->AdReady());
    hexaflip::AdManager::instance->ShowAd("AddHeart");
    RunSeconds(hexaflip::LocalAdsService::BREAK_SECONDS - 1);
    EXPECT_EQ(Record().Hearts, 0);
    RunSeconds(1.1f);
    EXPECT_EQ(Record().Hearts, 2);
    EXPECT_TRUE(GameRunning());
}

TEST_F(LocalServicesFlowTest, AVideoClosedEarlyChangesNothing) {
    RunOutOfHearts();
    RunSeconds(hexaflip::LocalAdsService::READY_SECONDS + 0.1f);
    hexaflip::AdManager::instance->ShowAd("AddHeart");
    RunSeconds(5);
    ASSERT_TRUE(PressControl("CloseVideo"));
    RunSeconds(20);
    EXPECT_EQ(Record().Hearts, 0);
    EXPECT_TRUE(Play().DialogOutOfLives->activeSelf());
    EXPECT_FALSE(GameRunning());
}

// The confirmation takes the out-of-hearts dialog's place; a cancel brings the dialog back.
TEST_F(LocalServicesFlowTest, ABoughtRefillGivesThreeHeartsAndAGameACancelledOneNothing) {
    RunOutOfHearts();
    ASSERT_TRUE(PressControl("RefillHearts"));
    RunSeconds(1);
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf());
    ASSERT_TRUE(PressControl("CancelPurchase"));
    EXPECT_EQ(Record().Hearts, 0);
    EXPECT_TRUE(Play().DialogOutOfLives->activeSelf());

    ASSERT_TRUE(PressControl("RefillHearts"));
    RunSeconds(1);
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf());
    EXPECT_EQ(TextOf("Price"),
              hexaflip::PurchaseManager::instance->GetLocalizedPrice("refilllives_vop"));
    ASSERT_TRUE(PressControl("BuyProduct"));
    EXPECT_EQ(Record().Hearts, 3);
    EXPECT_TRUE(GameRunning());
    RunSeconds(1);
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf()) << "the game, not the dialog, follows";
}

TEST_F(LocalServicesFlowTest, AWinReachesTheServiceAndOutlivesARestart) {
    OpenGame(3);
    RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS + 0.1f);
    ASSERT_TRUE(hexaflip::SocialServiceManager::instance->IsSignedIn());

    // What the end of a won level 2 with the whole board reports.
    Record().SaveScore(2, 100);
    hexaflip::GameServiceReports::Current().UnlockAchievement(PlayServiceId::achievement_dominate);
    RunFrames(1);
    EXPECT_EQ(TextOf("BannerName"), "Dominate");
    RunSeconds(hexaflip::AchievementBanner::SHOW_SECONDS + 0.1f);

    // A new run of the program: new services on the same data folder, the scene anew.
    Install({});
    OpenGame(3);
    RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS + 0.1f);
    const hexaflip::GameServiceRecord& record = GameService().Record();
    auto dominate = record.Achievements.find(PlayServiceId::achievement_dominate);
    ASSERT_NE(dominate, record.Achievements.end());
    EXPECT_TRUE(dominate->second.Unlocked);
    ASSERT_EQ(record.Scores(PlayServiceId::leaderboard_high_score).size(), 1u);
    EXPECT_EQ(record.Scores(PlayServiceId::leaderboard_high_score)[0].Score, 100);
}

// The banner of an unlock at the end of a game never lies over the game-over dialog: it steps
// aside when the dialog opens, and comes back whole once it has closed.
TEST_F(LocalServicesFlowTest, TheBannerWaitsWhileADialogIsShown) {
    WinLevelTwoWithTheWholeBoard();
    ASSERT_EQ(TextOf("BannerName"), "Dominate");

    RunSeconds(hexaflip::BoardManager::WINNER_PAUSE_SECONDS);
    ASSERT_TRUE(Play().DialogGameOver->activeSelf());
    RunFrames(2);
    EXPECT_TRUE(hexaflip::kit::DialogShown());
    EXPECT_EQ(engine.FindObject("BannerName"), nullptr) << "off the dialog's title";
    RunSeconds(hexaflip::AchievementBanner::SHOW_SECONDS + 1);
    EXPECT_EQ(engine.FindObject("BannerName"), nullptr) << "waiting while the dialog is up";

    Play().HideGameOverDialog();
    RunFrames(2);
    EXPECT_EQ(TextOf("BannerName"), "Dominate") << "shown again, whole";
    RunSeconds(hexaflip::AchievementBanner::SHOW_SECONDS + 0.1f);
    EXPECT_NE(TextOf("BannerName"), "Dominate") << "once, then the next unlock or none";
}

TEST_F(LocalServicesFlowTest, WinningLevelTwoWithTheWholeBoardIsAnnouncedShownAndKept) {
    WinLevelTwoWithTheWholeBoard();
    EXPECT_EQ(TextOf("BannerCaption"), hexaflip::AchievementBanner::TITLE);
    EXPECT_EQ(TextOf("BannerName"), "Dominate");

    hexaflip::SocialServiceManager::instance->ShowAchievementsUI();
    RunFrames(1);
    engine::GameObject* row = engine.FindObject(std::string(PlayServiceId::achievement_dominate));
    ASSERT_NE(row, nullptr);
    std::string status;
    for (auto* label : row->GetComponentsInChildren<engine::ui::Label>())
        status += label->gameObject->name == "Status" ? label->text : "";
    EXPECT_EQ(status.rfind("Unlocked ", 0), 0u) << status;

    auto kept = [this] {
        const hexaflip::GameServiceRecord& record = GameService().Record();
        auto dominate = record.Achievements.find(PlayServiceId::achievement_dominate);
        const auto& scores = record.Scores(PlayServiceId::leaderboard_high_score);
        return dominate != record.Achievements.end() && dominate->second.Unlocked &&
               scores.size() == 1 && scores[0].Score == Record().GetHighScore();
    };
    EXPECT_EQ(Record().GetHighScore(), 100);
    EXPECT_TRUE(kept());

    // A new run of the program on the same data folder.
    Install({});
    OpenGame(3);
    RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS + 0.1f);
    EXPECT_TRUE(kept());
}

TEST_F(LocalServicesFlowTest, KeysActOnTheServicesPanelBeforeTheDialogBelowIt) {
    struct Case {
        const char* name;
        bool video;  // else the purchase
        int key;
        int heartsAfter;
        bool gameStarts;
    };
    const Case cases[] = {
        {"Escape cancels the purchase", false, engine::KEY_ESCAPE, 0, false},
        {"Return buys", false, engine::KEY_RETURN, 3, true},
        {"Escape closes the break early", true, engine::KEY_ESCAPE, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunOutOfHearts();
        if (c.video) {
            RunSeconds(hexaflip::LocalAdsService::READY_SECONDS + 0.1f);
            hexaflip::AdManager::instance->ShowAd("AddHeart");
        } else {
            hexaflip::PurchaseManager::instance->BuyProductID("refilllives_vop");
        }
        RunFrames(1);
        backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, c.key});
        RunFrames(2);
        RunSeconds(20);  // a break that was not closed would have ended by now
        EXPECT_EQ(engine.FindObject(hexaflip::RewardedVideoBreak::OBJECT_NAME), nullptr);
        EXPECT_EQ(engine.FindObject("PurchaseConfirm"), nullptr);
        EXPECT_EQ(Record().Hearts, c.heartsAfter);
        EXPECT_EQ(GameRunning(), c.gameStarts);
        // The dialog below stays for the player to choose again.
        EXPECT_EQ(Play().DialogOutOfLives->activeSelf(), !c.gameStarts);
    }
}

}  // namespace
}  // namespace gametest
