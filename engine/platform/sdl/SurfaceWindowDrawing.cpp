#include "engine/platform/sdl/SurfaceWindowDrawing.h"
#include "engine/platform/sdl/SdlError.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Changed rows this close together go to the display as one rectangle: each rectangle is a
// request of its own, and a piece's picture is never changed on every row.
constexpr int ROWS_BRIDGED = 16;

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
    changed_.clear();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    int bandTop = -1, bandBottom = -1, bandLeft = width, bandRight = 0;
    const auto closeBand = [&] {
        if (bandTop >= 0) {
            changed_.push_back({bandLeft, bandTop, bandRight - bandLeft, bandBottom - bandTop});
        }
        bandTop = -1;
        bandLeft = width;
        bandRight = 0;
    };
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = frame_.Pixels() + static_cast<size_t>(y) * frame_.Width();
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                               static_cast<size_t>(y) * surface->pitch);
        int left = 0, right = width;
        if (!whole) {
            if (std::memcmp(from, to, rowBytes) == 0) {
                if (bandTop >= 0 && y - bandBottom >= ROWS_BRIDGED) {
                    closeBand();
                }
                continue;
            }
            while (from[left] == to[left]) {
                ++left;
            }
            while (from[right - 1] == to[right - 1]) {
                --right;
            }
        }
        std::memcpy(to + left, from + left, static_cast<size_t>(right - left) * 4);
        if (bandTop < 0) {
            bandTop = y;
        }
        bandBottom = y + 1;
        bandLeft = std::min(bandLeft, left);
        bandRight = std::max(bandRight, right);
    }
    closeBand();
    SDL_UnlockSurface(surface);
    surfaceHolds_ =
        changed_.empty() || SDL_UpdateWindowSurfaceRects(window_, changed_.data(),
                                                         static_cast<int>(changed_.size())) == 0;
}

}  // namespace engine
