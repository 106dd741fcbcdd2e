#pragma once

// The local game service's screen of one leaderboard: the player's scores, best first, with
// rank and date, over the game, until the player closes it.

#include <string_view>

namespace engine {
class Transform;
}

namespace hexaflip {

class LocalGameService;

inline constexpr const char* LEADERBOARD_SCREEN = "LeaderboardScreen";
inline constexpr int LEADERBOARD_ROWS = 10;

// Opens the screen on `canvas`, unless it is open already.
void OpenLeaderboardScreen(const LocalGameService& service, engine::Transform& canvas,
                           std::string_view leaderboardId);

}  // namespace hexaflip
