// The game-service manager: sign-in, the sync after it, reports signed in and signed out, and
// the service's screens.

#include <string>
#include <vector>

#include "ServicesTestFixture.h"
#include "platform/GameServiceReports.h"
#include "platform/PlayServiceId.h"
#include "progress/GameState.h"
#include "services/SocialServiceManager.h"

namespace gametest {
namespace {

using hexaflip::GameServiceReports;
using hexaflip::PlayServiceId;
using hexaflip::SocialServiceManager;
using Calls = std::vector<std::string>;

// Builds the text the fake service is expected to record for an unlock. The tests compare whole
// call lists, so wording, spacing and order must all match what the fake writes.
std::string Unlock(std::string_view id) {
    return "unlock " + std::string(id);
}

// The number is the steps sent in that one call, not the target count; the two agree when the
// service holds no count yet.
std::string Increment(std::string_view id, int steps) {
    return "increment " + std::string(id) + " " + std::to_string(steps);
}

class SocialServiceManagerTest : public ServicesTest {
  protected:
    static SocialServiceManager& Manager() { return *SocialServiceManager::instance; }

    // The scene is open and its sign-in has been answered.
    void OpenSignedIn(bool success = true) {
        // The scene has to open first, because opening it is what starts the sign-in answered on
        // the next line. With false the manager stays signed out.
        OpenGame(3);
        gameService.FinishSignIn(success);
    }

    // Reports of every kind, through the rules, as the end of a game makes them.
    static void ReportProgress(hexaflip::GameState& state) {
        // On an empty record this brings the total to 1200, which lands in the journeyman tier;
        // level 4 below becomes a target of 4 steps.
        state.SaveScore(3, 1200);
        state.UnlockLevel(4);
        GameServiceReports::Current().UnlockAchievement(PlayServiceId::achievement_its_a_draw);
    }
};

// The sign-in is left unanswered here, so the last check shows that the manager is already the
// sink for reports while it still waits for the answer.
TEST_F(SocialServiceManagerTest, StartActivatesTheClientAndSignsIn) {
    OpenGame(3);
    EXPECT_EQ(gameService.activations, 1);
    EXPECT_EQ(gameService.PendingSignIns(), 1);
    EXPECT_EQ(&GameServiceReports::Current(), SocialServiceManager::instance);
}

TEST_F(SocialServiceManagerTest, SignedOutEveryReportIsDropped) {
    OpenSignedIn(false);
    ReportProgress(Record());
    // Eleven seconds pass the ten-second mark of the sync, so the empty list also shows that a
    // failed sign-in brings no sync.
    RunSeconds(11);
    EXPECT_TRUE(gameService.calls.empty());
    EXPECT_EQ(Record().GetHighScore(), 1200);  // the record changes all the same
}

TEST_F(SocialServiceManagerTest, SignedInTheRulesReportsReachTheService) {
    OpenSignedIn();
    ReportProgress(Record());
    // The calls come in the order ReportProgress makes them. A total of 1200 unlocks journeyman
    // alone, without the lower tiers, and all 4 steps are sent because the service holds none yet.
    EXPECT_EQ(gameService.calls,
              (Calls{"score " + std::string(PlayServiceId::leaderboard_high_score) + " 1200",
                     Unlock(PlayServiceId::achievement_journeyman),
                     Increment(PlayServiceId::achievement_almost_there, 4),
                     Unlock(PlayServiceId::achievement_its_a_draw)}));
}

TEST_F(SocialServiceManagerTest, TheSyncTenSecondsAfterSignInUnlocksEveryTierReached) {
    struct Case {
        int64_t total;
        int unlockedLevels;
        Calls calls;
    };
    // The totals 249 and 250 sit on either side of the novice limit. The step count equals the
    // unlocked levels in each case, since the service starts without a count, and the tiers follow
    // it from lowest to highest.
    const Case cases[] = {
        {0, 1, {Increment(PlayServiceId::achievement_almost_there, 1)}},
        {249, 2, {Increment(PlayServiceId::achievement_almost_there, 2)}},
        {250,
         3,
         {Increment(PlayServiceId::achievement_almost_there, 3),
          Unlock(PlayServiceId::achievement_novice)}},
        {5200,
         6,
         {Increment(PlayServiceId::achievement_almost_there, 6),
          Unlock(PlayServiceId::achievement_novice), Unlock(PlayServiceId::achievement_apprentice),
          Unlock(PlayServiceId::achievement_journeyman), Unlock(PlayServiceId::achievement_adept)}},
        {25000,
         10,
         {Increment(PlayServiceId::achievement_almost_there, 10),
          Unlock(PlayServiceId::achievement_novice), Unlock(PlayServiceId::achievement_apprentice),
          Unlock(PlayServiceId::achievement_journeyman), Unlock(PlayServiceId::achievement_adept),
          Unlock(PlayServiceId::achievement_professional),
          Unlock(PlayServiceId::achievement_expert), Unlock(PlayServiceId::achievement_master)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // A new fake and a new record for each round: steps left over from the last case would
        // shrink the next increment, and an old score or pending sign-in would blur the result.
        gameService = FakeGameService();
        Record() = hexaflip::GameState();
        Record().LevelScore[0] = static_cast<int>(c.total);
        Record().UnlockedLevels = c.unlockedLevels;
        OpenSignedIn();
        // The two runs bracket the sync: nothing may have been sent at 9.9 seconds, and everything
        // must have been by 10.1.
        RunSeconds(9.9f);
        EXPECT_TRUE(gameService.calls.empty());
        RunSeconds(0.2f);
        EXPECT_EQ(gameService.calls, c.calls);  // never the leaderboard score
    }
}

TEST_F(SocialServiceManagerTest, ANewBestUnlocksItsTierAloneAndTheNextSyncTheLowerOnes) {
    Record().LevelScore[0] = 400;
    OpenSignedIn();
    RunSeconds(10.1f);
    // Drops the calls of the first sync but keeps the steps the service holds, which matters for
    // the last check of this test.
    gameService.calls.clear();

    Record().SaveScore(2, 4800);  // the total goes from 400 to 5200
    EXPECT_EQ(gameService.calls,
              (Calls{"score " + std::string(PlayServiceId::leaderboard_high_score) + " 5200",
                     Unlock(PlayServiceId::achievement_adept)}));

    gameService.calls.clear();
    engine.LoadScene(hexaflip::GAME_SCENE);  // back to the main menu: a new manager signs in
    RunFrames(2);
    gameService.FinishSignIn(true);
    RunSeconds(10.1f);
    // No increment appears: the first sync already brought the count up to the one unlocked level,
    // so no steps are missing. The unlocks are sent again whether or not the service has had them,
    // adept included.
    EXPECT_EQ(gameService.calls, (Calls{Unlock(PlayServiceId::achievement_novice),
                                        Unlock(PlayServiceId::achievement_apprentice),
                                        Unlock(PlayServiceId::achievement_journeyman),
                                        Unlock(PlayServiceId::achievement_adept)}));
}

// The target is an absolute count, so 4 held and 7 wanted sends 3. A count at or above the target
// sends nothing, a missing count is taken as 0, and a zero or negative target sends nothing
// either.
TEST_F(SocialServiceManagerTest, IncrementSendsOnlyTheStepsMissingToTheTarget) {
    struct Case {
        std::optional<int> held;  // empty: the service holds no count yet
        int target;
        Calls calls;
    };
    const std::string_view id = PlayServiceId::achievement_almost_there;
    const Case cases[] = {
        {7, 7, {}},
        {4, 7, {Increment(id, 3)}},
        {9, 7, {}},
        {std::nullopt, 7, {Increment(id, 7)}},
        {0, 1, {Increment(id, 1)}},
        {0, 0, {}},
        {0, -5, {}},
    };
    // Signed in once for all cases, because reports are dropped when signed out. No time runs
    // afterwards, so the sync cannot add calls of its own.
    OpenSignedIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.value_or(-1)) + " -> " + std::to_string(c.target));
        gameService.calls.clear();
        // Clearing the map is what makes the empty case real: an id without an entry has no count,
        // which is different from an entry of 0.
        gameService.steps.clear();
        if (c.held)
            gameService.steps[std::string(id)] = *c.held;
        Manager().IncrementAchievement(id, c.target);
        EXPECT_EQ(gameService.calls, c.calls);
    }
}

TEST_F(SocialServiceManagerTest, AScreenRequestSignedOutSignsInFirstAndOpensOnTheNextPress) {
    struct Case {
        const char* name;
        // A pointer to the member function lets one test body press either button.
        void (SocialServiceManager::*show)();
        std::string screen;
    };
    const Case cases[] = {
        {"achievements", &SocialServiceManager::ShowAchievementsUI, "achievements screen"},
        {"leaderboard", &SocialServiceManager::ShowLeaderboardUI,
         "leaderboard screen " + std::string(PlayServiceId::leaderboard_high_score)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last round ended signed in; a new fake starts this one without that state or its
        // recorded calls.
        gameService = FakeGameService();
        OpenSignedIn(false);
        (Manager().*c.show)();
        EXPECT_TRUE(gameService.calls.empty());
        // The scene's own sign-in has been answered already, so the one pending now was started by
        // the press.
        EXPECT_EQ(gameService.PendingSignIns(), 1);
        gameService.FinishSignIn(true);
        RunSeconds(11);
        EXPECT_TRUE(gameService.calls.empty());  // a sign-in for a screen brings no sync
        (Manager().*c.show)();
        EXPECT_EQ(gameService.calls, Calls{c.screen});
    }
}

// Had the manager that is gone synced too, the novice unlock would be listed twice. The increment
// could not show this, because the first sync would leave no steps missing for the second.
TEST_F(SocialServiceManagerTest, ASignInAnsweredAfterTheSceneWasLeftIsIgnored) {
    Record().LevelScore[0] = 250;  // every sync repeats this unlock
    OpenGame(3);
    engine.LoadScene(hexaflip::GAME_SCENE);
    RunFrames(2);
    EXPECT_EQ(gameService.PendingSignIns(), 2);
    gameService.FinishSignIn(true);  // the first manager is gone; the second one syncs
    RunSeconds(10.1f);
    EXPECT_EQ(gameService.calls, (Calls{Increment(PlayServiceId::achievement_almost_there, 1),
                                        Unlock(PlayServiceId::achievement_novice)}));
}

TEST_F(SocialServiceManagerTest, ARemovedManagerIsNoLongerTheSink) {
    OpenGame(3);
    // Kept for its address alone: after the frame below the object has been freed and must not be
    // used through this pointer.
    SocialServiceManager* manager = SocialServiceManager::instance;
    engine::Destroy(manager->gameObject);
    RunFrames(1);  // releases the manager's memory
    EXPECT_EQ(SocialServiceManager::instance, nullptr);
    EXPECT_NE(&GameServiceReports::Current(), static_cast<GameServiceReports*>(manager));
    // Without this, reports could be dropped merely for being signed out, and the empty list would
    // prove nothing about the sink.
    gameService.signedIn = true;
    ReportProgress(Record());  // must not reach the manager that is gone
    EXPECT_TRUE(gameService.calls.empty());
}

TEST_F(SocialServiceManagerTest, ASecondManagerRemovesItsOwnObjectAndLeavesTheSink) {
    OpenGame(3);
    SocialServiceManager* first = SocialServiceManager::instance;
    auto* second =
        engine::GameObject::Create("Second Social")->AddComponent<SocialServiceManager>();
    // The duplicate is marked destroyed as soon as it is added, before any frame has run.
    EXPECT_TRUE(second->gameObject->IsDestroyed());
    EXPECT_EQ(SocialServiceManager::instance, first);
    RunFrames(1);
    // Checked after the frame that completes the removal: the duplicate's going must not clear a
    // sink that belongs to the first manager, and it must not have activated the client a second
    // time.
    EXPECT_EQ(&GameServiceReports::Current(), first);
    EXPECT_EQ(gameService.activations, 1);
}

}  // namespace
}  // namespace gametest
