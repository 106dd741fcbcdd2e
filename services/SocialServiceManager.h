#pragma once

// The one component that talks to the platform's game service: sign-in, the leaderboard of the
// total score and the achievements. Until a player is signed in, every report is dropped and
// the service's screens stay closed, so the game plays the same without the service. This
// platform has no game-service client yet, so every sign-in ends unsigned.

#include <cstdint>
#include <string_view>

#include "engine/Singleton.h"
#include "services/GameServiceReports.h"

namespace hexaflip {

class SocialServiceManager : public engine::Singleton<SocialServiceManager>,
                             public GameServiceReports {
  public:
    // Becomes the sink of the rules' reports.
    void Awake() override;
    // Signs in, with a sync of the saved progress after success.
    void Start() override;
    void OnDestroy() override;

    void UnlockAchievement(std::string_view id) override;
    void IncrementAchievement(std::string_view id, int stepToIncrement) override;
    void AddScoreToLeaderboard(std::string_view leaderboardId, int64_t score) override;

    // Bound to the achievements and leaderboard controls: open the service's screens when
    // signed in, else start a sign-in without sync.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    bool IsSignedIn() const { return signedIn; }

  private:
    void Login(bool syncAll);
    void OnSignInFinished(bool success, bool syncAll);

    bool signedIn = false;
};

}  // namespace hexaflip
