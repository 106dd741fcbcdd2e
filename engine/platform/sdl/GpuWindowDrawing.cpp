/*
 * Draws textured quads with an SDL renderer into an offscreen frame texture, then copies that
 * frame to the window. Show sizes the frame, passes the quads in order to DrawNow and ends in
 * ShowAgain, which can present the kept frame again without the quads; LastFrame reads the same
 * texture back. The clear is held back in clearPending_ until the first quad that really draws,
 * and shown_ says whether frame_ holds a finished picture. Plain rectangles go the same way as
 * pictures, through a white texture of one pixel.
 */
#include "engine/platform/sdl/GpuWindowDrawing.h"
#include "engine/platform/sdl/SdlError.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float v) {
    // Clamped before scaling, so that values outside 0..1 cannot wrap in the byte; 0.5 becomes
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// Takes ownership of the renderer. If the constructor throws, the destructor does not run, so the
// renderer is destroyed here on that path.
GpuWindowDrawing::GpuWindowDrawing(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const uint32_t pixel = 0xffffffff;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ == nullptr) {
        // Copied first, because destroying the renderer may change SDL's error text.
        const std::string why = SDL_GetError();
        SDL_DestroyRenderer(renderer_);
        throw SdlError("cannot create a texture: " + why);
    }
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

GpuWindowDrawing::~GpuWindowDrawing() {
    // Textures go before the renderer: SDL frees a renderer's remaining textures with it, and the
    // pointers kept here would then dangle.
    for (auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
    }
    SDL_DestroyTexture(white_);
    SDL_DestroyRenderer(renderer_);
}

bool GpuWindowDrawing::DrawableSize(int& width, int& height) const {
    return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
}

TextureId GpuWindowDrawing::CreateTexture(const Image& image) {
    // ARGB8888 is the frame's own format: blits from it take SDL's fast paths in software.
    std::vector<uint8_t> argb(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                      image.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        // No id is used up on failure. A quad with this 0 is drawn as a plain rectangle.
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, argb.data(), image.width * 4);
    // A fully opaque picture (a background) is copied rather than blended.
    bool opaque = true;
    // Starts at the first alpha byte and steps a pixel at a time, ending at the first one below
    // 255.
    for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) {
        opaque = image.rgba[i] == 255;
    }
    opaqueTextures_[texture] = opaque;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

void GpuWindowDrawing::DestroyTexture(TextureId texture) {
    const auto found = textures_.find(texture);
    if (found != textures_.end()) {
        // The entry is keyed by the pointer, and SDL may give a later texture the same address, so
        // it must not outlive the texture.
        opaqueTextures_.erase(found->second);
        SDL_DestroyTexture(found->second);
        textures_.erase(found);
    }
}

void GpuWindowDrawing::EnsureFrameTarget(int width, int height) {
    if (frame_ != nullptr && frameWidth_ == width && frameHeight_ == height) {
        return;
    }
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
    }
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
    // Without a frame texture, Show's SDL_SetRenderTarget gets null and the quads go straight to
    // the window; shown_ then stays false.
    if (frame_ != nullptr) {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    frameWidth_ = width;
    frameHeight_ = height;
    shown_ = false;  // the old frame is gone with its size
}

void GpuWindowDrawing::Show(Color clear, const std::vector<DrawQuad>& quads) {
    // These stay 1 if the size cannot be read, and the max below keeps a minimised window from
    // asking for an empty texture.
    int width = 1, height = 1;
    DrawableSize(width, height);
    EnsureFrameTarget(std::max(width, 1), std::max(height, 1));
    SDL_SetRenderTarget(renderer_, frame_);
    // SDL_RenderClear uses this colour later, so nothing may change the draw colour while the
    // clear is pending.
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                           ToByte(clear.a));
    // The clear waits for the first quad: a full-screen opaque background makes it needless,
    // which matters with SDL's software renderer.
    clearPending_ = true;
    for (const DrawQuad& quad : quads) {
        DrawNow(quad);
    }
    // Does the clear if no quad was drawn, as with an empty list or only skipped quads; otherwise
    // the last frame's pixels would remain.
    ClearUnlessCovered(nullptr, false);
    shown_ = frame_ != nullptr;
    ShowAgain();
}

bool GpuWindowDrawing::ShowAgain() {
    // The window must be the target again before the copy, since Show leaves the frame bound.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (shown_) {
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    return true;
}

std::optional<Image> GpuWindowDrawing::LastFrame() {
    if (!shown_) {
        return std::nullopt;
    }
    Image image;
    image.width = frameWidth_;
    image.height = frameHeight_;
    image.rgba.resize(static_cast<size_t>(frameWidth_) * frameHeight_ * 4);
    // SDL reads from the current target, so the frame is bound for the read and the window
    // restored on success and failure alike.
    SDL_SetRenderTarget(renderer_, frame_);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                           image.rgba.data(), frameWidth_ * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) {
        return std::nullopt;
    }
    return image;
}

void GpuWindowDrawing::ClearUnlessCovered(const DrawQuad* first, bool opaque) {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    // A quad of 1080 by 1920 centred at 540, 960 spans exactly 0 to 1080 and 0 to 1920, so it
    // covers a frame of that size. One that is turned, see-through or a pixel short would let old
    // pixels show, and the clear is done.
    const bool covers = first != nullptr && opaque && first->rotationDegrees == 0 &&
                        first->tint.a >= 1 && first->centerX - first->width / 2 <= 0 &&
                        first->centerY - first->height / 2 <= 0 &&
                        first->centerX + first->width / 2 >= frameWidth_ &&
                        first->centerY + first->height / 2 >= frameHeight_;
    if (!covers) {
        SDL_RenderClear(renderer_);
    }
}

void GpuWindowDrawing::DrawNow(const DrawQuad& layered) {
    // SDL's renderer composes no groups: a faded group's quads are each faded alone.
    const DrawQuad quad = layered.FadedAlone();
    SDL_Texture* texture = white_;
    if (quad.texture != 0) {
        const auto found = textures_.find(quad.texture);
        if (found == textures_.end()) {
            // Returning before ClearUnlessCovered leaves the clear pending for the next quad; the
            // empty and invisible quads below do the same.
            return;
        }
        texture = found->second;
    }
    const float width = std::abs(quad.width);
    const float height = std::abs(quad.height);
    if (width <= 0 || height <= 0 || quad.tint.a <= 0) {
        return;
    }
    int textureWidth = 1, textureHeight = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Texture coordinates become whole source pixels: u from 0.25 to 0.75 of a picture 200 wide
    // gives left 50, right 150 and width 100. Reversed coordinates are put in order here and
    // mirrored by the flip below. A part that rounds to nothing still takes one pixel.
    const int left = static_cast<int>(std::lround(std::min(quad.u0, quad.u1) * textureWidth));
    const int top = static_cast<int>(std::lround(std::min(quad.v0, quad.v1) * textureHeight));
    const int right = static_cast<int>(std::lround(std::max(quad.u0, quad.u1) * textureWidth));
    const int bottom = static_cast<int>(std::lround(std::max(quad.v0, quad.v1) * textureHeight));
    const SDL_Rect source{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    SDL_FRect target{quad.centerX - width / 2, quad.centerY - height / 2, width, height};
    // A picture drawn at its own size (give or take rounding in the caller's sums) lands on
    // whole pixels: no blur from filtering, and the software renderer's fast unscaled copy.
    if (std::abs(width - source.w) < 0.01f && std::abs(height - source.h) < 0.01f &&
        quad.rotationDegrees == 0) {
        // With a width of 64 and centre 100.3, the left edge 68.3 moves to 68.
        target.w = static_cast<float>(source.w);
        target.h = static_cast<float>(source.h);
        target.x = std::round(target.x);
        target.y = std::round(target.y);
    }
    int flip = SDL_FLIP_NONE;
    // A negative size and reversed coordinates each mirror the picture, so having both cancels
    // out.
    if ((quad.width < 0) != (quad.u1 < quad.u0)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((quad.height < 0) != (quad.v1 < quad.v0)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // Tint and opacity are stored in the texture, white_ included, so they are set for each draw
    // or the previous quad's would carry over.
    SDL_SetTextureColorMod(texture, ToByte(quad.tint.r), ToByte(quad.tint.g), ToByte(quad.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(quad.tint.a));
    // An opaque picture drawn see-through, or turned (its corners uncover what is below), blends.
    const auto opaque = opaqueTextures_.find(texture);
    // white_ has no entry here, so a plain rectangle counts as not opaque: it blends, and never
    // spares the clear.
    const bool opaqueTexture = opaque != opaqueTextures_.end() && opaque->second;
    // Must come before the copy below, as a clear after it would wipe the quad. Only a quad
    // showing the whole picture, unmirrored by its coordinates, can stand in for the clear.
    ClearUnlessCovered(
        &quad, opaqueTexture && quad.u0 == 0 && quad.v0 == 0 && quad.u1 == 1 && quad.v1 == 1);
    if (opaqueTexture) {
        // The mode also stays with the texture, so it is chosen anew each time; other textures
        // keep the blending set when they were made.
        SDL_SetTextureBlendMode(texture, quad.tint.a < 1 || quad.rotationDegrees != 0
                                             ? SDL_BLENDMODE_BLEND
                                             : SDL_BLENDMODE_NONE);
    }
    // The plain copy is much cheaper than the turning one in the software renderer.
    if (quad.rotationDegrees == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
    } else {
        // The null centre turns the quad about the middle of its target, which is centerX,
        // centerY.
        SDL_RenderCopyExF(renderer_, texture, &source, &target, quad.rotationDegrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

}  // namespace engine
