/*
 * Picks how a window is drawn, going from the cheapest evidence to the dearest: the caller's
 * choice, then the probe's answer, then a renderer really created on the window. Under Auto, each
 * sign that SDL would draw on the CPU, or cannot draw at all, leads to the program's own
 * rasterizer. An explicit Gpu choice skips those checks and accepts even SDL's software renderer.
 * Each successful path leaves its explanation in `chosen`.
 */
#include "engine/platform/sdl/WindowDrawing.h"
#include "engine/platform/sdl/GpuWindowDrawing.h"
#include "engine/platform/sdl/RendererProbe.h"
#include "engine/platform/sdl/SdlError.h"
#include "engine/platform/sdl/SurfaceWindowDrawing.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// GL drivers that draw on the CPU, several threads of it: our rasterizer does the same frame
// on one core for a fraction of the work.
bool DrawsOnTheCpu(std::string glRenderer) {
    // Lower case on both sides makes the search ignore case. The unsigned char parameter matters:
    // std::tolower is undefined for negative values.
    std::transform(glRenderer.begin(), glRenderer.end(), glRenderer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<const char*, 5> SOFTWARE = {
        "llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"};
    // Looks for a part of the string, since drivers add details: "llvmpipe (LLVM, 256 bits)" still
    // matches.
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(), [&](const char* name) {
        return glRenderer.find(name) != std::string::npos;
    });
}

std::unique_ptr<WindowDrawing> OwnRasterizer(SDL_Window* window, const std::string& why,
                                             std::string& chosen) {
    // The constructor throws when the window has no surface; `chosen` is then left as it was.
    auto drawing = std::make_unique<SurfaceWindowDrawing>(window);
    chosen = "drawing in software, with the game's own rasterizer (" + why + ")";
    return drawing;
}

// Why the GPU path was passed over, when its renderer would draw on the CPU.
std::string Reason(const std::string& sdlName, const std::string& glRenderer) {
    return sdlName == "software" ? "SDL's renderer is software"
                                 : "GL draws on the CPU: " + glRenderer;
}

}  // namespace

std::unique_ptr<WindowDrawing> StartWindowDrawing(SDL_Window* window, RendererChoice choice,
                                                  RendererProbe& probe, std::string& chosen) {
    if (choice == RendererChoice::Software) {
        return OwnRasterizer(window, "--renderer software", chosen);
    }
    if (choice == RendererChoice::Auto) {
        // Without an answer from the probe nothing is decided here, and the checks after the
        // renderer's creation take over.
        if (const std::optional<RendererFound> found = probe.Wait()) {
            if (found->sdlName.empty()) {
                return OwnRasterizer(
                    window, found->noGpuDevice ? "no GPU device" : "no GPU renderer", chosen);
            }
            if (found->sdlName == "software" || DrawsOnTheCpu(found->glRenderer)) {
                return OwnRasterizer(window, Reason(found->sdlName, found->glRenderer), chosen);
            }
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr && choice == RendererChoice::Auto) {
        return OwnRasterizer(window, std::string("no GPU renderer: ") + SDL_GetError(), chosen);
    }
    if (renderer == nullptr) {
        // Only an explicit Gpu choice gets this far without a renderer, as Auto has already
        // returned.
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (renderer == nullptr) {
            throw SdlError(std::string("cannot create a renderer: ") + SDL_GetError());
        }
    }
    SDL_RendererInfo info;
    const std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
    const std::string gl = GlRendererName(name);
    // Without a probe's answer the renderer is tried here.
    if (choice == RendererChoice::Auto && (name == "software" || DrawsOnTheCpu(gl))) {
        // The renderer has to go first: SDL does not allow a window's surface to be used together
        // with a renderer on the same window.
        SDL_DestroyRenderer(renderer);
        return OwnRasterizer(window, Reason(name, gl), chosen);
    }
    chosen = "drawing with SDL's " + name + " renderer" + (gl.empty() ? "" : " (" + gl + ")");
    return std::make_unique<GpuWindowDrawing>(renderer);
}

}  // namespace engine
