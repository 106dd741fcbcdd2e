#pragma once

// The game-service client, as the game sees it: sign-in, achievements, one leaderboard and the
// service's own screens. Implementations call every callback on the game thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace hexaflip {

class GameServiceClient {
  public:
    using Callback = std::function<void(bool success)>;

    virtual ~GameServiceClient() = default;

    // Configures the client with its defaults and makes it the active social service.
    virtual void Activate() = 0;
    // Signs the local player in; `callback` is called once.
    virtual void Authenticate(Callback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Progress 100 unlocks the achievement.
    virtual void ReportProgress(std::string_view achievementId, double progress,
                                Callback callback) = 0;
    // The steps the service holds for an incremental achievement; empty when it holds none
    // (yet).
    virtual std::optional<int> CurrentSteps(std::string_view achievementId) const = 0;
    // Adds `steps` (at least 1) to an incremental achievement.
    virtual void IncrementAchievement(std::string_view achievementId, int steps,
                                      Callback callback) = 0;
    virtual void ReportScore(int64_t score, std::string_view leaderboardId, Callback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;
};

}  // namespace hexaflip
