#pragma once

// Draws DrawQuads into a 32-bit frame in memory: premultiplied 0xAARRGGBB, rows top to bottom,
// no padding. The offscreen backend's renderer, and pure C++ so it can be tested alone.
//
// Quads without rotation (nearly all of them) take fast paths. Drawn at their own size they go
// texel for pixel: transparent texels are skipped by the texture's runs, opaque runs copied,
// the rest blended with integer arithmetic. Scaled, they are filtered bilinearly from tables
// worked out once per quad. Turned quads map each pixel back into the texture (nearest texel).

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/software/HiddenSpans.h"
#include "engine/platform/software/PixelRows.h"
#include "engine/platform/software/ScaledPictureCache.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class SoftwareRasterizer {
  public:
    // `pixels` holds width * height pixels and outlives the drawing into it. The clip becomes
    // the whole target.
    void SetTarget(uint32_t* pixels, int width, int height);
    // Until set again, drawing and clearing change only the pixels of `clip` (within the
    // target), each exactly as drawing the whole target would: a part of a frame redrawn
    // alone matches the frame drawn whole.
    void SetClip(const PixelRect& clip);
    const PixelRect& Clip() const { return clip_; }
    // The pixels any quad may change, turned or not; nothing when it reaches none.
    std::optional<PixelRect> Reach(const DrawQuad& quad, const SoftwareTexture* texture) const;
    void Clear(Color color);
    // A null texture draws a plain rectangle in the quad's tint.
    void Draw(const DrawQuad& quad, const SoftwareTexture* texture);
    // Whether drawing the quad writes an opaque colour to every pixel of the clip, judged by
    // the pixels it fills rather than its edges, which a scaled picture misses by a rounding.
    bool CoversTarget(const DrawQuad& quad, const SoftwareTexture* texture) const;
    // The pixels a quad without rotation may change; nothing when it reaches none.
    std::optional<PixelRect> Bounds(const DrawQuad& quad, const SoftwareTexture* texture) const;
    // Pixels the quad is sure to paint opaque, whatever lies below: whatever an earlier quad
    // draws there is lost. Found conservatively (a pixel short at scaled edges); often empty.
    PixelRect OpaqueCover(const DrawQuad& quad, const SoftwareTexture* texture) const;
    // Until reset with null, drawing and clearing leave the hidden pixels as they are. Turned
    // quads ignore it (drawing a hidden pixel is wasted, never wrong).
    void SetHidden(const HiddenSpans* hidden) { hidden_ = hidden; }
    // Scaled pictures are kept between frames while they are drawn the same way.
    // Column filters last a frame: a texture may go after it.
    void EndFrame();
    // Before a texture goes: its kept scaled pictures go with it.
    void Forget(const SoftwareTexture* texture);
    // The pixels of the scaled pictures kept now.
    size_t KeptPixels() const { return scaled_.keptPixels(); }
    // Until reset with null, scaled quads are drawn from the pictures kept in `kept`, and no
    // picture is made or noted here: several rasterizers then draw parts of one frame at once
    // while their owner keeps the pictures (KeptKey, MakeKept).
    void DrawFromKept(const ScaledPictureCache* kept) { shared_ = kept; }
    // The key of the kept picture a quad is drawn from once one is kept; nothing for a quad
    // drawn otherwise (texel for pixel, turned, a plain colour, as large as half the target).
    std::optional<ScaledPictureCache::Key> KeptKey(const DrawQuad& quad,
                                                   const SoftwareTexture* texture) const;
    // That kept picture, filtered whole; empty for a quad without a key.
    SoftwareTexture MakeKept(const DrawQuad& quad, const SoftwareTexture& texture);

    // 0xAARRGGBB premultiplied, rounded as the rasterizer rounds.
    static uint32_t PremultipliedPixel(Color color);

  private:
    // The texel rectangle a quad's uv selects, [left, right) x [top, bottom).
    struct SourceRect {
        int left, top, right, bottom;
    };
    // Where the quad lands: its edges in target pixels and the pixels it covers within the
    // clip; the stepping through the texture starts from its first pixels, drawn or not, so
    // that any part of it, and its kept picture, get the same texels.
    struct Placement {
        float left, top, width, height;
        int x0, y0, x1, y1;
        int originX, originY;
        bool flipX, flipY;
        bool ownSize;  // drawn texel for pixel
    };
    // The texel pair a target column or row filters between.
    struct FilterTap {
        int first, second;
        uint32_t weight;  // of the second, 0..255
    };

    // What later quads hide on row y of the target; nothing when no hidden spans are set.
    HiddenSpans::Row HiddenRow(int y) const {
        return hidden_ != nullptr ? hidden_->RowAt(y) : HiddenSpans::Row();
    }
    static SourceRect SourceOf(const DrawQuad& quad, const SoftwareTexture& texture);
    // Nothing when the quad covers no pixel of the target.
    std::optional<Placement> Place(const DrawQuad& quad, const SourceRect& source) const;
    void DrawTexelForPixel(const Placement& at, const SoftwareTexture& texture,
                           const SourceRect& source, const PixelTint& tint);
    // A scaled quad: through a kept picture at the target's size when there is one.
    void DrawScaled(const Placement& at, const SoftwareTexture& texture, const SourceRect& source,
                    const PixelTint& tint);
    // Where a scaled quad's kept picture lands on the target, whole, and its key.
    struct KeptPlace {
        ScaledPictureCache::Key key;
        int left, top, right, bottom;
    };
    // Nothing for a quad too large to keep.
    std::optional<KeptPlace> KeptPlaceOf(const Placement& at, const SourceRect& source,
                                         const SoftwareTexture& texture,
                                         const PixelTint& tint) const;
    struct ScaledQuad {
        Placement at;
        SourceRect source;
        PixelTint tint;
        KeptPlace kept;
    };
    // A quad drawn scaled through a kept picture; nothing for any other.
    std::optional<ScaledQuad> ScaledQuadOf(const DrawQuad& quad,
                                           const SoftwareTexture* texture) const;
    SoftwareTexture MakeKept(const Placement& at, const SoftwareTexture& texture,
                             const SourceRect& source, const PixelTint& tint,
                             const KeptPlace& kept);
    void DrawFiltered(const Placement& at, const SoftwareTexture& texture, const SourceRect& source,
                      const PixelTint& tint);
    void DrawRotated(const DrawQuad& quad, const SoftwareTexture* texture, const SourceRect& source,
                     const PixelTint& tint);
    struct ColumnFilter;
    // The column filter of a quad placed `at`, made anew unless one of the last few drawn
    // has the same columns: a quad drawn band by band keeps its taps and its filtered rows.
    ColumnFilter& ColumnFilterFor(const Placement& at, const SoftwareTexture& texture,
                                  const SourceRect& source);
    // Filters source row `row` along the filter's columns into its `slot`.
    static void FilterSourceRow(ColumnFilter& filter, int slot, const SoftwareTexture& texture,
                                int row);
    void FillRect(const DrawQuad& quad, uint32_t color);
    // Target pixels [first, last), spanning `count` pixels from `start`, over source texels
    // [begin, end), reversed when `flip`: the texel under each pixel's centre...
    // stepped from pixel `origin` on...
    static void NearestTaps(std::vector<int>& taps, int origin, int first, int last, float start,
                            float count, int begin, int end, bool flip);
    // ... or the two around it.
    static void FilterTaps(std::vector<FilterTap>& taps, int origin, int first, int last,
                           float start, float count, int begin, int end, bool flip);

    // Of target pixels [first, last) along an axis, the ones sure to show only texels of
    // [coreBegin, coreEnd) of the source's texels [begin, end).
    static std::pair<int, int> CoveredPixels(int first, int last, float start, float count,
                                             int begin, int end, int coreBegin, int coreEnd,
                                             bool flip);

    uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0;
    PixelRect clip_;
    const HiddenSpans* hidden_ = nullptr;
    // Scratch, kept to spare allocations.
    std::vector<int> columns_, rows_;
    std::vector<FilterTap> rowTaps_;
    std::vector<uint32_t> gathered_;
    // Two source rows filtered along the columns, transparent outside [from, to): consecutive
    // target rows mostly share them.
    struct FilteredRow {
        int row = -1;
        int from = 0, to = 0;
        std::vector<uint32_t> pixels;
    };
    // A quad's columns: the texel pair each filters between, and the source rows filtered last.
    struct ColumnFilter {
        const SoftwareTexture* texture = nullptr;
        float left = 0, width = 0;
        int originX = 0, x0 = 0, x1 = 0, sourceLeft = 0, sourceRight = 0;
        bool flipX = false;
        uint64_t lastUsed = 0;
        std::vector<FilterTap> taps;
        std::vector<int> firsts, seconds;
        std::vector<uint32_t> weights;
        FilteredRow filtered[2];
    };
    static constexpr size_t COLUMN_FILTERS = 4;
    ColumnFilter columnFilters_[COLUMN_FILTERS];
    uint64_t filterUses_ = 0;
    ScaledPictureCache scaled_;
    const ScaledPictureCache* shared_ = nullptr;
};

}  // namespace engine
