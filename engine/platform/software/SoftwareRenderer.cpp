#include "engine/platform/software/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height) {
    Resize(width, height);
}

void SoftwareRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    frame_.assign(static_cast<size_t>(width_) * height_, 0);
    frame_.shrink_to_fit();
    finished_ = false;
    if (inFrame_) {
        rasterizer_.SetTarget(frame_.data(), width_, height_);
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
    rasterizer_.SetTarget(frame_.data(), width_, height_);
    pendingClear_ = clear;
    inFrame_ = true;
}

namespace {

// Covers too small to spare much are not worth their bands.
constexpr long long SMALLEST_COVER = 1024;

}  // namespace

void SoftwareRenderer::FindCovers() {
    covers_.clear();
    if (!skipHidden_) {
        return;
    }
    for (size_t i = 0; i < held_.size(); ++i) {
        const PixelRect cover = rasterizer_.OpaqueCover(held_[i].quad, held_[i].texture);
        if (cover.Area() >= SMALLEST_COVER) {
            covers_.push_back({cover, i});
        }
    }
}

void SoftwareRenderer::ClearPending() {
    if (!pendingClear_) {
        return;
    }
    if (held_.empty() || !rasterizer_.CoversTarget(held_[0].quad, held_[0].texture)) {
        hiding_.clear();
        for (const Cover& cover : covers_) {
            hiding_.push_back(cover.rect);
        }
        spans_.Set({0, 0, width_, height_}, hiding_);
        rasterizer_.SetHidden(hiding_.empty() ? nullptr : &spans_);
        rasterizer_.Clear(*pendingClear_);
        rasterizer_.SetHidden(nullptr);
    }
    pendingClear_.reset();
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

void SoftwareRenderer::Flush() {
    FindCovers();
    ClearPending();
    size_t later = 0;  // the first cover of a quad after the current one
    for (size_t i = 0; i < held_.size(); ++i) {
        while (later < covers_.size() && covers_[later].quad <= i) {
            ++later;
        }
        if (HideUnderLaterCovers(held_[i], later)) {
            rasterizer_.Draw(held_[i].quad, held_[i].texture);
            rasterizer_.SetHidden(nullptr);
        }
    }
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
    held_.push_back({quad, texture});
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
    for (const uint32_t pixel : frame_) {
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
