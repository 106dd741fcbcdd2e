#pragma once

// A picture written as a PNG file, for pictures made at build time.

#include <string>

#include "engine/Pixels.h"

namespace engine {

// False when the file cannot be written or the picture is empty.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
