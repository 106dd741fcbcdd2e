/*
 * Builds the objects that UI tests work on and reads back where they end up on the screen. The
 * canvas is made with the fixture, once the base class has set up the engine, so a derived
 * fixture's own initialisers can already hang elements on it. MakeImage builds on MakeRect, which
 * sets the size before the position.
 */
#pragma once

// A canvas on the headless engine, with helpers to build UI trees.

#include "EngineTestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

class UiTest : public EngineTest {
  protected:
    engine::ui::Canvas* canvas = MakeCanvas();

    static engine::ui::Canvas* MakeCanvas() {
        auto* object = engine::GameObject::Create("Canvas");
        return object->AddComponent<engine::ui::Canvas>();
    }

    static engine::ui::RectTransform* MakeRect(const char* name, engine::Transform* parent,
                                               engine::Vector2 size,
                                               engine::Vector2 position = {}) {
        auto* object = engine::GameObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return rect;
    }

    engine::ui::Image* MakeImage(const char* name, engine::Transform* parent, engine::Vector2 size,
                                 engine::Vector2 position = {}) {
        auto* rect = MakeRect(name, parent, size, position);
        return rect->gameObject->AddComponent<engine::ui::Image>();
    }

    engine::ui::Rect ScreenRectOf(engine::Component* c) {
        engine::ui::Rect r;
        // A failed lookup marks the test as failed but does not stop it; the caller then gets the
        // default rectangle.
        EXPECT_TRUE(c->GetComponent<engine::ui::RectTransform>()->ScreenRect(r));
        return r;
    }
};

}  // namespace enginetest
