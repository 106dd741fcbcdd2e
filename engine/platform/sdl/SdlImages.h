#pragma once

// Pictures of the program's own (engine::Image) handed to SDL: as a window's icon, or written
// as a PNG file.

#include <string>

#include "engine/platform/Backend.h"

struct SDL_Window;

namespace engine {

void SetWindowIcon(SDL_Window* window, const Image& icon);
// False when the file cannot be written.
bool SaveImagePng(const Image& image, const std::string& path);

}  // namespace engine
