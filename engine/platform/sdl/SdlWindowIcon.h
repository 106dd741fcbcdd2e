#pragma once

// A picture of the program's own (engine::Image) as a window's icon.

#include "engine/Pixels.h"

struct SDL_Window;

namespace engine {

void SetWindowIcon(SDL_Window* window, const Image& icon);

}  // namespace engine
