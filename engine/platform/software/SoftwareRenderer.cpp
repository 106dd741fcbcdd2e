#include "engine/platform/software/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <unordered_map>

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height) : rasterizer_(ownRasterizer_) {
    Resize(width, height);
}

SoftwareRenderer::SoftwareRenderer(SoftwareRasterizer& shared) : rasterizer_(shared) {
    Resize(1, 1);
}

void SoftwareRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    frame_.assign(static_cast<size_t>(width_) * height_, 0);
    frame_.shrink_to_fit();
    pixels_ = frame_.data();
    finished_ = false;
    kept_ = false;
    layers_.clear();
    if (inFrame_) {
        rasterizer_.SetTarget(pixels_, width_, height_);
    }
}

void SoftwareRenderer::DrawInto(uint32_t* pixels, int width, int height) {
    if (pixels == pixels_ && width == width_ && height == height_) {
        return;
    }
    if (pixels == nullptr || width <= 0 || height <= 0) {
        Resize(width, height);
        return;
    }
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
    if (!held_.empty()) {
        // Quads held for this frame may draw with it: it goes when they are drawn.
        retired_.push_back(textures_.extract(found));
        return;
    }
    // A texture made later at the same address must not be drawn from this one's pictures.
    rasterizer_.Forget(&found->second);
    textures_.erase(found);
}

void SoftwareRenderer::BeginFrame(Color clear) {
    rasterizer_.SetTarget(pixels_, width_, height_);
    pendingClear_ = clear;
    inFrame_ = true;
}

namespace {

// Covers too small to spare much are not worth their bands.
constexpr long long SMALLEST_COVER = 1024;

}  // namespace

void SoftwareRenderer::FindCovers() {
    frameCovers_.clear();
    if (!skipHidden_) {
        return;
    }
    for (size_t i = 0; i < held_.size(); ++i) {
        const PixelRect cover = rasterizer_.OpaqueCover(held_[i].quad, held_[i].texture);
        if (cover.Area() >= SMALLEST_COVER) {
            frameCovers_.push_back({cover, i});
        }
    }
}

void SoftwareRenderer::CoversOf(const PixelRect& part) {
    covers_.clear();
    for (const Cover& cover : frameCovers_) {
        const PixelRect inside = cover.rect.Intersection(part);
        if (inside.Area() >= SMALLEST_COVER) {
            covers_.push_back({inside, cover.quad});
        }
    }
}

void SoftwareRenderer::ClearUncovered(Color clear) {
    const bool covered =
        !held_.empty() &&
        (held_[0].layer >= 0 ? layers_[static_cast<size_t>(held_[0].layer)].whole
                             : rasterizer_.CoversTarget(held_[0].quad, held_[0].texture));
    if (!covered) {
        hiding_.clear();
        for (const Cover& cover : covers_) {
            hiding_.push_back(cover.rect);
        }
        spans_.Set(rasterizer_.Clip(), hiding_);
        rasterizer_.SetHidden(hiding_.empty() ? nullptr : &spans_);
        rasterizer_.Clear(clear);
        rasterizer_.SetHidden(nullptr);
    }
}

bool SoftwareRenderer::HideUnderLaterCovers(const Held& held, size_t later) {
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
        if (rect.Contains(*bounds)) {
            return false;
        }
        hiding_.push_back(rect);
        hiddenArea += rect.Intersection(*bounds).Area();
    }
    // Leaving out a little costs more in split rows than it spares.
    if (!hiding_.empty() && hiddenArea * 4 >= bounds->Area() && hiddenArea >= SMALLEST_COVER) {
        spans_.Set(*bounds, hiding_);
        rasterizer_.SetHidden(&spans_);
    }
    return true;
}

namespace {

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

void SoftwareRenderer::FindChanges(Color clear) {
    changed_.clear();
    const PixelRect whole{0, 0, width_, height_};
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
    for (size_t i = prefix; i < oldEnd; ++i) {
        if (!matched_[i] && !drawn_[i].reach.Empty()) {
            changed_.push_back(drawn_[i].reach);
        }
    }
    MergeChanges();
}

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
                if (!p.Overlaps(q) && both.Area() > p.Area() + q.Area() + JOIN_SLACK) {
                    continue;
                }
                changed_[a] = both;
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
    if (area * WHOLE_FRAME_SHARE > whole.Area()) {
        changed_.assign(1, whole);
    }
}

namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

void SoftwareRenderer::ComposeLayers(Color clear) {
    size_t kept = 0, layers = 0;
    faded_.clear();
    for (size_t i = 0; i < held_.size();) {
        const DrawQuad& first = held_[i].quad;
        const uint32_t group = first.layer;
        const float alpha = first.layerAlpha;
        size_t end = i + 1;
        PixelRect rect = held_[i].reach;
        for (; end < held_.size() && held_[end].quad.layer == group &&
               held_[end].quad.layerAlpha == alpha;
             ++end) {
            rect = Union(rect, held_[end].reach);
        }
        const auto fade = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        const bool handOver =
            fade == 255 && group != 0 &&
            std::find(lastFaded_.begin(), lastFaded_.end(), group) != lastFaded_.end();
        if (fade == 255) {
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
    handingOver_ = layers > 0 && faded_.empty();
    std::swap(faded_, lastFaded_);
    // What lies below the first faded group stays as it is while the group fades.
    size_t below = 0;
    while (below < held_.size() && held_[below].layer < 0) {
        ++below;
    }
    if (layers > 0 && below > 0) {
        const Held under = ComposeLayer(layers, 0, below, {0, 0, width_, height_}, 1, clear);
        layers_[layers++].whole = clear.a >= 1;
        held_.erase(held_.begin() + 1, held_.begin() + static_cast<std::ptrdiff_t>(below));
        held_[0] = under;
    }
    layers_.resize(layers);
    rasterizer_.SetTarget(pixels_, width_, height_);
}

SoftwareRenderer::Held SoftwareRenderer::ComposeLayer(size_t index, size_t begin, size_t end,
                                                      const PixelRect& rect, float alpha,
                                                      Color clear) {
    if (index == layers_.size()) {
        layers_.push_back({std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(rasterizer_)),
                           {},
                           0,
                           false,
                           {}});
    }
    Layer& layer = layers_[index];
    layer.picture->skipHidden_ = skipHidden_;
    layer.picture->ComposeLayerPicture(held_.data() + begin, held_.data() + end, rect, clear);
    layer.quads.clear();
    for (size_t i = begin; i < end; ++i) {
        layer.quads.push_back({held_[i].quad, held_[i].reach});
    }
    layer.rect = rect;
    layer.alpha = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    layer.whole = false;
    // Stands for the group in the frame's list: it differs from the last frame's when the
    // place or the fade does; what changed within the picture is added to the changes.
    Held stand{{}, nullptr, rect, static_cast<int>(index)};
    stand.quad.centerX = (rect.x0 + rect.x1) / 2.0f;
    stand.quad.centerY = (rect.y0 + rect.y1) / 2.0f;
    stand.quad.width = static_cast<float>(rect.x1 - rect.x0);
    stand.quad.height = static_cast<float>(rect.y1 - rect.y0);
    stand.quad.tint = {1, 1, 1, alpha};
    stand.quad.layerAlpha = alpha;
    stand.quad.u0 = -1;  // no plain rectangle is ever drawn with it
    return stand;
}

void SoftwareRenderer::ComposeLayerPicture(const Held* begin, const Held* end,
                                           const PixelRect& rect, Color clear) {
    const int width = rect.x1 - rect.x0, height = rect.y1 - rect.y0;
    if (width != width_ || height != height_) {
        Resize(width, height);
    }
    rasterizer_.SetTarget(pixels_, width_, height_);
    pendingClear_ = clear;
    // Moved by whole pixels: every quad is sampled as it would be on the frame.
    for (const Held* held = begin; held != end; ++held) {
        Held moved = *held;
        moved.quad.centerX -= static_cast<float>(rect.x0);
        moved.quad.centerY -= static_cast<float>(rect.y0);
        moved.quad.layerAlpha = 1;
        held_.push_back(moved);
    }
    Flush();
}

void SoftwareRenderer::DrawLayer(const Layer& layer, const PixelRect& part) {
    const PixelRect area = layer.rect.Intersection(part);
    if (area.Empty()) {
        return;
    }
    const SoftwareRenderer& picture = *layer.picture;
    const PixelTint fade{255, 255, 255, layer.alpha};
    for (int y = area.y0; y < area.y1; ++y) {
        const uint32_t* source = picture.pixels_ +
                                 static_cast<size_t>(y - layer.rect.y0) * picture.width_ +
                                 (area.x0 - layer.rect.x0);
        ComposeRow(pixels_ + static_cast<size_t>(y) * width_ + area.x0, source, area.x1 - area.x0,
                   picture.opaque_ || layer.whole, fade);
    }
}

void SoftwareRenderer::DrawPart(const PixelRect& part, Color clear) {
    rasterizer_.SetClip(part);
    CoversOf(part);
    ClearUncovered(clear);
    size_t later = 0;  // the first cover of a quad after the current one
    for (size_t i = 0; i < held_.size(); ++i) {
        while (later < covers_.size() && covers_[later].quad <= i) {
            ++later;
        }
        if (!held_[i].reach.Overlaps(part)) {
            continue;
        }
        if (held_[i].layer >= 0) {
            DrawLayer(layers_[static_cast<size_t>(held_[i].layer)], part);
            continue;
        }
        if (HideUnderLaterCovers(held_[i], later)) {
            rasterizer_.Draw(held_[i].quad, held_[i].texture);
            rasterizer_.SetHidden(nullptr);
        }
    }
}

void SoftwareRenderer::Flush() {
    const Color clear = pendingClear_.value_or(Color{0, 0, 0, 1});
    pendingClear_.reset();
    rasterizer_.SetClip({0, 0, width_, height_});
    for (Held& held : held_) {
        held.reach = rasterizer_.Reach(held.quad, held.texture).value_or(PixelRect{});
    }
    ComposeLayers(clear);
    rasterizer_.SetClip({0, 0, width_, height_});
    opaque_ = !held_.empty() && rasterizer_.CoversTarget(held_[0].quad, held_[0].texture);
    FindChanges(clear);
    const bool wholeChanged =
        changed_.size() == 1 && changed_[0] == PixelRect{0, 0, width_, height_};
    if (!layers_.empty() && !wholeChanged) {
        for (const Layer& layer : layers_) {
            for (const PixelRect& rect : layer.picture->Changed()) {
                changed_.push_back({rect.x0 + layer.rect.x0, rect.y0 + layer.rect.y0,
                                    rect.x1 + layer.rect.x0, rect.y1 + layer.rect.y0});
            }
        }
        MergeChanges();
    }
    FindCovers();
    // In bands of rows that stay in the processor's cache while every layer is drawn over
    // them: a large part then goes out to memory once, not once a layer.
    for (const PixelRect& part : changed_) {
        const int rows = BandRows(part.x1 - part.x0);
        for (int top = part.y0; top < part.y1; top += rows) {
            DrawPart({part.x0, top, part.x1, std::min(top + rows, part.y1)}, clear);
        }
    }
    rasterizer_.SetClip({0, 0, width_, height_});
    drawn_.clear();
    for (const Held& held : held_) {
        if (held.layer >= 0 && handingOver_) {
            // The frame holds what the group's quads draw: the next frame draws them alone.
            const std::vector<Drawn>& quads = layers_[static_cast<size_t>(held.layer)].quads;
            drawn_.insert(drawn_.end(), quads.begin(), quads.end());
            continue;
        }
        drawn_.push_back({held.quad, held.reach});
    }
    drawnClear_ = clear;
    kept_ = true;
    held_.clear();
}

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
    held_.push_back({quad, texture, {}});
}

void SoftwareRenderer::EndFrame() {
    if (!inFrame_) {
        return;
    }
    Flush();
    for (auto& texture : retired_) {
        rasterizer_.Forget(&texture.mapped());
    }
    retired_.clear();
    rasterizer_.EndFrame();
    inFrame_ = false;
    finished_ = true;
}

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
