#include "engine/platform/software/SoftwareRenderer.h"

#include <algorithm>

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    for (std::vector<uint32_t>& frame : frames_) {
        frame.assign(static_cast<size_t>(width_) * height_, 0);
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
    // A texture made later at the same address must not be drawn from this one's pictures.
    rasterizer_.Forget(&found->second);
    textures_.erase(found);
}

void SoftwareRenderer::BeginFrame(Color clear) {
    rasterizer_.SetTarget(frames_[drawing_].data(), width_, height_);
    pendingClear_ = clear;
    inFrame_ = true;
}

void SoftwareRenderer::ClearUnlessCovered(const DrawQuad* first, const SoftwareTexture* texture) {
    if (!pendingClear_) {
        return;
    }
    if (first == nullptr || !rasterizer_.CoversTarget(*first, texture)) {
        rasterizer_.Clear(*pendingClear_);
    }
    pendingClear_.reset();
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
    ClearUnlessCovered(&quad, texture);
    rasterizer_.Draw(quad, texture);
}

void SoftwareRenderer::EndFrame() {
    if (!inFrame_) {
        return;
    }
    ClearUnlessCovered(nullptr, nullptr);
    rasterizer_.EndFrame();
    inFrame_ = false;
    finished_ = drawing_;
    drawing_ = 1 - drawing_;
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
    for (const uint32_t pixel : frames_[*finished_]) {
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
