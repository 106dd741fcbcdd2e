/*
 * Flattens the walk over the canvases into a list of visible elements and answers the queries of
 * scripts and keyboard focus from it. ShownElements builds the list; the searches, the picture
 * rectangles and the dump each filter or print a fresh one, so an answer describes the UI only at
 * the moment of the call. The two button queries also fetch the pointer targets and test the
 * button's centre against them. The code relies on both lists being in drawing order, and on a
 * subtree directly following its root.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

namespace {

// Rectangles that don't overlap give a max below the min: spans 0..10 and 20..30 yield 20..10, a
// width of -10. Callers must test the result with HasArea before using it.
Rect Intersect(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool HasArea(const Rect& r) {
    return r.width() > 0 && r.height() > 0;
}

// Counts the steps up to the nearest object with a Canvas, so the canvas object itself gets 0. The
// label searches compare these depths to tell where a button's subtree ends.
int DepthBelowCanvas(const GameObject* object) {
    int depth = 0;
    for (const Transform* t = object->transform; t && !t->gameObject->GetComponent<Canvas>();
         t = t->parent()) {
        ++depth;
    }
    return depth;
}

// A picture that holds other elements is the backdrop of a panel.
ElementKind KindOf(const GameObject* object) {
    // The order of the tests decides for objects with several components: a button that also
    // carries a label or a picture is still a button. A switched-off Button counts here too;
    // Pressable judges its state.
    if (object->GetComponent<Button>())
        return ElementKind::ButtonKind;
    if (object->GetComponent<Label>())
        return ElementKind::LabelKind;
    if (object->GetComponent<Graphic>() && object->transform->childCount() == 0)
        return ElementKind::ImageKind;
    return ElementKind::PanelKind;
}

const char* KindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::LabelKind:
            return "label";
        case ElementKind::ImageKind:
            return "image";
        case ElementKind::ButtonKind:
            return "button";
        case ElementKind::PanelKind:
            break;
    }
    return "panel";
}

// Joins the button's own state with the flags the walk put on the node; either side alone can
// refuse the press.
bool Pressable(const UiNode& node) {
    auto* button = node.object->GetComponent<Button>();
    return button && button->isActiveAndEnabled() && button->interactable && node.interactable &&
           node.blocksRaycasts;
}

// A press at the element's centre lands on it (or inside it), not on something drawn over it.
bool ReachesCentre(const UiElement& element, const std::vector<UiTarget>& targets) {
    // The centre is that of the visible part: a button spanning 0..200 of which a scroll view
    // shows 0..100 is tested at 50.
    const Vector2 centre = element.shownRect.center();
    // Targets are ordered topmost last, so the backward scan meets the topmost one first, and that
    // one alone decides. A child of the button that catches the pointer still counts as the
    // button.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        if (target->screenRect.Contains(centre))
            return target->object->transform->IsChildOf(element.object->transform);
    }
    return false;
}

// Whole canvas units keep a dump readable; a fraction would only be rounding noise.
long Units(float value) {
    return std::lround(value);
}

}  // namespace

float ReferenceScale() {
    // The smaller ratio lets the whole reference canvas fit: a 1080 x 960 window gives min(1, 0.5)
    // = 0.5.
    return std::min(Screen::width() / REFERENCE_CANVAS.x, Screen::height() / REFERENCE_CANVAS.y);
}

Vector2 ReferenceToScreen(Vector2 canvasPoint) {
    const float scale = ReferenceScale();
    return {canvasPoint.x * scale, canvasPoint.y * scale};
}

Rect ScreenToReference(const Rect& r) {
    const float scale = ReferenceScale();
    // A window without size has scale 0; the empty rectangle avoids dividing by it.
    if (scale <= 0)
        return {};
    return {{r.min.x / scale, r.min.y / scale}, {r.max.x / scale, r.max.y / scale}};
}

std::vector<UiElement> ShownElements() {
    const Rect window{{0, 0},
                      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    std::vector<UiElement> shown;
    Walk([&](const UiNode& node) {
        if (node.alpha <= 0)
            return;
        UiElement element;
        element.object = node.object;
        element.screenRect = ToScreen(*node.canvas, node.frame.CanvasRect());
        // The whole rectangle stays in screenRect, while this one is cut by the window and then by
        // the node's clip. Elements left without area are dropped below.
        element.shownRect = Intersect(Intersect(element.screenRect, window), node.clip);
        if (!HasArea(element.shownRect))
            return;
        element.depth = DepthBelowCanvas(node.object);
        element.kind = KindOf(node.object);
        if (auto* label = node.object->GetComponent<Label>())
            element.text = label->text;
        // Only buttons can be marked disabled; other kinds keep false even inside a group that
        // takes no input.
        element.disabled = element.kind == ElementKind::ButtonKind && !Pressable(node);
        shown.push_back(std::move(element));
    });
    // A button reads as its first shown label: the elements of its subtree follow it directly.
    for (size_t i = 0; i < shown.size(); ++i) {
        // This needs a second pass, because a button enters the list before its labels. Text from
        // a label on the button's own object is kept.
        if (shown[i].kind != ElementKind::ButtonKind || !shown[i].text.empty())
            continue;
        // The subtree ends at the first element no deeper than the button: after a button at depth
        // 2, depths 3, 4, 2 give two candidates and then stop the scan.
        for (size_t j = i + 1; j < shown.size() && shown[j].depth > shown[i].depth; ++j) {
            if (shown[j].kind == ElementKind::LabelKind && !shown[j].text.empty()) {
                shown[i].text = shown[j].text;
                break;
            }
        }
    }
    return shown;
}

std::vector<Rect> ShownGraphicRects(const Transform& root) {
    std::vector<Rect> rects;
    for (const UiElement& element : ShownElements()) {
        if (element.object->GetComponent<Graphic>() && element.object->transform->IsChildOf(&root))
            rects.push_back(element.shownRect);
    }
    return rects;
}

std::optional<UiElement> FindPressableButton(const std::string& name) {
    const std::vector<UiElement> shown = ShownElements();
    const std::vector<UiTarget> targets = Targets();
    // Runs backwards so that, among buttons of the same name, the one drawn last is tried first.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->kind != ElementKind::ButtonKind || it->disabled)
            continue;
        bool named = it->object->name == name;
        // Any shown label of the button counts: a level button shows its number and its score.
        for (auto label = it.base(); !named && label != shown.end() && label->depth > it->depth;
             ++label) {
            named = label->kind == ElementKind::LabelKind && label->text == name;
        }
        if (!named)
            continue;
        // A covered match does not end the search; a lower button of the same name may still be
        // reachable.
        if (ReachesCentre(*it, targets))
            return *it;
    }
    return std::nullopt;
}

std::vector<UiElement> ReachableButtons() {
    const std::vector<UiTarget> targets = Targets();
    std::vector<UiElement> reachable;
    // The list is a temporary owned by the loop, so its elements can be moved out once the tests
    // have read them.
    for (UiElement& element : ShownElements()) {
        if (element.kind == ElementKind::ButtonKind && !element.disabled &&
            ReachesCentre(element, targets))
            reachable.push_back(std::move(element));
    }
    return reachable;
}

std::string DumpUi() {
    std::ostringstream out;
    const Button* focused = Focus::Current();
    for (const UiElement& element : ShownElements()) {
        // Uses the whole rectangle, so a partly scrolled-out element is printed at its full size
        // and position.
        const Rect r = ScreenToReference(element.screenRect);
        out << std::string(static_cast<size_t>(element.depth) * 2, ' ') << KindName(element.kind)
            << ' ' << element.object->name << " \"" << element.text << "\" " << Units(r.min.x)
            << ' ' << Units(r.min.y) << ' ' << Units(r.width()) << ' ' << Units(r.height());
        if (element.disabled)
            out << " disabled";
        if (focused != nullptr && element.object->GetComponent<Button>() == focused)
            out << " focused";
        out << '\n';
    }
    return out.str();
}

}  // namespace engine::ui
