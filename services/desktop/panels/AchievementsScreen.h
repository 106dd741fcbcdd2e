#pragma once

// The local game service's achievements screen: every achievement with its badge, name,
// one-line description and state, over the game, until the player closes it.

namespace engine {
class Transform;
}

namespace hexaflip {

class LocalGameService;

inline constexpr const char* ACHIEVEMENTS_SCREEN = "AchievementsScreen";

// Opens the screen on `canvas`, unless it is open already.
void OpenAchievementsScreen(const LocalGameService& service, engine::Transform& canvas);

}  // namespace hexaflip
