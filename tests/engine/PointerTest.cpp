/*
 * Checks whether the UI or the scene behind it receives a pointer press, how buttons and scroll
 * views react to presses and drags, and that key and text input lasts one frame. The base fixture
 * puts a large press-counting tile behind the canvas, so a press that the UI lets through shows up
 * in the tile's count. ScrollTest extends it with a half-size screen and a button inside
 * scrollable content. Queued events take effect when RunFrames runs, while the press, drag and
 * pointer calls act before they return.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using enginetest::UiTest;

class PressCounter : public engine::Component {
  public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

class PointerTest : public UiTest {
  protected:
    PressCounter* tile = nullptr;

    PointerTest() {
        AddCamera(5);
        auto* object = GameObject::Create("Tile");
        auto* sr = object->AddComponent<engine::SpriteRenderer>();
        sr->sprite = Square(1000);  // 10 units: covers the middle of the screen
        tile = object->AddComponent<PressCounter>();
    }

    // The listener stores the pointer itself, so the int behind clicks must outlive the last click
    // on the button.
    Button* MakeButton(const char* name, engine::Transform* parent, int* clicks) {
        auto* image = MakeImage(name, parent, {300, 150});
        auto* button = image->gameObject->AddComponent<Button>();
        button->AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(PointerTest, UiAboveTheSceneTakesThePressAndTheSceneGetsTheRest) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->transform, &clicks);
    EXPECT_TRUE(engine.Press(button->gameObject));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tile->presses, 0);
    // 540 px below the screen's centre, far outside the 150-unit-high button but still on the
    // tile, which is 10 units or 1920 px high.
    EXPECT_EQ(engine.PressScreen(540, 1500), tile->gameObject);
    EXPECT_EQ(tile->presses, 1);
}

TEST_F(PointerTest, TopmostElementWinsAndInactiveOrPassThroughElementsAreSkipped) {
    int under = 0, over = 0;
    MakeButton("Under", canvas->transform, &under);
    Button* top = MakeButton("Over", canvas->transform, &over);  // drawn later: on top
    engine.PressScreen(540, 960);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    top->gameObject->SetActive(false);
    engine.PressScreen(540, 960);
    EXPECT_EQ(under, 1);

    // An element that catches nothing lets the press through to what lies below.
    auto* label = MakeRect("Caption", canvas->transform, {1080, 1920});
    label->gameObject->AddComponent<engine::ui::Label>()->text = "Hello";
    engine.PressScreen(540, 960);
    EXPECT_EQ(under, 2);

    // Unlike the label before it, a plain image with no button stops the press, so under stays at
    // 2 until the group lets presses through.
    auto* veil = MakeImage("Veil", canvas->transform, {1080, 1920});
    engine.PressScreen(540, 960);
    EXPECT_EQ(under, 2) << "an image catches the pointer";
    veil->gameObject->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    engine.PressScreen(540, 960);
    EXPECT_EQ(under, 3);
    EXPECT_EQ(tile->presses, 0);
}

TEST_F(PointerTest, ButtonClicksOnReleaseOverItAndShowsThePressedLook) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->transform, &clicks);
    engine.PointerDown(540, 960);
    EXPECT_TRUE(button->held());
    RunFrames(1);
    // The UI is drawn after the scene, so the last quad of the frame is the button's image and not
    // the tile.
    EXPECT_FLOAT_EQ(backend.lastFrame().back().tint.r, button->pressedColor.r);
    engine.PointerUp(540, 1800);  // released elsewhere
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->held());

    button->interactable = false;
    engine.PressScreen(540, 960);
    EXPECT_EQ(clicks, 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(backend.lastFrame().back().tint.a, button->disabledColor.a);
    EXPECT_EQ(tile->presses, 0) << "a button that is not interactable still covers the scene";
}

TEST_F(PointerTest, ButtonOfANonInteractableGroupDoesNotClick) {
    int clicks = 0;
    // The group sits on the parent, so this shows that a button obeys the interactable flag of a
    // group above it and not just its own.
    auto* page = MakeRect("Page", canvas->transform, {1080, 1920});
    page->gameObject->AddComponent<engine::ui::CanvasGroup>()->interactable = false;
    MakeButton("Level", page->transform, &clicks);
    engine.PressScreen(540, 960);
    EXPECT_EQ(clicks, 0);
}

class ScrollTest : public PointerTest {
  protected:
    engine::ui::ScrollView* scroll = nullptr;
    engine::ui::RectTransform* content = nullptr;
    int endDrags = 0;
    int clicks = 0;

    // The base constructor has already built the camera, tile and canvas when this body runs; the
    // new screen size halves the canvas scale. Pixel distances in the scroll tests therefore
    // double on the content.
    ScrollTest() {
        backend.SetScreenSize(540, 960);  // half size: one pixel is two canvas units
        auto* viewport = MakeImage("Viewport", canvas->transform, {1080, 1000});
        scroll = viewport->gameObject->AddComponent<engine::ui::ScrollView>();
        content = MakeRect("Content", viewport->transform, {1080, 1000});
        scroll->content = content;
        scroll->onEndDrag.push_back([this] { ++endDrags; });
        MakeButton("Level", content->transform, &clicks);
    }
};

TEST_F(ScrollTest, DragMovesTheContentHorizontallyAndEndsWithTheCallback) {
    // 50 px to the left gives -100 canvas units, and the 20 px downwards are dropped. The button
    // travels with the content, so the release still lands on it; the missing click comes from the
    // drag and not from releasing elsewhere.
    engine.Drag(270, 480, 220, 500);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(endDrags, 1);
    EXPECT_EQ(clicks, 0) << "a drag that began on a button does not click it";
}

TEST_F(ScrollTest, SmallMovementIsStillAPress) {
    // 4 px is too short to start a drag, so the content stays put and the release counts as a
    // click.
    engine.Drag(270, 480, 274, 480);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(endDrags, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollTest, SwitchedOffScrollViewIgnoresDrags) {
    scroll->enabled = false;
    engine.Drag(270, 480, 100, 480);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    EXPECT_EQ(endDrags, 0);

    scroll->enabled = true;
    engine.PointerDown(270, 480);
    engine.PointerMove(200, 480);
    // The content has followed 70 px, or -140 units, by now. The move to 100 would make it -340 if
    // it still counted, and the release must not report the end of a drag.
    scroll->enabled = false;  // a page slide begins mid-drag
    engine.PointerMove(100, 480);
    engine.PointerUp(100, 480);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -140);
    EXPECT_EQ(endDrags, 0);
}

TEST_F(PointerTest, KeysReleasedThisFrameAreReportedForThatFrameOnly) {
    backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, 's'});
    RunFrames(1);
    EXPECT_TRUE(engine::Input::GetKeyUp('s'));
    // The event carried a lower-case key; the query ignores case.
    EXPECT_TRUE(engine::Input::GetKeyUp('S'));
    EXPECT_FALSE(engine::Input::GetKeyUp('a'));
    RunFrames(1);
    EXPECT_FALSE(engine::Input::GetKeyUp('s'));
}

TEST_F(PointerTest, TextTypedThisFrameIsReportedInOrderForThatFrameOnly) {
    // A backspace arrives as a character of the text, so the reader of typedText has to apply it;
    // it does not remove the "B" before it.
    for (const char* text : {"a", "B", "\b", "c"}) {
        engine::InputEvent event{engine::InputEventType::Text};
        event.text = text;
        backend.QueueEvent(event);
    }
    RunFrames(1);
    EXPECT_EQ(engine::Input::typedText(), "aB\bc");
    EXPECT_FALSE(engine::Input::GetKeyUp('a'));  // typing is not a key release
    RunFrames(1);
    EXPECT_EQ(engine::Input::typedText(), "");
}

}  // namespace
