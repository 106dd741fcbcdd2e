// hexaflip-bare-window: the least a program can do to show a window with SDL, as the baseline
// the game's window is measured against (bench/window/window-figures.sh): the same run, the
// same display, the same size.
//
//   hexaflip-bare-window [--window WxH] [--seconds S] [--renderer gpu|software]
//
// software (the default): a full frame drawn on the CPU into the window's surface, sent whole
// 60 times a second; gpu: SDL's own renderer clearing and presenting. With
// HEXAFLIP_LAUNCHED_NS set (nanoseconds of CLOCK_REALTIME when the program was started), the
// first picture's delay is printed on standard error, as the game prints it.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/sdl/FirstPictureReport.h"

namespace {

[[noreturn]] void Usage(const char* message) {
    std::fprintf(stderr, "hexaflip-bare-window: %s\n", message);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1080, height = 1920;
    double seconds = 0;
    bool gpu = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            Usage("every option takes a value");
        }
        const char* value = argv[++i];
        if (flag == "--window") {
            if (std::sscanf(value, "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
                Usage("--window wants WxH");
            }
        } else if (flag == "--seconds") {
            seconds = std::atof(value);
        } else if (flag == "--renderer") {
            gpu = std::strcmp(value, "gpu") == 0;
            if (!gpu && std::strcmp(value, "software") != 0) {
                Usage("--renderer wants gpu or software");
            }
        } else {
            Usage("unknown option");
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "hexaflip-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = nullptr;
    if (window != nullptr && gpu) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    } else {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (window == nullptr || (gpu && renderer == nullptr) ||
        (!gpu && SDL_GetWindowSurface(window) == nullptr)) {
        std::fprintf(stderr, "hexaflip-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    const uint64_t start = SDL_GetTicks64();
    for (int frame = 0;; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                seconds = 0;
            }
        }
        const auto shade = static_cast<Uint8>(frame * 3);
        if (gpu) {
            SDL_SetRenderDrawColor(renderer, 30, 22, shade, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        } else {
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            const uint32_t pixel = SDL_MapRGB(surface->format, 30, 22, shade);
            for (int y = 0; y < surface->h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                        y * surface->pitch);
                std::fill(row, row + surface->w, pixel);
            }
            SDL_UpdateWindowSurface(window);
        }
        if (frame == 0) {
            engine::ReportFirstPicture();
        }
        if (SDL_GetTicks64() - start >= seconds * 1000) {
            break;
        }
        SDL_Delay(16);
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
