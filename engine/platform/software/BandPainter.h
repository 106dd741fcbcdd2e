#pragma once

// Draws a frame's held quads into one part of it (a band of rows), each leaving out what later
// opaque quads paint over. A painter has its own rasterizer and scratch, so that painters on
// several threads can draw bands of the same frame at once: each band's pixels are its own,
// and every band comes out as it would drawn alone.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/software/HiddenSpans.h"
#include "engine/platform/software/PixelRect.h"
#include "engine/platform/software/SoftwareRasterizer.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

// A picture composed apart (a faded group's, or what lies below it) that one held quad puts on
// the frame as it is, at an opacity.
struct LayerPicture {
    const uint32_t* pixels = nullptr;
    int width = 0;   // pixels a row
    PixelRect rect;  // its place on the frame
    uint32_t alpha = 255;
    bool opaque = false;  // every pixel of it
    bool covers = false;  // paints every pixel of the frame opaque
};

// A quad of the frame being drawn, with its texture found.
struct HeldQuad {
    DrawQuad quad;
    const SoftwareTexture* texture;
    PixelRect reach;                      // the pixels it may change; empty when none
    const LayerPicture* layer = nullptr;  // the picture it stands for, if any
};

// The pixels a held quad is sure to paint opaque.
struct OpaqueCoverOf {
    PixelRect rect;
    size_t quad;
};

class BandPainter {
  public:
    // Covers too small to spare much are not worth their bands.
    static constexpr long long SMALLEST_COVER = 1024;

    // The frame's pixels, and the kept pictures its scaled quads are drawn from.
    void SetTarget(uint32_t* pixels, int width, int height, const ScaledPictureCache* kept);
    // Draws `quads` into `part`, cleared to `clear` where no quad covers it; `covers` are the
    // quads' opaque covers over the frame, in the quads' order.
    void Draw(const PixelRect& part, Color clear, std::span<const HeldQuad> quads,
              std::span<const OpaqueCoverOf> covers);
    SoftwareRasterizer& Rasterizer() { return rasterizer_; }
    // The picture's pixels within `part`, over what is there.
    void DrawLayer(const LayerPicture& layer, const PixelRect& part);
    // `layer` over `below`, a picture that covers the frame, within `part`: the two drawn one
    // after the other, in one pass where they meet.
    void DrawLayerOver(const LayerPicture& below, const LayerPicture& layer, const PixelRect& part);

  private:
    // The frame's covers within `part`.
    void CoversOf(const PixelRect& part, std::span<const OpaqueCoverOf> covers);
    // The part's clear, leaving out what the covers paint.
    void ClearUncovered(Color clear, std::span<const HeldQuad> quads);
    // Sets the rasterizer to leave out what the covers from `later` on hide of the quad, when
    // that is worth it; false when they hide all of it, or it draws nothing.
    bool HideUnderLaterCovers(const HeldQuad& held, size_t later);

    SoftwareRasterizer rasterizer_;
    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    // Scratch, kept to spare allocations.
    std::vector<OpaqueCoverOf> covers_;
    std::vector<PixelRect> hiding_;
    HiddenSpans spans_;
};

}  // namespace engine
