#pragma once

// The names of the game's two scenes, as they are registered and loaded.

namespace hexaflip {

// The title on a honeycomb while the saved progress and the levels load.
inline constexpr const char* STARTUP_SCENE = "Startup";
// The game: the start screen, the level select and play. The main menu is this scene again.
inline constexpr const char* GAME_SCENE = "Game";

}  // namespace hexaflip
