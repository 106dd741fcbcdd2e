#pragma once

// The start-up scene "Startup": the game's title on a honeycomb, shown while the saved progress
// and the levels load.

#include "engine/platform/Backend.h"

namespace engine {
class Engine;
}

namespace hexaflip {

inline constexpr const char* STARTUP_SCENE = "Startup";

// The colours of the start-up screen (a screenshot test looks for them).
inline constexpr engine::Color TITLE_COLOR{1.0f, 0.8f, 0.3f, 1};
inline constexpr engine::Color HONEYCOMB_TOP{0.18f, 0.13f, 0.34f, 1};
inline constexpr engine::Color HONEYCOMB_BOTTOM{0.07f, 0.05f, 0.16f, 1};
inline constexpr engine::Color HONEYCOMB_SEAM{0.42f, 0.36f, 0.7f, 0.55f};

// Builds the scene's objects in the current engine.
void BuildStartupScene();

void RegisterStartupScene(engine::Engine& engine);

}  // namespace hexaflip
