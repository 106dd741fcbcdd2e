#pragma once

// Draws the canvases and finds what the pointer is over.

#include <optional>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

struct UiTarget {
    GameObject* object;
    Rect screenRect;  // already clipped
    bool interactable;
};

// The draw position of the last opaque picture that covers the whole window, or -1: nothing
// before it can be seen, the scene's sprites included.
int WindowCover();
// Draws the canvases from the node at draw position `from` on.
void Draw(Engine& engine, int from = 0);
// Elements that catch the pointer, in draw order (topmost last).
std::vector<UiTarget> Targets();
// Draws one quad of a UI rectangle, clipped, with a texture rectangle.
struct QuadSource {
    TextureId texture;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
void DrawClipped(const Rect& screenRect, const Rect& clip, QuadSource source, Color tint);
// The quad DrawClipped would draw, or nothing when no part of it shows.
std::optional<DrawQuad> ClippedQuad(const Rect& screenRect, const Rect& clip, QuadSource source,
                                    Color tint);

}  // namespace engine::ui
