#pragma once

#include <cstdint>
#include <string_view>

namespace hexaflip {

// What the pure rules report to the game service: the leaderboard score and achievements. The
// game-service component installs itself as the current sink; until then, and whenever nobody
// is signed in, reports are dropped.
class GameServiceReports {
  public:
    virtual ~GameServiceReports() = default;

    virtual void UnlockAchievement(std::string_view id) = 0;
    // Raises the steps of an incremental achievement to `stepToIncrement`, the target count.
    virtual void IncrementAchievement(std::string_view id, int stepToIncrement) = 0;
    virtual void AddScoreToLeaderboard(std::string_view leaderboardId, int64_t score) = 0;

    // The sink the rules report to; never null.
    static GameServiceReports& Current();
    // Installs `sink`, or the dropping default for nullptr. The caller keeps `sink` alive while
    // it is installed.
    static void SetCurrent(GameServiceReports* sink);
};

// Installs a sink for one scope, then puts back the one before it.
class ScopedGameServiceReports {
  public:
    explicit ScopedGameServiceReports(GameServiceReports& sink);
    ~ScopedGameServiceReports();
    ScopedGameServiceReports(const ScopedGameServiceReports&) = delete;
    ScopedGameServiceReports& operator=(const ScopedGameServiceReports&) = delete;

  private:
    GameServiceReports* previous_;
};

}  // namespace hexaflip
