/*
 * Paints one part of a frame from the bottom quad to the top while sparing pixels that a later
 * opaque quad will replace. The frame's covers are first cut down to the part, then the background
 * is cleared around them, then each quad that reaches the part is drawn with the covers above it
 * masked out. Quads that stand for a composed picture bypass the rasterizer and are copied or
 * faded row by row. The target has to be set before anything is drawn, and the mask is scratch
 * that is set and removed around each use.
 */
#include "engine/platform/software/BandPainter.h"

#include <cmath>
#include <optional>

namespace engine {

void BandPainter::SetTarget(uint32_t* pixels, int width, int height,
                            const ScaledPictureCache* kept) {
    rasterizer_.SetTarget(pixels, width, height);
    rasterizer_.DrawFromKept(kept);
    // Kept here too, as layers are written without the rasterizer. Rows are found at y * width, so
    // the target must have no padding between them.
    pixels_ = pixels;
    width_ = width;
}

void BandPainter::DrawLayer(const LayerPicture& layer, const PixelRect& part) {
    const PixelRect area = layer.rect.Intersection(part);
    if (area.Empty()) {
        return;
    }
    const PixelTint fade{255, 255, 255, layer.alpha};
    for (int y = area.y0; y < area.y1; ++y) {
        // Frame positions become positions in the picture by taking off its corner: with rect.y0
        // at 100, frame row 120 reads the picture's row 20.
        const uint32_t* source = layer.pixels +
                                 static_cast<size_t>(y - layer.rect.y0) * layer.width +
                                 (area.x0 - layer.rect.x0);
        ComposeRow(pixels_ + static_cast<size_t>(y) * width_ + area.x0, source, area.x1 - area.x0,
                   layer.opaque, fade);
    }
}

void BandPainter::DrawLayerOver(const LayerPicture& below, const LayerPicture& layer,
                                const PixelRect& part) {
    const PixelRect area = layer.rect.Intersection(part);
    const PixelTint copy{255, 255, 255, 255};
    for (int y = part.y0; y < part.y1; ++y) {
        // The picture below covers the frame: its rows are the frame's.
        const uint32_t* under = below.pixels + static_cast<size_t>(y) * below.width;
        uint32_t* target = pixels_ + static_cast<size_t>(y) * width_;
        // Rows the layer does not reach still need the picture below, because this one call stands
        // for both quads.
        if (area.Empty() || y < area.y0 || y >= area.y1) {
            ComposeRow(target + part.x0, under + part.x0, part.x1 - part.x0, true, copy);
            continue;
        }
        // The row is split in three. With a part of columns 0 to 800 and a layer on 200 to 600, 0
        // to 200 and 600 to 800 are copied from below, and the middle is blended straight from
        // both pictures.
        ComposeRow(target + part.x0, under + part.x0, area.x0 - part.x0, true, copy);
        const uint32_t* source = layer.pixels +
                                 static_cast<size_t>(y - layer.rect.y0) * layer.width +
                                 (area.x0 - layer.rect.x0);
        FadeOverRow(target + area.x0, under + area.x0, source, area.x1 - area.x0, layer.alpha,
                    layer.opaque);
        ComposeRow(target + area.x1, under + area.x1, part.x1 - area.x1, true, copy);
    }
}

void BandPainter::CoversOf(const PixelRect& part, std::span<const OpaqueCoverOf> covers) {
    covers_.clear();
    for (const OpaqueCoverOf& cover : covers) {
        const PixelRect inside = cover.rect.Intersection(part);
        // Judged after the cut to this part: a cover 100 wide with 10 rows in the band has 1000
        // pixels and is dropped. That costs only some overdraw, as the quad itself is still drawn.
        // The order of the covers is kept, which Draw relies on.
        if (inside.Area() >= SMALLEST_COVER) {
            covers_.push_back({inside, cover.quad});
        }
    }
}

void BandPainter::ClearUncovered(Color clear, std::span<const HeldQuad> quads) {
    // Only the lowest quad is asked: if it fills the target, nothing of the clear colour could
    // show.
    const bool covered =
        !quads.empty() &&
        (quads[0].layer != nullptr ? quads[0].layer->covers
                                   : rasterizer_.CoversTarget(quads[0].quad, quads[0].texture));
    if (!covered) {
        hiding_.clear();
        for (const OpaqueCoverOf& cover : covers_) {
            hiding_.push_back(cover.rect);
        }
        spans_.Set(rasterizer_.Clip(), hiding_);
        rasterizer_.SetHidden(hiding_.empty() ? nullptr : &spans_);
        rasterizer_.Clear(clear);
        // The mask must not outlive the clear, or the quads drawn next would lose the same pixels.
        rasterizer_.SetHidden(nullptr);
    }
}

bool BandPainter::HideUnderLaterCovers(const HeldQuad& held, size_t later) {
    // Turned quads are drawn whole.
    if (later == covers_.size() || std::fmod(held.quad.rotationDegrees, 360.0f) != 0) {
        return true;
    }
    const std::optional<PixelRect> bounds = rasterizer_.Bounds(held.quad, held.texture);
    if (!bounds) {
        return false;
    }
    hiding_.clear();
    long long hiddenArea = 0;  // counted twice where covers overlap: an estimate
    for (size_t c = later; c < covers_.size(); ++c) {
        const PixelRect& rect = covers_[c].rect;
        if (!rect.Overlaps(*bounds)) {
            continue;
        }
        // One cover over the whole quad is enough to skip it. Covers that hide it only together
        // are left to the mask.
        if (rect.Contains(*bounds)) {
            return false;
        }
        hiding_.push_back(rect);
        hiddenArea += rect.Intersection(*bounds).Area();
    }
    // Leaving out a little costs more in split rows than it spares.
    if (!hiding_.empty() && hiddenArea * 4 >= bounds->Area() && hiddenArea >= SMALLEST_COVER) {
        // A quad of 10000 pixels is masked from 2500 hidden ones on; for one of 2000 the quarter
        // would be 500, but SMALLEST_COVER asks for 1024.
        spans_.Set(*bounds, hiding_);
        rasterizer_.SetHidden(&spans_);
    }
    return true;
}

void BandPainter::Draw(const PixelRect& part, Color clear, std::span<const HeldQuad> quads,
                       std::span<const OpaqueCoverOf> covers) {
    // Comes first, since the clear takes its bounds from the rasterizer's clip.
    rasterizer_.SetClip(part);
    CoversOf(part, covers);
    ClearUncovered(clear, quads);
    size_t later = 0;  // the first cover of a quad after the current one
    for (size_t i = 0; i < quads.size(); ++i) {
        // Covers are in quad order, so this index only moves forward. A quad's own cover is passed
        // as well, or the quad would hide itself: with covers of quads 2 and 5, quad 2 sees only
        // that of 5.
        while (later < covers_.size() && covers_[later].quad <= i) {
            ++later;
        }
        if (!quads[i].reach.Overlaps(part)) {
            continue;
        }
        if (quads[i].layer != nullptr) {
            const LayerPicture& layer = *quads[i].layer;
            // What lies below a fading screen and the screen itself, one pass for the two.
            if (layer.covers && layer.alpha == 255 && i + 1 < quads.size() &&
                quads[i + 1].layer != nullptr && quads[i + 1].reach.Overlaps(part)) {
                // Takes the next quad along by advancing `i`; the loop above then catches up on
                // the covers of both.
                DrawLayerOver(layer, *quads[++i].layer, part);
            } else {
                DrawLayer(layer, part);
            }
            continue;
        }
        if (HideUnderLaterCovers(quads[i], later)) {
            rasterizer_.Draw(quads[i].quad, quads[i].texture);
            rasterizer_.SetHidden(nullptr);
        }
    }
}

}  // namespace engine
