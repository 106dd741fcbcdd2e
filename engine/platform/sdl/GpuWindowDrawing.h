#pragma once

// A window's frames through SDL's renderer: drawn into a target texture, so the last frame can
// be read back for a screenshot and shown again when the window loses its picture, then copied
// to the window.

#include <unordered_map>

#include "engine/platform/sdl/WindowDrawing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GpuWindowDrawing final : public WindowDrawing {
  public:
    // Takes the renderer over. Throws SdlError.
    explicit GpuWindowDrawing(SDL_Renderer* renderer);
    ~GpuWindowDrawing() override;
    GpuWindowDrawing(const GpuWindowDrawing&) = delete;
    GpuWindowDrawing& operator=(const GpuWindowDrawing&) = delete;

    bool DrawableSize(int& width, int& height) const override;
    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    void Show(Color clear, const std::vector<DrawQuad>& quads) override;
    bool ShowAgain() override;
    std::optional<Image> LastFrame() override;

  private:
    void EnsureFrameTarget(int width, int height);
    void ClearUnlessCovered(const DrawQuad* first, bool opaque);
    void DrawNow(const DrawQuad& quad);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;  // a white pixel for plain, rotatable rectangles
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool shown_ = false;  // the frame target holds a finished frame
    bool clearPending_ = false;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_map<SDL_Texture*, bool> opaqueTextures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
