#pragma once

// Draws DrawQuads into a 32-bit frame in memory: premultiplied 0xAARRGGBB, rows top to bottom,
// no padding. The offscreen backend's renderer, and pure C++ so it can be tested alone.
//
// Quads without rotation (nearly all of them) take a fast path: the source column of every
// target column is worked out once per quad, transparent texels are skipped by the texture's
// runs, opaque runs are copied and the rest blended with integer arithmetic. Turned quads map
// each target pixel back into the texture. Sampling is nearest texel: pictures are made at
// about the size they are drawn.

#include <cstdint>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class SoftwareRasterizer {
  public:
    // Per channel multipliers 0..255, already premultiplied by the tint's alpha.
    struct Tint {
        uint32_t r = 255, g = 255, b = 255, a = 255;
        bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    };

    // `pixels` holds width * height pixels and outlives the drawing into it.
    void SetTarget(uint32_t* pixels, int width, int height);
    void Clear(Color color);
    // A null texture draws a plain rectangle in the quad's tint.
    void Draw(const DrawQuad& quad, const SoftwareTexture* texture);

    // 0xAARRGGBB premultiplied, rounded as the rasterizer rounds.
    static uint32_t PremultipliedPixel(Color color);

  private:
    // The texel rectangle a quad's uv selects, [left, right) x [top, bottom).
    struct SourceRect {
        int left, top, right, bottom;
    };

    void DrawAxisAligned(const DrawQuad& quad, const SoftwareTexture& texture,
                         const SourceRect& source, const Tint& tint);
    void DrawRotated(const DrawQuad& quad, const SoftwareTexture* texture, const SourceRect& source,
                     const Tint& tint);
    void FillRect(const DrawQuad& quad, uint32_t color);
    // Fills `table` with the source index of each target index in [first, last): `count`
    // target pixels from `start` cover source [begin, end), reversed when `flip`.
    static void MapAxis(std::vector<int>& table, int first, int last, float start, float count,
                        int begin, int end, bool flip);

    uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<int> columns_, rows_;  // scratch, kept to spare allocations
    std::vector<uint32_t> gathered_;
};

}  // namespace engine
