#include "engine/platform/sdl/SurfaceWindowDrawing.h"
#include "engine/platform/sdl/SdlError.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {
namespace {

// A surface whose pixels are our frame's (0x..RRGGBB in 32 bits): rows are copied as they are.
bool TakesFramePixels(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    return format.BytesPerPixel == 4 && format.Rmask == 0x00ff0000 && format.Gmask == 0x0000ff00 &&
           format.Bmask == 0x000000ff;
}

// ... and without padding or locking, of the frame's size: the frame is drawn straight into it.
bool HoldsFrame(const SDL_Surface* surface, int width, int height) {
    return surface != nullptr && TakesFramePixels(*surface) && surface->pitch == surface->w * 4 &&
           surface->w == width && surface->h == height && !SDL_MUSTLOCK(surface);
}

}  // namespace

SurfaceWindowDrawing::SurfaceWindowDrawing(SDL_Window* window) : window_(window), frame_(1, 1) {
    // Our rasterizer is the point: SDL must not put a GPU texture behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window_) == nullptr) {
        throw SdlError(std::string("cannot draw into the window: ") + SDL_GetError());
    }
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
    // Straight into the window's surface where it takes our pixels: no frame of our own, no
    // copy. A surface made anew (a new size) holds nothing yet, and the renderer knows it.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const bool direct = HoldsFrame(surface, width, height);
    if (direct) {
        frame_.DrawInto(static_cast<uint32_t*>(surface->pixels), width, height);
    } else if (!frame_.DrawsIntoItsOwn() || width != frame_.Width() || height != frame_.Height()) {
        frame_.Resize(width, height);
        surfaceHolds_ = false;
    }
    frame_.BeginFrame(clear);
    for (const DrawQuad& quad : quads) {
        frame_.Draw(quad);
    }
    frame_.EndFrame();
    shown_ = true;
    if (!direct) {
        CopyToSurface(!surfaceHolds_);
        return;
    }
    changed_.clear();
    for (const PixelRect& part : frame_.Changed()) {
        changed_.push_back({part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0});
    }
    if (!changed_.empty() && SDL_UpdateWindowSurfaceRects(window_, changed_.data(),
                                                          static_cast<int>(changed_.size())) != 0) {
        frame_.RedrawWhole();  // the display missed these: the next frame sends all of it
    }
}

bool SurfaceWindowDrawing::ShowAgain() {
    if (!shown_) {
        return true;
    }
    if (frame_.DrawsIntoItsOwn()) {
        CopyToSurface(true);
        return true;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->pixels != frame_.Pixels() ||
        !HoldsFrame(surface, frame_.Width(), frame_.Height())) {
        // The surface was made anew and the frame in the old one is gone.
        frame_.Resize(1, 1);
        shown_ = false;
        return false;
    }
    return SDL_UpdateWindowSurface(window_) == 0;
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
