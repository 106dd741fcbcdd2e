#pragma once

// How a window's frames reach the screen: through SDL's renderer on the GPU, or drawn by our
// own rasterizer into the window's surface where the GPU path would itself run in software.
// The backend decides which frames to draw; a drawing only draws and shows them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

struct SDL_Window;

namespace engine {

enum class RendererChoice {
    Auto,      // the GPU when SDL has a hardware renderer, our rasterizer otherwise
    Gpu,       // SDL's renderer, whatever it is
    Software,  // our rasterizer into the window's surface
};

class WindowDrawing {
  public:
    virtual ~WindowDrawing() = default;

    // The drawable size in pixels (HiDPI-aware); false when SDL cannot tell.
    virtual bool DrawableSize(int& width, int& height) const = 0;
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Draws a frame at the drawable size and puts it on the screen.
    virtual void Show(Color clear, const std::vector<DrawQuad>& quads) = 0;
    // Puts the last frame on the screen again: the window lost its picture. False when the
    // frame is gone too, and the next one must be drawn.
    virtual bool ShowAgain() = 0;
    // The last frame shown, in straight RGBA; nothing before the first one.
    virtual std::optional<Image> LastFrame() = 0;
};

class RendererProbe;

// The drawing for `window` as `choice` asks, and in `chosen` one line that says which it is
// and why. For Auto, `probe` (started before SDL's video) tells what SDL's renderer would be.
// Throws SdlError when there is none.
std::unique_ptr<WindowDrawing> StartWindowDrawing(SDL_Window* window, RendererChoice choice,
                                                  RendererProbe& probe, std::string& chosen);

}  // namespace engine
