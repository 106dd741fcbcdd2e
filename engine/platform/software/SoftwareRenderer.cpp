/*
 * Collects a frame's quads between BeginFrame and EndFrame and draws them all at once in Flush,
 * repainting only the rectangles that differ from the frame before. Flush finds each quad's reach,
 * draws fading groups into pictures of their own, compares the list with the last one drawn, makes
 * due scaled pictures and then paints the changed parts in bands. Each group picture comes from a
 * nested renderer that runs the same steps on the same rasterizer, picture cache, pool and
 * painters, so their targets are set again after it. Partial repainting holds only while the
 * target memory still contains the last frame, which kept_ records.
 */
#include "engine/platform/software/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <unordered_map>

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height, int helpers)
    : ownTools_(std::make_unique<Tools>(helpers)),
      tools_(*ownTools_),
      rasterizer_(ownTools_->rasterizer),
      pictures_(ownTools_->pictures),
      pool_(ownTools_->pool),
      painters_(ownTools_->painters) {
    Resize(width, height);
}

// A renderer for a group's picture, borrowing the tools of the one that owns them. Its ownTools_
// stays null, which is how Flush tells the two kinds apart. The 1 by 1 size lasts until
// ComposeLayerPicture gives it the group's.
SoftwareRenderer::SoftwareRenderer(Tools& shared)
    : tools_(shared),
      rasterizer_(shared.rasterizer),
      pictures_(shared.pictures),
      pool_(shared.pool),
      painters_(shared.painters) {
    Resize(1, 1);
}

// Sizes below 1 become 1, so there is memory to draw into. The new memory holds no earlier frame:
// kept_ is reset to make the next Flush redraw everything, and finished_ so that FinishedFrame
// returns nothing until then.
void SoftwareRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    frame_.assign(static_cast<size_t>(width_) * height_, 0);
    // Shrinking may move the storage, so the pointer is taken only afterwards.
    frame_.shrink_to_fit();
    pixels_ = frame_.data();
    finished_ = false;
    kept_ = false;
    layers_.clear();
    // In mid-frame the rasterizer still points at the old memory.
    if (inFrame_) {
        rasterizer_.SetTarget(pixels_, width_, height_);
    }
}

// Draws into the caller's memory, which must hold width * height pixels and stay valid while it is
// the target. Naming the same target again returns early and keeps kept_, so the caller must leave
// the last frame's pixels there: the next frame repaints only its changes.
void SoftwareRenderer::DrawInto(uint32_t* pixels, int width, int height) {
    if (pixels == pixels_ && width == width_ && height == height_) {
        return;
    }
    // Without usable memory the renderer goes back to a frame of its own.
    if (pixels == nullptr || width <= 0 || height <= 0) {
        Resize(width, height);
        return;
    }
    // Swapping with an empty vector releases the memory, where clear() would keep its capacity.
    std::vector<uint32_t>().swap(frame_);
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    finished_ = false;
    kept_ = false;
    if (inFrame_) {
        rasterizer_.SetTarget(pixels_, width_, height_);
    }
}

// Returns 0 when the image yields no texture, the same id that Draw takes for a plain rectangle.
// Ids count upwards rather than being reused, since a new texture under an old id could pass for
// an unchanged quad in FindChanges.
TextureId SoftwareRenderer::CreateTexture(const Image& image) {
    SoftwareTexture texture(image);
    if (texture.Width() == 0) {
        return 0;
    }
    const TextureId id = nextTexture_++;
    textures_.emplace(id, std::move(texture));
    return id;
}

void SoftwareRenderer::DestroyTexture(TextureId texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) {
        return;
    }
    // Extracting the map node leaves the texture at its address, so the pointers in held_ stay
    // valid until EndFrame has flushed them.
    if (!held_.empty()) {
        // Quads held for this frame may draw with it: it goes when they are drawn.
        retired_.push_back(textures_.extract(found));
        return;
    }
    // A texture made later at the same address must not be drawn from this one's pictures.
    Forget(&found->second);
    textures_.erase(found);
}

// Pictures and column filters are found by texture address and live in the shared cache, the main
// rasterizer and each painter's rasterizer. All are told before the address can be used again.
void SoftwareRenderer::Forget(const SoftwareTexture* texture) {
    pictures_.Forget(texture);
    rasterizer_.Forget(texture);
    for (BandPainter& painter : painters_) {
        painter.Rasterizer().Forget(texture);
    }
}

// Nothing is painted yet, not even the clear colour: Flush does both, once it knows what changed.
void SoftwareRenderer::BeginFrame(Color clear) {
    rasterizer_.SetTarget(pixels_, width_, height_);
    pendingClear_ = clear;
    inFrame_ = true;
}

// Must follow ComposeLayers, because each cover stores its quad's index in the final held_ list.
// Later steps use that index to tell whether a cover lies above a quad.
void SoftwareRenderer::FindCovers() {
    frameCovers_.clear();
    if (!skipHidden_) {
        return;
    }
    for (size_t i = 0; i < held_.size(); ++i) {
        // A group's picture hides what is below only if its pixels are opaque and it is drawn
        // unfaded.
        const LayerPicture* layer = held_[i].layer;
        const PixelRect cover = layer == nullptr
                                    ? rasterizer_.OpaqueCover(held_[i].quad, held_[i].texture)
                                : layer->opaque && layer->alpha == 255 ? layer->rect
                                                                       : PixelRect{};
        if (cover.Area() >= BandPainter::SMALLEST_COVER) {
            frameCovers_.push_back({cover, i});
        }
    }
}

namespace {

// A collision costs only a comparison, as FindChanges checks equality before it matches. Equal
// quads must hash alike, so a field that equality ignores must not be mixed in.
size_t HashOf(const DrawQuad& quad) {
    size_t hash = quad.texture;
    for (const float v :
         {quad.centerX, quad.centerY, quad.width, quad.height, quad.rotationDegrees, quad.tint.r,
          quad.tint.g, quad.tint.b, quad.tint.a, quad.u0, quad.v0, quad.u1, quad.v1}) {
        hash = hash * 1000003u ^ std::hash<float>{}(v);
    }
    return hash;
}

// Past this share of the frame, one rectangle over all of it is cheaper than many.
constexpr long long WHOLE_FRAME_SHARE = 2;  // half
// Two rectangles are drawn as their union when it adds no more than this many pixels.
constexpr long long JOIN_SLACK = 4096;

}  // namespace

// Fills changed_ with the rectangles to repaint. Order counts, since overlapping quads blend
// differently when swapped. With old quads A, B and new B, A, nothing is shared at either end; new
// B matches old B and moves `next` past both, so A is unmatched in both lists and its reach is
// repainted.
void SoftwareRenderer::FindChanges(Color clear) {
    changed_.clear();
    const PixelRect whole{0, 0, width_, height_};
    // With no earlier frame to build on, or another clear colour, any pixel may differ.
    if (!kept_ || !(clear == drawnClear_)) {
        changed_.push_back(whole);
        return;
    }
    // The quads both lists share in the same order draw the same pixels wherever no other
    // quad differs: the common prefix and suffix, then in the middle each new quad matched
    // with the first equal old one after the last match.
    const size_t oldCount = drawn_.size(), newCount = held_.size();
    size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && drawn_[prefix].quad == held_[prefix].quad) {
        ++prefix;
    }
    size_t suffix = 0;
    // The suffix may use only what the prefix left, or one quad would count twice. Old A against
    // new A, A gives a prefix of 1 and a suffix of 0, so the second A is seen as new.
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           drawn_[oldCount - 1 - suffix].quad == held_[newCount - 1 - suffix].quad) {
        ++suffix;
    }
    const size_t oldEnd = oldCount - suffix, newEnd = newCount - suffix;
    std::unordered_multimap<size_t, size_t> olds;
    for (size_t i = prefix; i < oldEnd; ++i) {
        olds.emplace(HashOf(drawn_[i].quad), i);
    }
    matched_.assign(oldCount, false);
    size_t next = prefix;  // old quads before it can no longer match
    for (size_t i = prefix; i < newEnd; ++i) {
        size_t found = oldEnd;
        const auto [first, last] = olds.equal_range(HashOf(held_[i].quad));
        // Candidates with the same hash come in no set order, so the lowest old index is searched
        // for: it leaves the most old quads for later matches.
        for (auto candidate = first; candidate != last; ++candidate) {
            const size_t at = candidate->second;
            if (at >= next && at < found && !matched_[at] && drawn_[at].quad == held_[i].quad) {
                found = at;
            }
        }
        if (found != oldEnd) {
            matched_[found] = true;
            next = found + 1;
        } else if (!held_[i].reach.Empty()) {
            changed_.push_back(held_[i].reach);
        }
    }
    // Where an old quad is gone, what lay beneath it has to be painted again.
    for (size_t i = prefix; i < oldEnd; ++i) {
        if (!matched_[i] && !drawn_[i].reach.Empty()) {
            changed_.push_back(drawn_[i].reach);
        }
    }
    MergeChanges();
}

// Joins rectangles until a full pass over the pairs joins none, as a union can reach a rectangle
// already compared. Afterwards no two overlap, so no pixel falls into two of the bands that
// DrawBands may hand to different workers.
void SoftwareRenderer::MergeChanges() {
    const PixelRect whole{0, 0, width_, height_};
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < changed_.size(); ++a) {
            for (size_t b = a + 1; b < changed_.size(); ++b) {
                const PixelRect& p = changed_[a];
                const PixelRect& q = changed_[b];
                const PixelRect both{std::min(p.x0, q.x0), std::min(p.y0, q.y0),
                                     std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
                // Two 100 x 100 rectangles side by side, 20 pixels apart, have a union of 22000
                // pixels, within 20000 + 4096, and are joined. At 60 apart the union is 26000 and
                // they stay separate.
                if (!p.Overlaps(q) && both.Area() > p.Area() + q.Area() + JOIN_SLACK) {
                    continue;
                }
                changed_[a] = both;
                // The last rectangle fills the gap, and stepping b back has it compared too.
                changed_[b] = changed_.back();
                changed_.pop_back();
                joined = true;
                --b;
            }
        }
    }
    long long area = 0;
    for (const PixelRect& rect : changed_) {
        area += rect.Area();
    }
    // In a 1280 x 720 frame of 921600 pixels, 460800 changed pixels are still drawn in parts; one
    // more and the whole frame is.
    if (area * WHOLE_FRAME_SHARE > whole.Area()) {
        changed_.assign(1, whole);
    }
}

// Tests the covers together, row by row, so tiles that fill the picture only jointly count as
// well. It finds nothing when skipHidden_ is off, as frameCovers_ is then empty.
bool SoftwareRenderer::CoversWhole() const {
    std::vector<PixelRect> rects;
    for (const OpaqueCoverOf& cover : frameCovers_) {
        rects.push_back(cover.rect);
    }
    HiddenSpans covered;
    covered.Set({0, 0, width_, height_}, rects);
    for (int y = 0; y < height_; ++y) {
        if (!covered.RowAt(y).Hides(0, width_)) {
            return false;
        }
    }
    return true;
}

// Looks for one later cover that contains the whole reach. A quad hidden only by several covers
// together is missed, which costs work but changes no pixel.
bool SoftwareRenderer::HiddenWhole(size_t quad) const {
    const PixelRect& reach = held_[quad].reach;
    return std::any_of(frameCovers_.begin(), frameCovers_.end(), [&](const OpaqueCoverOf& cover) {
        return cover.quad > quad && cover.rect.Contains(reach);
    });
}

// Makes the scaled pictures that have become due. It runs before DrawBands because the painters
// draw from pictures_ and make none themselves. Quads that miss every changed part, or are wholly
// hidden, are not noted, so they cause no picture to be made.
void SoftwareRenderer::KeepScaledPictures(bool shared) {
    due_.clear();
    long long making = 0;  // pixels
    for (size_t i = 0; i < held_.size(); ++i) {
        const HeldQuad& held = held_[i];
        const bool drawn =
            std::any_of(changed_.begin(), changed_.end(),
                        [&](const PixelRect& part) { return held.reach.Overlaps(part); });
        if (!drawn || HiddenWhole(i)) {
            continue;
        }
        const std::optional<ScaledPictureCache::Key> key =
            rasterizer_.KeptKey(held.quad, held.texture);
        if (!key || !pictures_.Note(*key).due) {
            continue;
        }
        // Part pixels round up: a key of 100.5 x 50.2 counts as 101 * 51 = 5151 pixels.
        const auto pixels = static_cast<long long>(std::ceil(key->width) * std::ceil(key->height));
        // The first due picture is taken whatever its size, or one larger than the budget could
        // never be made. After it, a picture that does not fit is passed over and a smaller one
        // may still be taken.
        if (due_.empty() || making + pixels <= PICTURES_MADE_PER_FRAME) {
            due_.push_back({*key, i});
            making += pixels;
        }
    }
    made_.clear();
    made_.resize(due_.size());
    // Each call writes only its own slot of made_ and uses only its worker's rasterizer, so the
    // calls can run at once. The cache itself is filled afterwards, on the calling thread.
    const auto make = [this](int worker, int index) {
        const HeldQuad& held = held_[due_[index].quad];
        made_[index] = painters_[worker].Rasterizer().MakeKept(held.quad, *held.texture);
    };
    if (shared) {
        pool_.Run(static_cast<int>(due_.size()), make);
    } else {
        for (size_t i = 0; i < due_.size(); ++i) {
            make(0, static_cast<int>(i));
        }
    }
    for (size_t i = 0; i < due_.size(); ++i) {
        pictures_.Keep(due_[i].key, std::move(*made_[i]));
    }
    made_.clear();
}

void SoftwareRenderer::DrawBands(Color clear, bool shared) {
    // In bands of rows that stay in the processor's cache while every layer is drawn over
    // them: a large part then goes out to memory once, not once a layer.
    bands_.clear();
    for (const PixelRect& part : changed_) {
        const int rows = BandRows(part.x1 - part.x0);
        // The last band is cut to the part: 70 rows in bands of 32 give 32, 32 and 6.
        for (int top = part.y0; top < part.y1; top += rows) {
            bands_.push_back({part.x0, top, part.x1, std::min(top + rows, part.y1)});
        }
    }
    // Painters are shared with the group renderers and may still point at a group's picture.
    for (BandPainter& painter : painters_) {
        painter.SetTarget(pixels_, width_, height_, &pictures_);
    }
    const auto draw = [this, clear](int worker, size_t first, size_t last) {
        for (size_t band = first; band < last; ++band) {
            painters_[worker].Draw(bands_[band], clear, held_, frameCovers_);
        }
    };
    if (!shared) {
        draw(0, 0, bands_.size());
        return;
    }
    // Runs of neighbouring bands, a few per worker: a painter carries a quad's filtered rows
    // from one band to the next, and a worker left with the busy middle is helped out.
    const size_t run = std::max<size_t>(1, bands_.size() / (painters_.size() * 4));
    // Rounded up so that no band is left over. With 100 bands and 4 painters a run is 100 / 16 = 6
    // bands, giving 17 runs, the last one holding only 4.
    const auto runs = static_cast<int>((bands_.size() + run - 1) / run);
    pool_.Run(runs, [&](int worker, int index) {
        const size_t first = static_cast<size_t>(index) * run;
        draw(worker, first, std::min(first + run, bands_.size()));
    });
}

namespace {

// An empty rectangle is passed over, since its coordinates would otherwise stretch the union.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Rounds to the nearest step of 255, so 0.5 gives 128, while 0.999 already counts as full and
// 0.001 as nothing.
uint32_t FadeOf(float alpha) {
    return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

}  // namespace

// Rewrites held_ in place: each run of neighbouring quads with the same layer and alpha stays as
// it is at full alpha, vanishes at zero, and otherwise becomes one quad standing for its picture.
// Writing at `kept` is sound because it never passes the run being read.
void SoftwareRenderer::ComposeLayers(Color clear) {
    size_t kept = 0, layers = 0;
    faded_.clear();
    for (size_t i = 0; i < held_.size();) {
        const uint32_t group = held_[i].quad.layer;
        const float alpha = held_[i].quad.layerAlpha;
        size_t end = i + 1;
        PixelRect rect = held_[i].reach;
        for (; end < held_.size() && held_[end].quad.layer == group &&
               held_[end].quad.layerAlpha == alpha;
             ++end) {
            rect = Union(rect, held_[end].reach);
        }
        const uint32_t fade = FadeOf(alpha);
        // A group that faded in the last frame is drawn as a picture once more on reaching full
        // alpha. Flush then records its single quads as drawn, so the next frame can draw them
        // directly and find them unchanged.
        const bool handOver =
            fade == 255 && group != 0 &&
            std::find(lastFaded_.begin(), lastFaded_.end(), group) != lastFaded_.end();
        if (fade == 255) {
            // An alpha such as 0.999 that rounds to full becomes exactly 1, so the quads compare
            // equal to those of later frames.
            for (size_t j = i; j < end; ++j) {
                held_[j].quad.layerAlpha = 1;
            }
        }
        if (fade == 255 && !handOver) {
            for (; i < end; ++i) {
                held_[kept++] = held_[i];
            }
            continue;
        }
        if (fade != 0 && !rect.Empty()) {
            if (fade < 255 && group != 0) {
                faded_.push_back(group);
            }
            held_[kept++] = ComposeLayer(layers++, i, end, rect, alpha, Color{0, 0, 0, 0});
        }
        i = end;
    }
    held_.resize(kept);
    // The switch to single quads waits while any group with a non-zero number is partly faded.
    handingOver_ = layers > 0 && faded_.empty();
    std::swap(faded_, lastFaded_);
    // What lies below the first faded group stays as it is while the group fades.
    size_t below = 0;
    while (below < held_.size() && held_[below].layer == nullptr) {
        ++below;
    }
    // The quads below the first group become one picture of the whole frame, drawn over the
    // frame's clear colour. While they stay the same, each step of the fade reuses that picture.
    if (layers > 0 && below > 0) {
        const HeldQuad under = ComposeLayer(layers, 0, below, {0, 0, width_, height_}, 1, clear);
        // Drawing over an opaque clear colour leaves every pixel opaque, whatever the quads are.
        layers_[layers]->picture.covers = clear.a >= 1;
        layers_[layers]->picture.opaque = clear.a >= 1;
        ++layers;
        held_.erase(held_.begin() + 1, held_.begin() + static_cast<std::ptrdiff_t>(below));
        held_[0] = under;
    }
    layers_.resize(layers);
    // Composing pointed the shared rasterizer at the groups' memory.
    rasterizer_.SetTarget(pixels_, width_, height_);
}

// Draws held quads [begin, end) into the picture at `index` and returns the quad that replaces
// them. The same index gets the same nested renderer in the next frame, which is what lets it
// repaint only its own changes. Layers are held by pointer, so the returned picture address
// survives growth of layers_.
HeldQuad SoftwareRenderer::ComposeLayer(size_t index, size_t begin, size_t end,
                                        const PixelRect& rect, float alpha, Color clear) {
    if (index == layers_.size()) {
        layers_.push_back(std::make_unique<Layer>());
        layers_.back()->renderer.reset(new SoftwareRenderer(tools_));
    }
    Layer& layer = *layers_[index];
    SoftwareRenderer& drawing = *layer.renderer;
    drawing.skipHidden_ = skipHidden_;
    drawing.sharedFrom_ = sharedFrom_;
    drawing.ComposeLayerPicture(held_.data() + begin, held_.data() + end, rect, clear);
    layer.quads.clear();
    // Kept in frame coordinates, for Flush to record when the group is handed over.
    for (size_t i = begin; i < end; ++i) {
        layer.quads.push_back({held_[i].quad, held_[i].reach});
    }
    layer.picture = {drawing.pixels_, drawing.width_, rect, FadeOf(alpha), drawing.opaque_, false};
    // Stands for the group in the frame's list: it differs from the last frame's when the
    // place or the fade does; what changed within the picture is added to the changes.
    HeldQuad stand{{}, nullptr, rect, &layer.picture};
    stand.quad.centerX = (rect.x0 + rect.x1) / 2.0f;
    stand.quad.centerY = (rect.y0 + rect.y1) / 2.0f;
    stand.quad.width = static_cast<float>(rect.x1 - rect.x0);
    stand.quad.height = static_cast<float>(rect.y1 - rect.y0);
    stand.quad.tint = {1, 1, 1, alpha};
    stand.quad.layerAlpha = alpha;
    stand.quad.u0 = -1;  // no quad that draws is ever the same
    return stand;
}

void SoftwareRenderer::ComposeLayerPicture(const HeldQuad* begin, const HeldQuad* end,
                                           const PixelRect& rect, Color clear) {
    const int width = rect.x1 - rect.x0, height = rect.y1 - rect.y0;
    // Resizing only on a new size keeps the last picture. A group that moves by whole pixels along
    // with its rectangle keeps its local positions, so its picture can be used again.
    if (width != width_ || height != height_) {
        Resize(width, height);
    }
    rasterizer_.SetTarget(pixels_, width_, height_);
    pendingClear_ = clear;
    // Moved by whole pixels: every quad is sampled as it would be on the frame.
    for (const HeldQuad* held = begin; held != end; ++held) {
        HeldQuad moved = *held;
        moved.quad.centerX -= static_cast<float>(rect.x0);
        moved.quad.centerY -= static_cast<float>(rect.y0);
        // The fade is applied when the picture is drawn. Left on the quads, it would make the
        // nested Flush compose the same group again without end.
        moved.quad.layerAlpha = 1;
        held_.push_back(moved);
    }
    Flush();
}

// Expects the rasterizer to be set to this renderer's pixels. Reaches come first, as grouping and
// comparing both need them; covers and scaled pictures wait until the list and the changes are
// final.
void SoftwareRenderer::Flush() {
    const Color clear = pendingClear_.value_or(Color{0, 0, 0, 1});
    pendingClear_.reset();
    rasterizer_.SetClip({0, 0, width_, height_});
    for (HeldQuad& held : held_) {
        held.reach = rasterizer_.Reach(held.quad, held.texture).value_or(PixelRect{});
    }
    ComposeLayers(clear);
    rasterizer_.SetClip({0, 0, width_, height_});
    // If the lowest quad fills everything opaquely, whatever is blended over it stays opaque.
    opaque_ = !held_.empty() && held_[0].layer == nullptr &&
              rasterizer_.CoversTarget(held_[0].quad, held_[0].texture);
    FindChanges(clear);
    const bool wholeChanged =
        changed_.size() == 1 && changed_[0] == PixelRect{0, 0, width_, height_};
    if (!layers_.empty() && !wholeChanged) {
        for (const std::unique_ptr<Layer>& layer : layers_) {
            const PixelRect& at = layer->picture.rect;
            for (const PixelRect& rect : layer->renderer->Changed()) {
                changed_.push_back(
                    {rect.x0 + at.x0, rect.y0 + at.y0, rect.x1 + at.x0, rect.y1 + at.y0});
            }
        }
        MergeChanges();
    }
    FindCovers();
    // The row by row test is left to group renderers, whose result tells the outer frame whether
    // their picture can hide what is below.
    if (ownTools_ == nullptr && !opaque_) {
        opaque_ = CoversWhole();
    }
    long long area = 0;
    for (const PixelRect& part : changed_) {
        area += part.Area();
    }
    // Small changes are drawn on the calling thread alone.
    const bool shared = area >= sharedFrom_;
    KeepScaledPictures(shared);
    DrawBands(clear, shared);
    drawn_.clear();
    for (const HeldQuad& held : held_) {
        if (held.layer != nullptr && handingOver_) {
            // The frame holds what the group's quads draw: the next frame draws them alone.
            for (const std::unique_ptr<Layer>& layer : layers_) {
                if (&layer->picture == held.layer) {
                    drawn_.insert(drawn_.end(), layer->quads.begin(), layer->quads.end());
                }
            }
            continue;
        }
        drawn_.push_back({held.quad, held.reach});
    }
    // From here the memory matches drawn_ and this clear colour, which the next FindChanges relies
    // on.
    drawnClear_ = clear;
    kept_ = true;
    held_.clear();
}

// Only notes the quad, with an empty reach that Flush fills in. Calls outside a frame and quads
// with an unknown texture are dropped.
void SoftwareRenderer::Draw(const DrawQuad& quad) {
    if (!inFrame_) {
        return;
    }
    const SoftwareTexture* texture = nullptr;
    if (quad.texture != 0) {
        const auto found = textures_.find(quad.texture);
        if (found == textures_.end()) {
            return;
        }
        texture = &found->second;
    }
    // When groups are not composed, each quad takes on its fade by itself.
    held_.push_back({composeGroups_ ? quad : quad.FadedAlone(), texture, {}, nullptr});
}

void SoftwareRenderer::EndFrame() {
    if (!inFrame_) {
        return;
    }
    Flush();
    // Only after Flush, when no held quad points at these textures, and before they are freed,
    // while their addresses still identify their pictures.
    for (auto& texture : retired_) {
        Forget(&texture.mapped());
    }
    retired_.clear();
    pictures_.EndFrame();
    rasterizer_.EndFrame();
    for (BandPainter& painter : painters_) {
        painter.Rasterizer().EndFrame();
    }
    inFrame_ = false;
    finished_ = true;
}

// Also works between BeginFrame and EndFrame: painting waits for Flush, so the memory still holds
// the last finished frame.
std::optional<Image> SoftwareRenderer::FinishedFrame() const {
    if (!finished_) {
        return std::nullopt;
    }
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    uint8_t* out = image.rgba.data();
    for (const uint32_t pixel : std::span(pixels_, static_cast<size_t>(width_) * height_)) {
        // With alpha 128 a premultiplied 64 becomes (64 * 255 + 64) / 128 = 128. Zero alpha is
        // left out to avoid dividing by it, and the cap at 255 holds a channel that is larger than
        // its alpha.
        const uint32_t a = pixel >> 24;
        // Back to straight alpha; a frame is nearly always opaque, where this changes nothing.
        const auto channel = [a](uint32_t c) {
            return static_cast<uint8_t>(a == 255 || a == 0 ? c
                                                           : std::min((c * 255 + a / 2) / a, 255u));
        };
        *out++ = channel((pixel >> 16) & 0xff);
        *out++ = channel((pixel >> 8) & 0xff);
        *out++ = channel(pixel & 0xff);
        *out++ = static_cast<uint8_t>(a);
    }
    return image;
}

}  // namespace engine
