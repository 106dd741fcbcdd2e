/*
 * Lends an image's pixels to SDL through a temporary surface, which then becomes a window icon or
 * a PNG file.
 */
#include "engine/platform/sdl/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

// A surface over the image's own pixels (RGBA bytes in memory order); freed by the caller.
SDL_Surface* Wrap(const Image& image) {
    // No pixels are copied, so the image has to outlive the surface; a row is width * 4 bytes,
    // without padding.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 32, image.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

void SetWindowIcon(SDL_Window* window, const Image& icon) {
    if (window == nullptr || icon.width <= 0 || icon.height <= 0)
        return;
    if (SDL_Surface* surface = Wrap(icon)) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

bool SaveImagePng(const Image& image, const std::string& path) {
    SDL_Surface* surface = Wrap(image);
    if (surface == nullptr)
        return false;
    // IMG_SavePNG returns 0 on success; the result is kept so that the surface is freed either
    // way.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
