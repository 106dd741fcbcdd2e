#pragma once

// The start-up scene "Startup": the game's title on a honeycomb, shown while the saved progress
// and the levels load.

#include "kit/Palette.h"
#include "session/SceneNames.h"

namespace engine {
class Engine;
}

namespace hexaflip {

// The title's colour on the start-up screen (a screenshot test looks for it, and for the
// honeycomb backdrop of art/BoardColors.h): the screens' own, so the game opens in the world
// its panels show.
inline constexpr engine::Color TITLE_COLOR = kit::TITLE_GOLD;

// Builds the scene's objects in the current engine.
void BuildStartupScene();

void RegisterStartupScene(engine::Engine& engine);

}  // namespace hexaflip
