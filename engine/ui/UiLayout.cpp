/*
 * Turns anchors, pivots and scales into rectangles on a canvas, and visits the objects of the
 * active canvases in draw order. Frames are built from the canvas downwards: RootFrame starts and
 * ChildFrame adds one level, both for a single object in FrameOf and for whole trees in Walk. A
 * parent's GridLayout runs before its children are measured, because ChildFrame reads the
 * positions it gives them. Canvas rectangles have y up; ToScreen and ScreenToCanvas convert to and
 * from pixels with y down.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Rect UiFrame::CanvasRect() const {
    // A negative scale swaps the corners, so they are sorted again to keep min below max.
    Vector2 a = origin + scale * local.min;
    Vector2 b = origin + scale * local.max;
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

UiFrame RootFrame(const Canvas& canvas) {
    UiFrame frame;
    frame.local = {{0, 0}, canvas.size()};
    return frame;
}

UiFrame ChildFrame(const UiFrame& parent, const Transform& child) {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
    if (auto* rt = child.gameObject->GetComponent<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
    }
    // In a parent spanning 0 to 1000, a child with anchors and pivot at 0.5, sizeDelta 200 and
    // local position 50 has span 0 and its pivot at 550. Its local rectangle is -100 to 100, so it
    // lies from 450 to 650.
    Vector2 parentSize{parent.local.width(), parent.local.height()};
    Vector2 anchorMinPoint = parent.local.min + parentSize * anchorMin;
    Vector2 anchorMaxPoint = parent.local.min + parentSize * anchorMax;
    Vector2 span = anchorMaxPoint - anchorMinPoint;
    Vector2 size = span + sizeDelta;
    Vector2 pivotPoint =
        anchorMinPoint + span * pivot + Vector2{child.localPosition.x, child.localPosition.y};
    UiFrame frame;
    frame.origin = parent.origin + parent.scale * pivotPoint;
    frame.scale = parent.scale * Vector2{child.localScale.x, child.localScale.y};
    // Measured from the pivot, so scaling the object leaves the pivot in place.
    frame.local = {{-size.x * pivot.x, -size.y * pivot.y},
                   {size.x * (1 - pivot.x), size.y * (1 - pivot.y)}};
    return frame;
}

bool FrameOf(const Transform& transform, UiFrame& frame, const Canvas** canvasOut) {
    std::vector<const Transform*> chain;
    const Canvas* canvas = nullptr;
    // Stops at the nearest canvas, whose own object stays out of the chain: every entry therefore
    // has a parent, which the loop below relies on.
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (auto* c = t->gameObject->GetComponent<Canvas>()) {
            canvas = c;
            break;
        }
        chain.push_back(t);
    }
    if (!canvas)
        return false;
    frame = RootFrame(*canvas);
    // Outermost first, since each frame is computed from its parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* grid = (*it)->parent()->gameObject->GetComponent<GridLayout>()) {
            grid->ApplyLayout();
        }
        frame = ChildFrame(frame, **it);
    }
    if (canvasOut)
        *canvasOut = canvas;
    return true;
}

Rect ToScreen(const Canvas& canvas, const Rect& r) {
    float s = canvas.scaleFactor();
    float h = static_cast<float>(Screen::height());
    // The flip makes the top edge the smaller y: at scale 2 in a window 1000 high, y from 100 to
    // 300 becomes 400 to 800.
    return {{r.min.x * s, h - r.max.y * s}, {r.max.x * s, h - r.min.y * s}};
}

Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screen) {
    float s = canvas.scaleFactor();
    if (s <= 0)
        return {};
    return {screen.x / s, (Screen::height() - screen.y) / s};
}

namespace {

// Rectangles that do not meet give a min beyond the max, and Contains is then false for every
// point.
Rect Intersect(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

void Visit(const UiNode& node, const std::function<void(const UiNode&)>& visit) {
    // The parent comes before its children, so they are drawn over it.
    visit(node);
    GameObject* object = node.object;
    if (auto* grid = object->GetComponent<GridLayout>(); grid && grid->enabled)
        grid->ApplyLayout();
    // Narrowed for the children only: the scroll view's own node keeps the clip it was given.
    Rect clip = node.clip;
    if (auto* scroll = object->GetComponent<ScrollView>(); scroll && scroll->clipContent) {
        clip = Intersect(clip, ToScreen(*node.canvas, node.frame.CanvasRect()));
    }
    // A child may be removed by nothing here, but copy: visitors must not see a changed list.
    std::vector<Transform*> children = object->transform->children();
    for (Transform* child : children) {
        GameObject* c = child->gameObject;
        // Skipping a child skips its whole subtree.
        if (!c->activeSelf() || c->IsDestroyed())
            continue;
        UiNode next = node;
        next.object = c;
        next.frame = ChildFrame(node.frame, *child);
        next.clip = clip;
        if (auto* group = c->GetComponent<CanvasGroup>()) {
            next.alpha *= group->alpha;
            // Only the outermost group becomes the layer; deeper ones just multiply alpha. With
            // 0.5 around 0.8, alpha is 0.4 and layerAlpha 0.5, which leaves 0.8 within the
            // picture.
            if (next.layer == nullptr) {
                next.layer = group;
                next.layerAlpha = next.alpha;
            }
            next.interactable = next.interactable && group->interactable;
            next.blocksRaycasts = next.blocksRaycasts && group->blocksRaycasts;
        }
        Visit(next, visit);
    }
}

}  // namespace

void Walk(const std::function<void(const UiNode&)>& visit) {
    Engine* e = Engine::current();
    if (!e)
        return;
    std::vector<Canvas*> canvases;
    for (Component* c : e->liveComponents()) {
        if (c->IsDestroyed())
            continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isActiveAndEnabled()) {
            canvases.push_back(canvas);
        }
    }
    // Stable, so canvases of equal sortOrder keep the order of the engine's component list.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    constexpr float BIG = std::numeric_limits<float>::max();
    for (Canvas* canvas : canvases) {
        UiNode root{canvas->gameObject,        RootFrame(*canvas), canvas, 1, true, true,
                    {{-BIG, -BIG}, {BIG, BIG}}};
        // Visit reads the groups of children only, so one on the canvas object itself is applied
        // here.
        if (auto* group = canvas->gameObject->GetComponent<CanvasGroup>()) {
            root.alpha = root.layerAlpha = group->alpha;
            root.layer = group;
            root.interactable = group->interactable;
            root.blocksRaycasts = group->blocksRaycasts;
        }
        Visit(root, visit);
    }
}

}  // namespace engine::ui
