#pragma once

// A colour and a picture in memory: what the game's painters make and a backend turns into a
// texture. Kept apart from the backend's boundary so that code that only paints sees no more.

#include <cstdint>
#include <vector>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
