// The local services on their own: the rewarded break, the store's confirmation, the game
// service's sign-in, reports and file.

#include <optional>
#include <string>
#include <vector>

#include "LocalServicesTestFixture.h"
#include "platform/PlatformServices.h"
#include "platform/PlayServiceId.h"
#include "services/desktop/panels/AchievementBanner.h"
#include "services/desktop/panels/AchievementsScreen.h"
#include "services/desktop/panels/LeaderboardScreen.h"
#include "services/desktop/panels/PurchaseConfirmPanel.h"
#include "services/desktop/panels/RewardedVideoBreak.h"

namespace gametest {
namespace {

using hexaflip::PlatformServices;
using hexaflip::PlayServiceId;
using hexaflip::ShowResult;

// Results gather in one vector, so comparing it with a one-element vector catches a wrong result,
// a missing one and a second callback for the same video.
class LocalAdsTest : public LocalServicesTest {
  protected:
    std::vector<ShowResult> results;

    // Start of the waiting time for a video. After this call 2.5 s are too few and 3.1 s are
    // enough, so tests that need a video run 3.1 s before ShowVideo.
    void StartAds() {
        PlatformServices::Ads().Initialize("3471862");
        RunFrames(1);
    }
    void ShowVideo() {
        PlatformServices::Ads().Show("rewardedVideo",
                                     [this](ShowResult result) { results.push_back(result); });
    }
    bool Ready() const { return PlatformServices::Ads().IsReady("rewardedVideo"); }
};

TEST_F(LocalAdsTest, AVideoIsReadyAFewSecondsAfterTheStartAndNeverWithoutAds) {
    // The platform's accessor must lead to the installed component itself, otherwise the tests
    // here would exercise some other implementation.
    EXPECT_EQ(&PlatformServices::Ads(), &Ads());
    EXPECT_FALSE(Ready());  // not started yet
    StartAds();
    RunSeconds(2.5f);
    EXPECT_FALSE(Ready());
    RunSeconds(0.6f);
    EXPECT_TRUE(Ready());
    // Readiness belongs to the placement: another name stays unready even while the rewarded video
    // waits.
    EXPECT_FALSE(PlatformServices::Ads().IsReady("interstitial"));

    // With ads switched off, even a minute of waiting brings no video. Show still has to answer
    // its callback, and does so before it returns, since no frame runs between the call and the
    // check.
    Install({.Ads = false});
    StartAds();
    RunSeconds(60);
    EXPECT_FALSE(Ready());
    ShowVideo();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(engine.FindObject(hexaflip::RewardedVideoBreak::OBJECT_NAME), nullptr);
}

TEST_F(LocalAdsTest, TheBreakCountsDownAndReportsFinishedAtItsEnd) {
    StartAds();
    RunSeconds(3.1f);
    ShowVideo();
    RunFrames(1);
    EXPECT_NE(engine.FindObject(hexaflip::RewardedVideoBreak::OBJECT_NAME), nullptr);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 15 s");
    EXPECT_FALSE(TextOf("First").empty());
    EXPECT_FALSE(Ready());  // one video at a time
    // Ten of the fifteen seconds pass, plus the frame above. The label must still say 5, so a
    // remainder slightly under 5 s is not rounded down to 4.
    RunSeconds(10);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 5 s");
    EXPECT_TRUE(results.empty());
    // Takes the total just past 15 s. The break has to be gone by the time its result is in.
    RunSeconds(5.1f);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(engine.FindObject(hexaflip::RewardedVideoBreak::OBJECT_NAME), nullptr);
    // Once a break ends, the next video needs the full waiting time again; the extra 0.1 s keeps
    // the check clear of the exact boundary.
    RunSeconds(hexaflip::LocalAdsService::READY_SECONDS + 0.1f);
    EXPECT_TRUE(Ready());
}

TEST_F(LocalAdsTest, ClosingTheBreakEarlyReportsSkippedOnce) {
    StartAds();
    RunSeconds(3.1f);
    ShowVideo();
    RunSeconds(4);
    ASSERT_TRUE(PressControl("CloseVideo"));
    // Closed 4 s in, the break had about 11 s left. Running 20 s more goes well past its planned
    // end, so a countdown that survived the closing would add Finished after Skipped.
    RunSeconds(20);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_EQ(engine.FindObject(hexaflip::RewardedVideoBreak::OBJECT_NAME), nullptr);
}

TEST_F(LocalAdsTest, TheBreakTakesThePressesMeantForTheGameBelow) {
    OpenGame(3);
    StartAds();
    RunSeconds(3.1f);
    ShowVideo();
    RunFrames(1);
    // PressScreen goes by position, unlike PressControl, and returns the object that took the
    // press. That may be any child of the break, so the check looks for the break among its
    // parents.
    engine::GameObject* hit = engine.PressScreen(540, 960);  // the middle of the board
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->GetComponentInParent<hexaflip::RewardedVideoBreak>(), nullptr);
}

// Hears the store's notifications.
class RecordingListener : public hexaflip::StoreListener {
  public:
    // Null until the store reports success, and borrowed from the store. Refill() dereferences it
    // unchecked, so a test must call Initialize and run a frame first.
    hexaflip::StoreController* controller = nullptr;
    std::vector<std::string> heard;

    void OnInitialized(hexaflip::StoreController& c) override {
        controller = &c;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(hexaflip::InitializationFailureReason) override {
        heard.push_back("initialize failed");
    }
    // Answers Complete at once, so no purchase is left pending by the listener and the next one
    // can start.
    hexaflip::PurchaseProcessingResult ProcessPurchase(
        const hexaflip::PurchaseEventArgs& args) override {
        heard.push_back("paid " + args.purchasedProduct.definition.id);
        return hexaflip::PurchaseProcessingResult::Complete;
    }
    // Only the two reasons the tests provoke get words of their own; the rest fall together as
    // "other". A cancelled refill is heard as "failed refilllives_vop cancelled".
    void OnPurchaseFailed(const hexaflip::Product& product,
                          hexaflip::PurchaseFailureReason reason) override {
        heard.push_back("failed " + product.definition.id + " " +
                        (reason == hexaflip::PurchaseFailureReason::UserCancelled ? "cancelled"
                         : reason == hexaflip::PurchaseFailureReason::ExistingPurchasePending
                             ? "pending"
                             : "other"));
    }
};

class LocalStoreTest : public LocalServicesTest {
  protected:
    RecordingListener listener;

    // The listener is handed over by reference and is therefore a member, which outlives the call.
    // The builder is local and already gone when the store's answer arrives a frame later.
    void Initialize() {
        hexaflip::ConfigurationBuilder builder;
        builder.AddProduct("refilllives_vop", hexaflip::ProductType::Consumable, {});
        builder.AddProduct("goldcoins_vop", hexaflip::ProductType::Consumable, {});
        PlatformServices::Purchase().Initialize(listener, builder);
    }
    hexaflip::Product& Refill() { return *listener.controller->FindProduct("refilllives_vop"); }
};

TEST_F(LocalStoreTest, InitialisesWithinAFrameWithThePriceOfItsCatalogue) {
    Initialize();
    // Initialize must not call back from inside itself: the listener hears of the store only in
    // the following frame.
    EXPECT_TRUE(listener.heard.empty());
    RunFrames(1);
    ASSERT_EQ(listener.heard, std::vector<std::string>{"initialized"});
    EXPECT_EQ(Refill().metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(Refill().metadata.localizedTitle, "Hearts refill");
    EXPECT_TRUE(Refill().availableToPurchase);
    // Asked for but not in the local catalogue: listed, not for sale.
    ASSERT_NE(listener.controller->FindProduct("goldcoins_vop"), nullptr);
    EXPECT_FALSE(listener.controller->FindProduct("goldcoins_vop")->availableToPurchase);
    // A mere beginning of a known id finds nothing; the lookup wants the whole id.
    EXPECT_EQ(listener.controller->FindProduct("refilllives"), nullptr);
}

TEST_F(LocalStoreTest, WithoutTheStoreInitialisationFails) {
    Install({.Store = false});
    Initialize();
    // The failure arrives as a notification too, and just once in two frames. The controller stays
    // null here, so Refill() cannot be used in this test.
    RunFrames(2);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"initialize failed"});
}

TEST_F(LocalStoreTest, TheConfirmationPanelLeadsToThePurchaseOrToACancellation) {
    struct Case {
        const char* control;
        std::string heard;
    };
    const Case cases[] = {{"BuyProduct", "paid refilllives_vop"},
                          {"CancelPurchase", "failed refilllives_vop cancelled"}};
    Initialize();
    RunFrames(1);
    // Both cases run against the same store, so the second also shows that a finished purchase
    // leaves it free for another. Clearing the list keeps the first case's entry out of the second
    // comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        listener.heard.clear();
        listener.controller->InitiatePurchase(Refill());
        RunFrames(1);
        // While the panel is open the purchase is undecided: neither outcome may be reported
        // before a button is pressed.
        EXPECT_TRUE(listener.heard.empty());
        EXPECT_EQ(TextOf("Product"), "Hearts refill");
        EXPECT_EQ(TextOf("Price"), "$0.99");
        ASSERT_TRUE(PressControl(c.control));
        EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
        RunFrames(1);
        EXPECT_EQ(engine.FindObject(hexaflip::PurchaseConfirmPanel::OBJECT_NAME), nullptr);
    }
}

TEST_F(LocalStoreTest, ASecondPurchaseWhileOneIsOpenIsRefused) {
    Initialize();
    RunFrames(1);
    listener.heard.clear();
    listener.controller->InitiatePurchase(Refill());
    // No frame runs before the check, so the refusal comes from within this second call. The first
    // purchase stays open and can still be paid for below, which makes two entries in the list,
    // the payment last.
    listener.controller->InitiatePurchase(Refill());
    EXPECT_EQ(listener.heard, std::vector<std::string>{"failed refilllives_vop pending"});
    ASSERT_TRUE(PressControl("BuyProduct"));
    EXPECT_EQ(listener.heard.back(), "paid refilllives_vop");
    EXPECT_EQ(engine.FindObject(hexaflip::PurchaseConfirmPanel::OBJECT_NAME), nullptr);
}

class LocalGameServiceTest : public LocalServicesTest {
  protected:
    std::vector<bool> signIns;

    // Runs 0.1 s past the sign-in delay, so the answer has arrived when this returns. Each call
    // adds one entry to signIns, whether it succeeded or not.
    void SignIn() {
        PlatformServices::GameService().Authenticate(
            [this](bool success) { signIns.push_back(success); });
        RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS + 0.1f);
    }
    // Tests report through this interface, as the game does, and check the outcome in the
    // component's record through GameService().
    hexaflip::GameServiceClient& Client() { return PlatformServices::GameService(); }
    // Null when the record holds nothing for the id, which differs from an entry that is still
    // locked. The pointer leads into the installed service's record, so fetch it again after
    // Install.
    const hexaflip::AchievementState* State(std::string_view id) {
        const auto& all = GameService().Record().Achievements;
        auto it = all.find(id);
        return it == all.end() ? nullptr : &it->second;
    }
};

TEST_F(LocalGameServiceTest, SignInSucceedsAfterAShortDelayAndFailsWithoutTheService) {
    // Calls Authenticate directly because SignIn() would run past the delay. The two waits end 0.2
    // s before it and 0.1 s after it.
    PlatformServices::GameService().Authenticate(
        [this](bool success) { signIns.push_back(success); });
    RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS - 0.2f);
    EXPECT_TRUE(signIns.empty());
    EXPECT_FALSE(Client().IsAuthenticated());
    RunSeconds(0.3f);
    EXPECT_EQ(signIns, std::vector<bool>{true});
    EXPECT_TRUE(Client().IsAuthenticated());

    // A missing service still answers the callback, with false, so a caller waiting for the
    // sign-in is not left hanging.
    Install({.GameService = false});
    signIns.clear();
    SignIn();
    EXPECT_EQ(signIns, std::vector<bool>{false});
    EXPECT_FALSE(Client().IsAuthenticated());
}

TEST_F(LocalGameServiceTest, SignedOutNothingIsKept) {
    Client().ReportProgress(PlayServiceId::achievement_novice, 100, nullptr);
    Client().IncrementAchievement(PlayServiceId::achievement_almost_there, 3, nullptr);
    Client().ReportScore(300, PlayServiceId::leaderboard_high_score, nullptr);
    // Signed out, the step count is unknown rather than zero; after a sign-in the same achievement
    // starts at 0.
    EXPECT_EQ(Client().CurrentSteps(PlayServiceId::achievement_almost_there), std::nullopt);
    EXPECT_TRUE(GameService().Record().Achievements.empty());
    EXPECT_TRUE(GameService().Record().Leaderboards.empty());
    EXPECT_FALSE(std::filesystem::exists(ServiceFile()));
}

TEST_F(LocalGameServiceTest, AnUnlockIsDatedAnnouncedAndKeptOnce) {
    // A fixed clock lets the stored time be compared exactly.
    GameService().Now = [] { return int64_t{1798761600}; };
    SignIn();
    Client().ReportProgress(PlayServiceId::achievement_dominate, 100, nullptr);
    RunFrames(1);
    const auto* state = State(PlayServiceId::achievement_dominate);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->Unlocked);
    EXPECT_EQ(state->UnlockedAt, 1798761600);
    EXPECT_EQ(TextOf("BannerCaption"), hexaflip::AchievementBanner::TITLE);
    EXPECT_EQ(TextOf("BannerName"), "Dominate");

    // The clock moves on before the repeated report. Had the repeat dated the unlock again,
    // UnlockedAt would now read 1800000000.
    GameService().Now = [] { return int64_t{1800000000}; };
    Client().ReportProgress(PlayServiceId::achievement_dominate, 100, nullptr);
    EXPECT_EQ(State(PlayServiceId::achievement_dominate)->UnlockedAt, 1798761600);
    // Long enough for one banner to leave. A second one queued behind it by the repeated report
    // would still be on screen.
    RunSeconds(hexaflip::AchievementBanner::SHOW_SECONDS + 0.1f);
    EXPECT_EQ(engine.FindObject("BannerCaption"), nullptr);  // announced once, then gone
}

TEST_F(LocalGameServiceTest, StepsGrowToTheCampaignsLevelCountAndThenUnlock) {
    SignIn();
    const std::string_view id = PlayServiceId::achievement_almost_there;
    // The level count is the goal for this achievement, so the steps are capped at 10 here.
    GameService().CampaignLevels = 10;
    EXPECT_EQ(Client().CurrentSteps(id), 0);
    struct Step {
        int increment;
        int steps;
        bool unlocked;
    };
    // Traced: 3 gives 3, then 0 and -2 change nothing, 6 gives 9, and 5 would give 14 but stops at
    // the goal of 10 and unlocks. Steps never go down.
    const Step steps[] = {
        {3, 3, false}, {0, 3, false}, {-2, 3, false}, {6, 9, false}, {5, 10, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.increment);
        Client().IncrementAchievement(id, s.increment, nullptr);
        EXPECT_EQ(Client().CurrentSteps(id), s.steps);
        EXPECT_EQ(State(id) && State(id)->Unlocked, s.unlocked);
    }
    // An achievement that does not count steps has no step count even when signed in.
    EXPECT_EQ(Client().CurrentSteps(PlayServiceId::achievement_novice), std::nullopt);
}

TEST_F(LocalGameServiceTest, AchievementsAndScoresOutliveARestartOfTheProgram) {
    SignIn();
    Client().ReportProgress(PlayServiceId::achievement_its_a_draw, 100, nullptr);
    Client().IncrementAchievement(PlayServiceId::achievement_almost_there, 4, nullptr);
    Client().ReportScore(1200, PlayServiceId::leaderboard_high_score, nullptr);
    Client().ReportScore(5200, PlayServiceId::leaderboard_high_score, nullptr);
    Client().ReportScore(99, "HXFPLEADERBOARD999", nullptr);  // not a board of the game

    // The new service shares only the data folder with the old one, so whatever it knows below was
    // read from the file. Being signed in is not carried over.
    Install({});
    RunFrames(1);
    EXPECT_FALSE(Client().IsAuthenticated());
    SignIn();
    ASSERT_NE(State(PlayServiceId::achievement_its_a_draw), nullptr);
    EXPECT_TRUE(State(PlayServiceId::achievement_its_a_draw)->Unlocked);
    EXPECT_EQ(Client().CurrentSteps(PlayServiceId::achievement_almost_there), 4);
    const auto& scores = GameService().Record().Scores(PlayServiceId::leaderboard_high_score);
    ASSERT_EQ(scores.size(), 2u);
    // Scores are held best first although the lower one was reported first.
    EXPECT_EQ(scores[0].Score, 5200);
    EXPECT_EQ(scores[1].Score, 1200);
    // Only the known board has an entry: the score for the unknown id neither stayed in memory nor
    // came back from the file.
    EXPECT_EQ(GameService().Record().Leaderboards.size(), 1u);
}

TEST_F(LocalGameServiceTest, ADamagedFileIsKeptAsideAndAFreshRecordTakesItsPlace) {
    // Each run finds another damaged file; no kept copy replaces an earlier one.
    const char* damaged[] = {"not json at all", "{\"Player\": {\"Name\": 3}}", ""};
    const std::string aside =
        ServiceFile().string() + hexaflip::LocalGameService::UNREADABLE_SUFFIX;
    // The first copy gets the plain suffix, later ones a number starting at 2.
    const std::string keptAs[] = {aside, aside + ".2", aside + ".3"};
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(damaged[run]);
        // In the first run nothing has been written yet, so the folder may not exist.
        std::filesystem::create_directories(ServiceFile().parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before Install. From the second run on it overwrites the good file written by the run
        // before.
        std::ofstream(ServiceFile(), std::ios::binary) << damaged[run];

        Install({});
        SignIn();
        EXPECT_TRUE(GameService().Record().Achievements.empty());
        for (int earlier = 0; earlier <= run; ++earlier)
            EXPECT_EQ(ReadFile(keptAs[earlier]), damaged[earlier]);
        // The damaged file was moved, not copied: its old place is empty until the next report
        // writes a new record.
        EXPECT_FALSE(std::filesystem::exists(ServiceFile()));

        Client().ReportProgress(PlayServiceId::achievement_speedy, 100, nullptr);
        const auto back = hexaflip::GameServiceRecord::FromJson(ReadFile(ServiceFile()));
        EXPECT_EQ(back.Achievements.size(), 1u);
    }
}

TEST_F(LocalGameServiceTest, WhatAKilledWriteLeftBehindIsRemovedAndTheFileStillRead) {
    SignIn();
    Client().ReportScore(700, PlayServiceId::leaderboard_high_score, nullptr);
    // Sits beside the real file and carries its full name plus a temporary ending, as a write that
    // never finished would leave it.
    const std::string leftover = ServiceFile().string() + ".tmp-AbC123";
    std::ofstream(leftover) << "half a record";

    Install({});
    SignIn();
    // The one score shows that the complete file was read and the half-written one was not taken
    // for it.
    EXPECT_EQ(GameService().Record().Scores(PlayServiceId::leaderboard_high_score).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(LocalGameServiceTest, AFileThatCannotBeWrittenLeavesTheRecordInMemory) {
    // A file where the service's folder should be: nothing can be written below it.
    std::filesystem::remove_all(dataFolder / "userData");
    std::ofstream(dataFolder / "userData") << "in the way";
    // Sign-in and both reports have to work without a file; from here on the record exists in
    // memory alone.
    SignIn();
    Client().ReportProgress(PlayServiceId::achievement_almost, 100, nullptr);
    Client().ReportScore(10, PlayServiceId::leaderboard_high_score, nullptr);
    ASSERT_NE(State(PlayServiceId::achievement_almost), nullptr);
    EXPECT_TRUE(State(PlayServiceId::achievement_almost)->Unlocked);
    EXPECT_EQ(GameService().Record().Scores(PlayServiceId::leaderboard_high_score).size(), 1u);
}

TEST_F(LocalGameServiceTest, TheScreensOpenOnlySignedInAndShowTheRecord) {
    GameService().CampaignLevels = 10;
    Client().ShowAchievementsUI();
    RunFrames(1);
    EXPECT_EQ(engine.FindObject(hexaflip::ACHIEVEMENTS_SCREEN), nullptr);

    GameService().Now = [] { return int64_t{1798761600}; };
    SignIn();
    Client().ReportProgress(PlayServiceId::achievement_no_more_no_less, 100, nullptr);
    Client().IncrementAchievement(PlayServiceId::achievement_almost_there, 3, nullptr);
    Client().ShowAchievementsUI();
    Client().ShowAchievementsUI();  // already open: still one
    RunFrames(1);
    // Counted by hand among the services' children, because FindObject returns a single object and
    // could not reveal a second screen.
    int screens = 0;
    for (engine::Transform* child : services->transform->children())
        screens += child->gameObject->name == hexaflip::ACHIEVEMENTS_SCREEN;
    EXPECT_EQ(screens, 1);
    // The achievement at 3 of 10 steps is under way but not unlocked, so it does not count.
    EXPECT_EQ(TextOf("Summary"), "1 of 13 unlocked");
    for (const hexaflip::AchievementInfo& info : hexaflip::AchievementCatalogue())
        EXPECT_NE(engine.FindObject(std::string(info.Id)), nullptr) << info.Name;
    // Each row has its own label named "Status", so the search starts at the row with the given
    // id; TextOf would look at just one label of that name.
    auto statusOf = [&](std::string_view id) {
        auto* row = engine.FindObject(std::string(id));
        for (auto* label : row->GetComponentsInChildren<engine::ui::Label>())
            if (label->gameObject->name == "Status")
                return label->text;
        return std::string();
    };
    EXPECT_EQ(statusOf(PlayServiceId::achievement_almost_there), "3 of 10 levels");
    EXPECT_EQ(statusOf(PlayServiceId::achievement_master), "Locked");
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // text after "Unlocked " open.
    EXPECT_EQ(statusOf(PlayServiceId::achievement_no_more_no_less).rfind("Unlocked ", 0), 0u);
    ASSERT_TRUE(PressControl("CloseScreen"));
    RunFrames(1);
    EXPECT_EQ(engine.FindObject(hexaflip::ACHIEVEMENTS_SCREEN), nullptr);
}

TEST_F(LocalGameServiceTest, TheLeaderboardListsTheBestScoresFirst) {
    SignIn();
    Client().ShowLeaderboardUI(PlayServiceId::leaderboard_high_score);
    RunFrames(1);
    EXPECT_EQ(TextOf("Empty"), "No scores yet.");
    ASSERT_TRUE(PressControl("CloseScreen"));
    RunFrames(1);

    // Thirteen scores, reported worst first, so both the ordering and the limit on rows are put to
    // work.
    for (int score = 100; score <= 1300; score += 100)
        Client().ReportScore(score, PlayServiceId::leaderboard_high_score, nullptr);
    Client().ShowLeaderboardUI(PlayServiceId::leaderboard_high_score);
    RunFrames(1);
    // Gives an empty string for a missing row or label, so a failed lookup shows up as a mismatch
    // and not as a crash.
    auto scoreOf = [&](int rank) {
        auto* row = engine.FindObject("Rank" + std::to_string(rank));
        if (!row)
            return std::string();
        for (auto* label : row->GetComponentsInChildren<engine::ui::Label>())
            if (label->gameObject->name == "Score")
                return label->text;
        return std::string();
    };
    EXPECT_EQ(scoreOf(1), "1300");
    EXPECT_EQ(scoreOf(2), "1200");
    // The score at rank n is 1300 - (n - 1) * 100, so 400 belongs to rank 10: the check also ties
    // the table to ten rows. The three lowest scores get none.
    EXPECT_EQ(scoreOf(hexaflip::LEADERBOARD_ROWS), "400");
    EXPECT_EQ(engine.FindObject("Rank" + std::to_string(hexaflip::LEADERBOARD_ROWS + 1)), nullptr);
}

}  // namespace
}  // namespace gametest
