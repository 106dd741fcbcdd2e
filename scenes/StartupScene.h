#pragma once

// The start-up scene "Startup": the game's title on a honeycomb, shown while the saved progress
// and the levels load.

#include "kit/Palette.h"

namespace engine {
class Engine;
}

namespace hexaflip {

inline constexpr const char* STARTUP_SCENE = "Startup";

// The colours of the start-up screen (a screenshot test looks for them): the screens' backdrop
// and title, so the game opens in the world its panels show.
inline constexpr engine::Color TITLE_COLOR = kit::TITLE_GOLD;
inline constexpr engine::Color HONEYCOMB_TOP = kit::BACKDROP_TOP;
inline constexpr engine::Color HONEYCOMB_BOTTOM = kit::BACKDROP_BOTTOM;
inline constexpr engine::Color HONEYCOMB_SEAM = kit::BACKDROP_SEAM;

// Builds the scene's objects in the current engine.
void BuildStartupScene();

void RegisterStartupScene(engine::Engine& engine);

}  // namespace hexaflip
