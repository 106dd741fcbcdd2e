#include "services/SocialServiceManager.h"

#include <array>

#include "platform/PlatformServices.h"
#include "platform/PlayServiceId.h"
#include "progress/GameState.h"
#include "session/GameManager.h"

namespace hexaflip {
namespace {

struct ScoreTier {
    int64_t total;
    std::string_view achievement;
};

// Lowest first: the sync stops at the first tier the total does not reach.
constexpr std::array<ScoreTier, 7> SCORE_TIERS = {{
    {250, PlayServiceId::achievement_novice},
    {500, PlayServiceId::achievement_apprentice},
    {1000, PlayServiceId::achievement_journeyman},
    {5000, PlayServiceId::achievement_adept},
    {10000, PlayServiceId::achievement_professional},
    {15000, PlayServiceId::achievement_expert},
    {25000, PlayServiceId::achievement_master},
}};

GameServiceClient& Client() {
    return PlatformServices::GameService();
}

}  // namespace

void SocialServiceManager::Awake() {
    if (!ClaimInstance())
        return;
    GameServiceReports::SetCurrent(this);
}

void SocialServiceManager::Start() {
    Client().Activate();
    Login(true);
}

void SocialServiceManager::OnDestroy() {
    // The rules must never report to a manager that is gone.
    if (&GameServiceReports::Current() == this)
        GameServiceReports::SetCurrent(nullptr);
}

bool SocialServiceManager::IsSignedIn() const {
    return Client().IsAuthenticated();
}

// The service's answers to reports are not used: a failed report waits for the next sync.
void SocialServiceManager::UnlockAchievement(std::string_view id) {
    if (!IsSignedIn())
        return;
    Client().ReportProgress(id, 100.0, nullptr);
}

void SocialServiceManager::IncrementAchievement(std::string_view id, int stepToIncrement) {
    if (!IsSignedIn())
        return;
    // A service that has not loaded the player's steps yet counts as holding none.
    const int current = Client().CurrentSteps(id).value_or(0);
    const int64_t delta = int64_t{stepToIncrement} - current;
    if (delta < 1)
        return;
    Client().IncrementAchievement(id, static_cast<int>(delta), nullptr);
}

void SocialServiceManager::AddScoreToLeaderboard(std::string_view leaderboardId, int64_t score) {
    if (!IsSignedIn())
        return;
    Client().ReportScore(score, leaderboardId, nullptr);
}

void SocialServiceManager::ShowAchievementsUI() {
    if (IsSignedIn())
        Client().ShowAchievementsUI();
    else
        Login(false);
}

void SocialServiceManager::ShowLeaderboardUI() {
    if (IsSignedIn())
        Client().ShowLeaderboardUI(PlayServiceId::leaderboard_high_score);
    else
        Login(false);
}

void SocialServiceManager::Login(bool syncAll) {
    Client().Authenticate([this, alive = life.Watch(), syncAll](bool success) {
        // The scene may have been left while the sign-in ran.
        if (!LifeToken::Alive(alive) || IsDestroyed() || !success || !syncAll)
            return;
        Invoke([this] { SyncData(); }, SYNC_DELAY_SECONDS);
    });
}

void SocialServiceManager::SyncData() {
    const GameState* state = GameManager::SavedRecord();
    if (!state)
        return;
    const int64_t total = state->GetHighScore();
    IncrementAchievement(PlayServiceId::achievement_almost_there, state->UnlockedLevels);
    for (const ScoreTier& tier : SCORE_TIERS) {
        if (total < tier.total)
            break;
        UnlockAchievement(tier.achievement);
    }
}

}  // namespace hexaflip
