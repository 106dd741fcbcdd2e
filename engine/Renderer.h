#pragma once

// Draws a frame: the scene's sprites through the main camera, then the UI canvases on top.
// It also keeps the draw order of the last frame, which the pointer follows in reverse.

#include <memory>
#include <vector>

#include "engine/Pixels.h"

namespace engine {

class Engine;
class SpriteRenderer;

namespace ui {
struct DrawList;
}

class Renderer {
  public:
    explicit Renderer(Engine& engine);
    ~Renderer();

    void Render();
    // Sprites in draw order (back to front), as they would be drawn now.
    std::vector<SpriteRenderer*> SortedSprites() const;

  private:
    void DrawSprites();
    Engine& engine_;
    std::unique_ptr<ui::DrawList> drawList_;  // kept to spare its allocation each frame
};

}  // namespace engine
