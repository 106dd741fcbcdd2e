#pragma once

// The offscreen frame: two frame buffers in memory drawn by the software rasterizer, so the
// last finished frame can be read back even in the middle of the next one, and the textures
// they are drawn with.

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/software/SoftwareRasterizer.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class SoftwareRenderer {
  public:
    SoftwareRenderer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    TextureId CreateTexture(const Image& image);  // 0 for an image of the wrong size
    void DestroyTexture(TextureId texture);

    void BeginFrame(Color clear);
    void Draw(const DrawQuad& quad);
    void EndFrame();
    // The last finished frame in straight RGBA; nothing before the first one.
    std::optional<Image> FinishedFrame() const;

  private:
    void ClearUnlessCovered(const DrawQuad* first, const SoftwareTexture* texture);

    int width_, height_;
    std::array<std::vector<uint32_t>, 2> frames_;
    int drawing_ = 0;
    std::optional<int> finished_;
    bool inFrame_ = false;
    // The clear waits for the first quad: a full-screen opaque background makes it needless.
    std::optional<Color> pendingClear_;
    SoftwareRasterizer rasterizer_;
    std::unordered_map<TextureId, SoftwareTexture> textures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
