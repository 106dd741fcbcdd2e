#pragma once

// A window's frames drawn by our own rasterizer straight into the window's surface (into a
// frame of its own and copied over where the surface's pixels are not ours), then only the
// rectangles that differ from the picture on the screen sent to the display. For machines where
// SDL's renderer would itself draw in software (no GPU, a virtual machine, a remote desktop): a
// moving piece then costs its own few rectangles, not a frame.

#include <vector>

#include "engine/platform/sdl/WindowDrawing.h"
#include "engine/platform/software/SoftwareRenderer.h"

struct SDL_Rect;

namespace engine {

class SurfaceWindowDrawing final : public WindowDrawing {
  public:
    // Throws SdlError when the window has no surface.
    explicit SurfaceWindowDrawing(SDL_Window* window);

    bool DrawableSize(int& width, int& height) const override;
    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    void Show(Color clear, const std::vector<DrawQuad>& quads) override;
    bool ShowAgain() override;
    std::optional<Image> LastFrame() override;

  private:
    // Copies what changed into the surface (all of it when `whole`) and sends those rectangles.
    void CopyToSurface(bool whole);

    SDL_Window* window_;
    SoftwareRenderer frame_;
    bool shown_ = false;         // the frame holds a finished picture
    bool surfaceHolds_ = false;  // the surface holds that picture
    std::vector<SDL_Rect> changed_;
};

}  // namespace engine
