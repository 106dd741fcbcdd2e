#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/software/SoftwareRasterizer.h"

namespace engine::testing_support {

// Straight colour of a target pixel (the frame is opaque in these tests, so premultiplied and
// straight agree) and alpha.
struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

inline bool Near(const Pixel& p, const Pixel& q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
}

// An image whose texel (x, y) is red x * 16, green y * 16, blue 99, opaque: a texel's colour
// names its place.
inline Image PlacedImage(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(), {uint8_t(x * 16), uint8_t(y * 16), 99, 255});
        }
    }
    return image;
}

inline Pixel PlacedTexel(int x, int y) {
    return {x * 16, y * 16, 99, 255};
}

// A quad of `texture` (0: a plain rectangle) by its top left corner and size.
inline DrawQuad QuadAt(TextureId texture, float left, float top, float width, float height) {
    DrawQuad quad;
    quad.texture = texture;
    quad.centerX = left + width / 2;
    quad.centerY = top + height / 2;
    quad.width = width;
    quad.height = height;
    return quad;
}

// A small frame with a rasterizer drawing into it.
class RasterizerTest : public ::testing::Test {
  protected:
    static constexpr int WIDTH = 24;
    static constexpr int HEIGHT = 16;
    static constexpr Pixel BACKGROUND{10, 20, 30, 255};

    RasterizerTest() { Reset(); }

    void Reset() {
        frame_.assign(WIDTH * HEIGHT, 0);
        rasterizer_.SetTarget(frame_.data(), WIDTH, HEIGHT);
        rasterizer_.Clear({10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1});
    }

    Pixel At(int x, int y) const {
        const uint32_t p = frame_[y * WIDTH + x];
        return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff), int(p >> 24)};
    }

    // How many pixels differ from the background.
    int Covered() const {
        int covered = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                covered += !(At(x, y) == BACKGROUND);
            }
        }
        return covered;
    }

    static DrawQuad Quad(float left, float top, float width, float height) {
        return QuadAt(0, left, top, width, height);
    }

    std::vector<uint32_t> frame_;
    SoftwareRasterizer rasterizer_;
};

}  // namespace engine::testing_support
