#pragma once

// The one component that talks to the game-service client: sign-in, the leaderboard of the
// total score and the achievements. Until a player is signed in, every report is dropped and
// the service's screens stay closed (asking for one starts a sign-in), so the game plays the
// same without the service. It belongs to the game scene: each load signs in and syncs again.

#include <cstdint>
#include <string_view>

#include "engine/Singleton.h"
#include "platform/GameServiceReports.h"
#include "platform/LifeToken.h"

namespace hexaflip {

class SocialServiceManager : public engine::Singleton<SocialServiceManager>,
                             public GameServiceReports {
  public:
    static constexpr float SYNC_DELAY_SECONDS = 10;

    // Becomes the sink of the rules' reports.
    void Awake() override;
    // Activates the client and signs in, with a sync of the saved progress after success.
    void Start() override;
    void OnDestroy() override;

    void UnlockAchievement(std::string_view id) override;
    // Raises the steps to `stepToIncrement`: only the missing steps are sent, never fewer.
    void IncrementAchievement(std::string_view id, int stepToIncrement) override;
    void AddScoreToLeaderboard(std::string_view leaderboardId, int64_t score) override;

    // Bound to the achievements and leaderboard controls: open the service's screens when
    // signed in, else start a sign-in without sync.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    bool IsSignedIn() const;

  private:
    void Login(bool syncAll);
    void SyncData();

    LifeToken life;
};

}  // namespace hexaflip
