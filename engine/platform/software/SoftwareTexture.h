#pragma once

// A picture ready for the software rasterizer: premultiplied 0xAARRGGBB texels, and for every
// row the runs of texels that are not fully transparent, each marked opaque or blended. Drawing
// then skips the empty parts of a sprite at no cost and copies its solid middle.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Pixels.h"
#include "engine/platform/software/PixelRect.h"

namespace engine {

// Eight bytes: a picture of text holds a few runs a row for every row.
struct TexelRun {
    int begin = 0;            // columns [begin, end)
    int end : 31 = 0;         // pictures are far narrower than 2^30 texels
    bool opaque : 1 = false;  // every texel has alpha 255: copied rather than blended
};

class SoftwareTexture {
  public:
    // An image of the wrong size gives an empty texture (Width() == 0).
    explicit SoftwareTexture(const Image& image);
    // Texels already premultiplied, width * height of them.
    SoftwareTexture(int width, int height, std::vector<uint32_t> texels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Opaque() const { return opaque_; }
    const uint32_t* Row(int y) const { return &texels_[static_cast<size_t>(y) * width_]; }
    // The row's runs, left to right; transparent stretches are the gaps between them.
    const TexelRun* RunsBegin(int y) const { return runs_.data() + rowStart_[y]; }
    const TexelRun* RunsEnd(int y) const { return runs_.data() + rowStart_[y + 1]; }
    // Two rectangles of texels that are all opaque, found around the middle: one as wide as
    // the middle row allows, one as tall (a rounded card's band and column). Empty when the
    // middle is not opaque.
    const PixelRect& WideCore() const { return wideCore_; }
    const PixelRect& TallCore() const { return tallCore_; }

  private:
    void BuildRuns();
    void FindCores();
    // The stretch of opaque texels of row y around column x; empty when x is not opaque.
    std::pair<int, int> OpaqueStretch(int y, int x) const;

    int width_ = 0, height_ = 0;
    bool opaque_ = false;
    std::vector<uint32_t> texels_;
    std::vector<TexelRun> runs_;
    std::vector<uint32_t> rowStart_;  // runs of row y are [rowStart_[y], rowStart_[y + 1])
    PixelRect wideCore_, tallCore_;
};

}  // namespace engine
