// The game-service manager while nobody is signed in: it takes the rules' reports and drops them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "progress/GameState.h"
#include "services/GameServiceReports.h"
#include "services/PlayServiceId.h"
#include "services/SocialServiceManager.h"

namespace gametest {
namespace {

using hexaflip::GameServiceReports;
using hexaflip::SocialServiceManager;

class RecordingReports : public GameServiceReports {
  public:
    std::vector<std::string> reports;
    void UnlockAchievement(std::string_view id) override {
        reports.push_back("unlock " + std::string(id));
    }
    void IncrementAchievement(std::string_view id, int steps) override {
        reports.push_back("increment " + std::string(id) + " " + std::to_string(steps));
    }
    void AddScoreToLeaderboard(std::string_view id, int64_t score) override {
        reports.push_back("score " + std::string(id) + " " + std::to_string(score));
    }
};

class SocialServiceManagerTest : public ::testing::Test {
  protected:
    engine::HeadlessBackend backend;
    engine::Engine engine{backend};
    RecordingReports earlierSink;
    hexaflip::ScopedGameServiceReports scope{earlierSink};

    static SocialServiceManager* MakeManager(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<SocialServiceManager>();
    }

    // Reports of every kind, through the rules, as the end of a game makes them.
    static void ReportProgress() {
        hexaflip::GameState state;
        state.SaveScore(3, 1200);
        state.UnlockLevel(4);
        GameServiceReports::Current().UnlockAchievement(
            hexaflip::PlayServiceId::achievement_its_a_draw);
    }
};

TEST_F(SocialServiceManagerTest, TakesTheReportsAndDropsThemWhileSignedOut) {
    // The recording sink shows that the rules do report here.
    ReportProgress();
    ASSERT_EQ(earlierSink.reports.size(), 4u);
    earlierSink.reports.clear();

    SocialServiceManager* manager = MakeManager("Social");
    engine.Frame(1.0f / 60);  // Start: the sign-in, which this platform cannot complete
    EXPECT_EQ(SocialServiceManager::instance, manager);
    EXPECT_EQ(&GameServiceReports::Current(), manager);
    EXPECT_FALSE(manager->IsSignedIn());

    ReportProgress();
    EXPECT_TRUE(earlierSink.reports.empty());
}

TEST_F(SocialServiceManagerTest, ServiceScreensStayClosedWhileSignedOut) {
    SocialServiceManager* manager = MakeManager("Social");
    engine.Frame(1.0f / 60);
    manager->ShowAchievementsUI();
    manager->ShowLeaderboardUI();
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(manager->IsSignedIn());
    EXPECT_TRUE(backend.openedUrls.empty());
    EXPECT_TRUE(backend.savedFrames.empty());
}

TEST_F(SocialServiceManagerTest, ARemovedManagerIsNoLongerTheSink) {
    SocialServiceManager* manager = MakeManager("Social");
    engine::Destroy(manager->gameObject);
    engine.Frame(1.0f / 60);  // releases the manager's memory
    EXPECT_EQ(SocialServiceManager::instance, nullptr);
    EXPECT_NE(&GameServiceReports::Current(), static_cast<GameServiceReports*>(manager));
    // Reports after it is gone must not reach it.
    ReportProgress();
}

TEST_F(SocialServiceManagerTest, ASecondManagerRemovesItsOwnObjectAndLeavesTheSink) {
    SocialServiceManager* first = MakeManager("Social");
    SocialServiceManager* second = MakeManager("Second Social");
    EXPECT_TRUE(second->gameObject->IsDestroyed());
    EXPECT_EQ(SocialServiceManager::instance, first);
    EXPECT_EQ(&GameServiceReports::Current(), first);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(&GameServiceReports::Current(), first);
}

}  // namespace
}  // namespace gametest
