/*
 * Turns the canvases' nodes into quads for the backend and into pointer targets. Collect copies
 * one walk into a DrawList and notes the last picture that hides the whole window; Draw then
 * starts at that picture, so Collect must run first and the nodes' objects must still exist.
 * Targets makes its own walk, in the same order. ClippedQuad does the clipping arithmetic for
 * DrawClipped and for callers that want the quad without drawing it.
 */
#include "engine/ui/UiRenderer.h"

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

std::optional<DrawQuad> ClippedQuad(const Rect& r, const Rect& clip, QuadSource source,
                                    Color tint) {
    // Refusing an empty rectangle here also protects the divisions by its width and height below.
    if (r.width() <= 0 || r.height() <= 0 || tint.a <= 0)
        return std::nullopt;
    float x0 = std::max(r.min.x, clip.min.x), x1 = std::min(r.max.x, clip.max.x);
    float y0 = std::max(r.min.y, clip.min.y), y1 = std::min(r.max.y, clip.max.y);
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    // The texture rectangle shrinks with the clipped part.
    auto u = [&](float x) {
        // Measured from the unclipped rectangle: for 0..100 clipped to 25..100, with u running
        // from 0 to 1, the left edge samples 0.25 and the right edge 1. The quad itself gets
        // centre 62.5 and width 75.
        return source.u0 + (source.u1 - source.u0) * (x - r.min.x) / r.width();
    };
    auto v = [&](float y) {
        return source.v0 + (source.v1 - source.v0) * (y - r.min.y) / r.height();
    };
    DrawQuad quad;
    quad.texture = source.texture;
    quad.centerX = (x0 + x1) / 2;
    quad.centerY = (y0 + y1) / 2;
    quad.width = x1 - x0;
    quad.height = y1 - y0;
    quad.tint = tint;
    quad.u0 = u(x0);
    quad.u1 = u(x1);
    quad.v0 = v(y0);
    quad.v1 = v(y1);
    return quad;
}

void DrawClipped(const Rect& r, const Rect& clip, QuadSource source, Color tint) {
    if (const std::optional<DrawQuad> quad = ClippedQuad(r, clip, source, tint))
        Engine::current()->backend().Draw(*quad);
}

namespace {

// The tint of an enabled button applies to the graphics on its own object; other nodes get a
// default-built Color.
Color LookOf(const UiNode& node) {
    if (auto* button = node.object->GetComponent<Button>(); button && button->enabled)
        return button->Tint();
    return {};
}

// A plain, whole, opaque picture over the whole window hides everything drawn before it.
bool CoversWindow(const UiNode& node) {
    auto* image = node.object->GetComponent<Image>();
    // The exact type is required because a class derived from Image may draw something other than
    // one full picture. A partial fill would leave part of the window uncovered.
    if (image == nullptr || typeid(*image) != typeid(Image) || !image->enabled ||
        !image->sprite.opaque() || image->fillAmount < 1)
        return false;
    const Color tint = Multiply(image->color, LookOf(node));
    // Opacity must survive the button's tint and the group's fade: an opaque picture in a group at
    // 0.5 hides nothing completely.
    if (tint.a * node.alpha < 1)
        return false;
    const Rect r = ToScreen(*node.canvas, node.frame.CanvasRect());
    // The clip has to span the window as well, since a full-size picture inside a smaller scroll
    // view shows only in part.
    return r.min.x <= 0 && r.min.y <= 0 && r.max.x >= Screen::width() &&
           r.max.y >= Screen::height() && node.clip.min.x <= 0 && node.clip.min.y <= 0 &&
           node.clip.max.x >= Screen::width() && node.clip.max.y >= Screen::height();
}

}  // namespace

void Collect(DrawList& list) {
    list.nodes.clear();
    list.cover = -1;
    Walk([&](const UiNode& node) {
        // The index is taken before the node is added, so it is the node's own position, and a
        // later cover replaces an earlier one. With covers at 3 and 7 among ten nodes, Draw
        // handles 7 to 9.
        if (CoversWindow(node))
            list.cover = static_cast<int>(list.nodes.size());
        list.nodes.push_back(node);
    });
}

void Draw(const DrawList& list) {
    Backend& backend = Engine::current()->backend();
    // Without the max, a cover of -1 would turn into a huge unsigned index and nothing would be
    // drawn.
    for (size_t i = static_cast<size_t>(std::max(list.cover, 0)); i < list.nodes.size(); ++i) {
        const UiNode& node = list.nodes[i];
        const Color look = LookOf(node);
        // A faded group's quads go at their opacity within it, the group's fade beside them.
        const float withinLayer = node.layerAlpha > 0 ? node.alpha / node.layerAlpha : 0;
        backend.SetLayer(node.layer != nullptr ? node.layer->id : 0, node.layerAlpha);
        for (const auto& c : node.object->components()) {
            auto* graphic = c->AsGraphic();
            if (!graphic || graphic->IsDestroyed() || !graphic->enabled)
                continue;
            Color tint = Multiply(graphic->color, look);
            tint.a *= withinLayer;
            graphic->Draw(node, tint);
        }
    }
    // Leaves the backend on layer 0 at full opacity, so that later drawing does not inherit the
    // last node's layer.
    backend.SetLayer(0, 1);
}

std::vector<UiTarget> Targets() {
    std::vector<UiTarget> targets;
    Walk([&](const UiNode& node) {
        if (!node.blocksRaycasts)
            return;
        bool catches = false;
        for (const auto& c : node.object->components()) {
            if (c->IsDestroyed() || !c->enabled)
                continue;
            if (auto* graphic = c->AsGraphic())
                catches |= graphic->raycastTarget;
            // Buttons and scroll views catch the pointer even when no graphic on their object is a
            // raycast target.
            if (dynamic_cast<Button*>(c.get()) || dynamic_cast<ScrollView*>(c.get())) {
                catches = true;
            }
        }
        if (!catches)
            return;
        Rect screen = ToScreen(*node.canvas, node.frame.CanvasRect());
        Rect clipped{
            {std::max(screen.min.x, node.clip.min.x), std::max(screen.min.y, node.clip.min.y)},
            {std::min(screen.max.x, node.clip.max.x), std::min(screen.max.y, node.clip.max.y)}};
        if (clipped.width() <= 0 || clipped.height() <= 0)
            return;
        // A target that is not interactable is still listed, so it keeps covering what lies
        // beneath it.
        targets.push_back({node.object, clipped, node.interactable});
    });
    return targets;
}

}  // namespace engine::ui
