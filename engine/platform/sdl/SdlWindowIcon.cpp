#include "engine/platform/sdl/SdlWindowIcon.h"

#include <SDL.h>

namespace engine {

void SetWindowIcon(SDL_Window* window, const Image& icon) {
    if (window == nullptr || icon.width <= 0 || icon.height <= 0 ||
        icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4)
        return;
    // The surface only borrows the pixels; SDL copies them into the icon.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace engine
