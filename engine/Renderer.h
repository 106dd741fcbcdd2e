#pragma once

// Draws a frame: the scene's sprites through the main camera, then the UI canvases on top.
// It also keeps the draw order of the last frame, which the pointer follows in reverse.

#include <vector>

#include "engine/platform/Backend.h"

namespace engine {

class Engine;
class SpriteRenderer;

class Renderer {
  public:
    explicit Renderer(Engine& engine) : engine_(engine) {}

    void Render();
    // Sprites in draw order (back to front), as they would be drawn now.
    std::vector<SpriteRenderer*> SortedSprites() const;

  private:
    void DrawSprites();
    Engine& engine_;
};

}  // namespace engine
