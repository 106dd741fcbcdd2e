#include "engine/platform/sdl/WindowDrawing.h"
#include "engine/platform/sdl/GpuWindowDrawing.h"
#include "engine/platform/sdl/SdlError.h"
#include "engine/platform/sdl/SurfaceWindowDrawing.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// The GL driver's own name for what draws (GL_RENDERER), when SDL's renderer runs on GL and
// its context is current; empty otherwise.
std::string GlRendererName(const std::string& sdlRenderer) {
    if (sdlRenderer.rfind("opengl", 0) != 0) {
        return "";
    }
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// GL drivers that draw on the CPU, several threads of it: our rasterizer does the same frame
// on one core for a fraction of the work.
bool DrawsOnTheCpu(std::string glRenderer) {
    std::transform(glRenderer.begin(), glRenderer.end(), glRenderer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<const char*, 5> SOFTWARE = {
        "llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"};
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(), [&](const char* name) {
        return glRenderer.find(name) != std::string::npos;
    });
}

std::unique_ptr<WindowDrawing> OwnRasterizer(SDL_Window* window, const std::string& why,
                                             std::string& chosen) {
    auto drawing = std::make_unique<SurfaceWindowDrawing>(window);
    chosen = "drawing in software, with the game's own rasterizer (" + why + ")";
    return drawing;
}

}  // namespace

std::unique_ptr<WindowDrawing> StartWindowDrawing(SDL_Window* window, RendererChoice choice,
                                                  std::string& chosen) {
    if (choice == RendererChoice::Software) {
        return OwnRasterizer(window, "--renderer software", chosen);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr && choice == RendererChoice::Auto) {
        return OwnRasterizer(window, std::string("no GPU renderer: ") + SDL_GetError(), chosen);
    }
    if (renderer == nullptr) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (renderer == nullptr) {
            throw SdlError(std::string("cannot create a renderer: ") + SDL_GetError());
        }
    }
    SDL_RendererInfo info;
    const std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
    const std::string gl = GlRendererName(name);
    if (choice == RendererChoice::Auto && (name == "software" || DrawsOnTheCpu(gl))) {
        SDL_DestroyRenderer(renderer);
        return OwnRasterizer(
            window,
            name == "software" ? "SDL's renderer is software" : "GL draws on the CPU: " + gl,
            chosen);
    }
    chosen = "drawing with SDL's " + name + " renderer" + (gl.empty() ? "" : " (" + gl + ")");
    return std::make_unique<GpuWindowDrawing>(renderer);
}

}  // namespace engine
