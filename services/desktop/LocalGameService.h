#pragma once

// The desktop's game service: one local player, signed in after a short delay, whose
// achievements and leaderboard live in their own file in the data folder. It draws its own
// screens (achievements, leaderboard) and the banner of an unlock over the game.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/GameServiceClient.h"
#include "platform/desktop/AchievementCatalogue.h"
#include "platform/desktop/GameServiceRecord.h"

namespace engine {
class Transform;
}

namespace hexaflip {

class LocalGameService : public engine::Component, public GameServiceClient {
  public:
    static constexpr const char* FILE_NAME = "gameService.json";
    // Where an unreadable service file is kept before a fresh record replaces it:
    // gameService.json.unreadable, then .unreadable.2, ...; a kept copy is never replaced.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    // Far above any file the service writes; a larger one is unreadable, not read whole.
    static constexpr size_t MAX_FILE_BYTES = GameServiceRecord::MAX_JSON_BYTES;
    static constexpr float SIGN_IN_SECONDS = 1.5f;

    // False: every sign-in fails, as without a network.
    bool Available = true;
    // The service file; empty keeps the record in memory only.
    std::string FilePath;
    // The steps of the level-count achievement; 0 takes the campaign's number of levels.
    int CampaignLevels = 0;
    // Where the service's screens and banners go.
    engine::Transform* Canvas = nullptr;
    // Seconds since 1970-01-01 UTC; replaceable for tests.
    std::function<int64_t()> Now;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Activate() override;
    void Authenticate(Callback callback) override;
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(std::string_view achievementId, double progress,
                        Callback callback) override;
    std::optional<int> CurrentSteps(std::string_view achievementId) const override;
    void IncrementAchievement(std::string_view achievementId, int steps,
                              Callback callback) override;
    void ReportScore(int64_t score, std::string_view leaderboardId, Callback callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(std::string_view leaderboardId) override;

    // The record as stored; read from the file on first use.
    const GameServiceRecord& Record() const;
    int StepsToUnlock(const AchievementInfo& info) const;

  private:
    void Load() const;
    void Store();
    void Unlock(const AchievementInfo& info, AchievementState& state);
    AchievementState& State(const AchievementInfo& info);

    bool signedIn = false;
    std::vector<Callback> waitingSignIns;
    float signInRemaining = 0;
    mutable std::optional<GameServiceRecord> record;
};

}  // namespace hexaflip
