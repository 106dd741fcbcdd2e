#include "engine/platform/sdl/SurfaceWindowDrawing.h"
#include "engine/platform/sdl/SdlError.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {
namespace {

// A surface whose pixels are our frame's (0x..RRGGBB in 32 bits, no padding to worry about):
// rows are compared and copied as they are.
bool TakesFramePixels(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    return format.BytesPerPixel == 4 && format.Rmask == 0x00ff0000 && format.Gmask == 0x0000ff00 &&
           format.Bmask == 0x000000ff;
}

}  // namespace

SurfaceWindowDrawing::SurfaceWindowDrawing(SDL_Window* window) : window_(window), frame_(1, 1) {
    // Our rasterizer is the point: SDL must not put a GPU texture behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window_) == nullptr) {
        throw SdlError(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    int width = 1, height = 1;
    DrawableSize(width, height);
    frame_.Resize(width, height);
}

bool SurfaceWindowDrawing::DrawableSize(int& width, int& height) const {
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return width > 0 && height > 0;
}

TextureId SurfaceWindowDrawing::CreateTexture(const Image& image) {
    return frame_.CreateTexture(image);
}

void SurfaceWindowDrawing::DestroyTexture(TextureId texture) {
    frame_.DestroyTexture(texture);
}

void SurfaceWindowDrawing::Show(Color clear, const std::vector<DrawQuad>& quads) {
    int width = 1, height = 1;
    DrawableSize(width, height);
    if (width != frame_.Width() || height != frame_.Height()) {
        frame_.Resize(width, height);
        surfaceHolds_ = false;
    }
    frame_.BeginFrame(clear);
    for (const DrawQuad& quad : quads) {
        frame_.Draw(quad);
    }
    frame_.EndFrame();
    shown_ = true;
    CopyToSurface(!surfaceHolds_);
}

void SurfaceWindowDrawing::ShowAgain() {
    if (shown_) {
        CopyToSurface(true);
    }
}

std::optional<Image> SurfaceWindowDrawing::LastFrame() {
    return shown_ ? frame_.FinishedFrame() : std::nullopt;
}

void SurfaceWindowDrawing::CopyToSurface(bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        surfaceHolds_ = false;
        return;
    }
    const int width = std::min(surface->w, frame_.Width());
    const int height = std::min(surface->h, frame_.Height());
    // A surface made anew (the window changed size) holds nothing of ours yet.
    whole = whole || width != frame_.Width() || height != frame_.Height() ||
            !TakesFramePixels(*surface);
    SDL_LockSurface(surface);
    if (!TakesFramePixels(*surface)) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, frame_.Pixels(),
                          frame_.Width() * 4, surface->format->format, surface->pixels,
                          surface->pitch);
        SDL_UnlockSurface(surface);
        surfaceHolds_ = SDL_UpdateWindowSurface(window_) == 0;
        return;
    }
    // Only what the frame drew again, as the renderer says: no comparing of whole frames.
    changed_.clear();
    if (whole) {
        changed_.push_back({0, 0, width, height});
    } else {
        for (const PixelRect& part : frame_.Changed()) {
            changed_.push_back({part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0});
        }
    }
    for (const SDL_Rect& part : changed_) {
        for (int y = part.y; y < part.y + part.h; ++y) {
            const uint32_t* from =
                frame_.Pixels() + static_cast<size_t>(y) * frame_.Width() + part.x;
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                   static_cast<size_t>(y) * surface->pitch) +
                       part.x;
            std::memcpy(to, from, static_cast<size_t>(part.w) * 4);
        }
    }
    SDL_UnlockSurface(surface);
    surfaceHolds_ =
        changed_.empty() || SDL_UpdateWindowSurfaceRects(window_, changed_.data(),
                                                         static_cast<int>(changed_.size())) == 0;
}

}  // namespace engine
