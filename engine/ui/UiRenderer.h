#pragma once

// Draws the canvases and finds what the pointer is over.

#include <optional>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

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

// The UI of a frame in draw order, from one walk over the canvases, and the position of the
// last opaque picture that covers the whole window, or -1: nothing before it can be seen, the
// scene's sprites included.
struct DrawList {
    std::vector<UiNode> nodes;
    int cover = -1;
};
void Collect(DrawList& list);
// Draws the list's nodes from its cover on.
void Draw(const DrawList& list);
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
