#pragma once

// A picture as a PNG file: the game's screenshots and the pictures made at build time.

#include <optional>
#include <string>

#include "engine/Pixels.h"

namespace engine {

// The picture as the bytes of a PNG file; none when it is empty.
std::optional<std::string> EncodePng(const Image& image);

// False when the file cannot be written (every write and the close are checked, so a full disk
// is a failure) or the picture is empty.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
