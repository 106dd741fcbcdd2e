/*
 * Turns pointer down, move and up into button clicks, scroll drags and OnPointerDown calls. Down
 * searches the UI targets first and notes the ids of a button and a scroll view; with no UI target
 * it delivers the press to a sprite at once. Move may turn the press into a drag, which drops the
 * button. Up ends the drag or clicks, and Release clears the state for the next press.
 */
#include "engine/PointerRouter.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {

// A disabled or inactive button counts as none, so callers need only one null check.
ui::Button* ButtonOf(GameObject* object) {
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    return button && button->isActiveAndEnabled() ? button : nullptr;
}

ui::ScrollView* ScrollOf(GameObject* object) {
    auto* scroll = object ? object->GetComponent<ui::ScrollView>() : nullptr;
    return scroll && scroll->isActiveAndEnabled() ? scroll : nullptr;
}

}  // namespace

GameObject* PointerRouter::UiObjectAt(Vector2 screen) const {
    auto targets = ui::Targets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->screenRect.Contains(screen))
            return it->object;
    }
    return nullptr;
}

GameObject* PointerRouter::SceneObjectAt(Vector2 screen) const {
    Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    auto sprites = engine_.renderer().SortedSprites();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        if ((*it)->Contains({world.x, world.y}))
            return (*it)->gameObject;
    }
    return nullptr;
}

// Also runs at the start of Down, so a press that never got its Up leaves no button held.
void PointerRouter::Release() {
    if (auto* button = ButtonOf(engine_.FindById(buttonObject_)))
        button->SetHeld(false);
    buttonObject_ = 0;
    scrollObject_ = 0;
    dragging_ = false;
}

GameObject* PointerRouter::Down(Vector2 screen) {
    Release();
    downAt_ = screen;
    auto targets = ui::Targets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (!it->screenRect.Contains(screen))
            continue;
        // The nearest button and scroll view above the element take its events.
        for (Transform* t = it->object->transform; t; t = t->parent()) {
            GameObject* o = t->gameObject;
            // A button that can't be used is passed over and the walk goes on, so one further up
            // may still take the press.
            if (!buttonObject_ && it->interactable && o->GetComponent<ui::Button>()) {
                if (auto* button = ButtonOf(o); button && button->interactable) {
                    button->SetHeld(true);
                    buttonObject_ = o->id();
                }
            }
            if (!scrollObject_ && ScrollOf(o))
                scrollObject_ = o->id();
            if (o->GetComponent<ui::Canvas>())
                break;
        }
        // The element takes the press even when no button or scroll view was found, so sprites
        // behind it are not reached.
        return it->object;
    }

    GameObject* hit = SceneObjectAt(screen);
    if (hit)
        DeliverPress(hit);
    return hit;
}

void PointerRouter::DeliverPress(GameObject* object) {
    // The press bubbles up, so that a picture inside an object reaches the object's behaviour.
    std::vector<Component*> receivers;
    // Receivers are gathered before the first call, since a handler may add components or change
    // parents during the walk. Each is checked again just before its call, as an earlier handler
    // may have destroyed or disabled it.
    for (Transform* t = object->transform; t; t = t->parent()) {
        for (const auto& c : t->gameObject->components())
            receivers.push_back(c.get());
    }
    Engine* engine = Engine::current();
    for (Component* c : receivers) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled())
            continue;
        if (engine)
            engine->Guard([c] { c->OnPointerDown(); });
        else
            c->OnPointerDown();
    }
}

void PointerRouter::Move(Vector2 screen) {
    GameObject* scrollObject = engine_.FindById(scrollObject_);
    auto* scroll = ScrollOf(scrollObject);
    if (!scroll)
        return;
    Vector2 moved = screen - downAt_;
    if (!dragging_) {
        // A move of (6, 8) has length 10 and starts the drag; (6, 7), about 9.2, does not. Once
        // started, the drag goes on even if the pointer comes back.
        if (std::hypot(moved.x, moved.y) < DRAG_THRESHOLD)
            return;
        dragging_ = true;
        if (auto* button = ButtonOf(engine_.FindById(buttonObject_)))
            button->SetHeld(false);
        buttonObject_ = 0;  // a drag is no click
        scroll->BeginDrag();
    }
    if (!scroll->content)
        return;
    // Pointer movement in the units of the content's parent.
    ui::UiFrame parentFrame;
    const ui::Canvas* canvas = nullptr;
    Transform* contentParent = scroll->content->transform->parent();
    if (!contentParent || !ui::FrameOf(*contentParent, parentFrame, &canvas))
        return;
    float s = canvas->scaleFactor();
    // The offset counts from the press, not from the last Move. With s = 2 and a parent scale of
    // 1, (20, 30) pixels become (10, -15).
    Vector2 offset{moved.x / s, -moved.y / s};
    if (parentFrame.scale.x != 0)
        offset.x /= parentFrame.scale.x;
    if (parentFrame.scale.y != 0)
        offset.y /= parentFrame.scale.y;
    scroll->DragTo(offset);
}

void PointerRouter::Up(Vector2 screen) {
    if (dragging_) {
        GameObject* scrollObject = engine_.FindById(scrollObject_);
        // Asks for the component directly, not through ScrollOf, so a scroll view disabled during
        // the drag still gets its EndDrag.
        if (auto* scroll = scrollObject ? scrollObject->GetComponent<ui::ScrollView>() : nullptr) {
            scroll->EndDrag();
        }
    } else if (GameObject* buttonObject = engine_.FindById(buttonObject_)) {
        GameObject* over = UiObjectAt(screen);
        auto* button = ButtonOf(buttonObject);
        if (button)
            button->SetHeld(false);
        // The topmost element may be a picture or text inside the button, hence the test by
        // ancestry. The held state is already cleared when Click runs.
        if (button && over && over->transform->IsChildOf(buttonObject->transform))
            button->Click();
    }
    Release();
}

}  // namespace engine
