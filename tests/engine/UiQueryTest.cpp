// The UI as a script sees it: the dump of the shown elements, and the buttons a press by name
// can reach.

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQuery.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::FindPressableButton;
using engine::ui::Label;
using enginetest::UiTest;

// Each test starts from the same tree, built by the member initialisers in the order they are
// declared. The canvas comes from the base class and so exists first, and dialog has to stay above
// the members that take it as their parent. The order of title, ok and later is also the order in
// which the dump lists them.
class UiQueryTest : public UiTest {
  protected:
    // A dialog of 600 x 400 in the middle of the 1080 x 1920 canvas, a title and two buttons.
    Transform* dialog = MakeImage("Dialog", canvas->transform, {600, 400})->transform;
    Label* title = AddLabel("Title", dialog, {500, 80}, {0, 120}, "Paused");
    Button* ok = AddButton("OkButton", dialog, {-150, -100}, "Resume");
    Button* later = AddButton("LaterButton", dialog, {150, -100}, "Later");

    Label* AddLabel(const char* name, Transform* parent, Vector2 size, Vector2 position,
                    const std::string& text) {
        auto* label = MakeRect(name, parent, size, position)->gameObject->AddComponent<Label>();
        label->text = text;
        return label;
    }

    // The label fills the button, as a caption does.
    Button* AddButton(const char* name, Transform* parent, Vector2 position,
                      const std::string& caption) {
        // The position is the offset of the button's centre from the dialog's centre, with y
        // pointing up.
        auto* image = MakeImage(name, parent, {200, 100}, position);
        auto* label = GameObject::Create("Caption", image->transform)->AddComponent<Label>();
        label->text = caption;
        auto* button = image->gameObject->AddComponent<Button>();
        // The listener keeps the bare name pointer, so the name must outlive the button, as a
        // string literal does. Clicked is declared after the buttons, which is fine because the
        // listener touches it on a press and not while the members are built.
        button->AddListener([this, name] { clicked.push_back(name); });
        return button;
    }

    std::vector<std::string> clicked;
};

// The dump counts y downwards from the top, while positions count it upwards from the parent's
// centre. OkButton at (-150, -100) has its centre at 540 - 150 = 390 and 960 + 100 = 1060; half of
// 200 x 100 less gives 290 1010.
TEST_F(UiQueryTest, DumpListsTheShownElementsInDrawingOrderInCanvasUnitsFromTheTopLeft) {
    later->interactable = false;
    EXPECT_EQ(engine::ui::DumpUi(),
              "panel Canvas \"\" 0 0 1080 1920\n"
              "  panel Dialog \"\" 240 760 600 400\n"
              "    label Title \"Paused\" 290 800 500 80\n"
              "    button OkButton \"Resume\" 290 1010 200 100\n"
              "      label Caption \"Resume\" 290 1010 200 100\n"
              "    button LaterButton \"Later\" 590 1010 200 100 disabled\n"
              "      label Caption \"Later\" 590 1010 200 100\n");
}

TEST_F(UiQueryTest, DumpLeavesOutWhatThePlayerCannotSee) {
    // The centre lies at 540 + 2000 = 2540, so even the left edge at 2490 is past the canvas width
    // of 1080.
    MakeImage("Away", canvas->transform, {100, 100}, {2000, 0});               // beyond the window
    MakeImage("Zero", dialog, {100, 100})->transform->localScale = {0, 0, 1};  // scaled away
    auto* faded = MakeImage("Faded", dialog, {100, 100});
    faded->gameObject->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    MakeImage("Off", dialog, {100, 100})->gameObject->SetActive(false);
    // Content of a scroll view lies outside its clipping rectangle.
    auto* view = MakeImage("View", canvas->transform, {200, 200}, {0, -700});
    view->gameObject->AddComponent<engine::ui::ScrollView>();
    // It spans 350 to 450 to the right of the view's centre, while the view reaches only 100.
    MakeImage("Clipped", view->transform, {100, 100}, {400, 0});
    // The centre is at 540 + 570 = 1110, so the image spans 1060 to 1160 and its first 20 units
    // are on the canvas. Being partly visible is enough to be listed, and the size is reported
    // unclipped.
    MakeImage("Edge", canvas->transform, {100, 100}, {570, 0});  // half inside the window

    const std::string dump = engine::ui::DumpUi();
    // The search is for plain substrings, so a hidden element's name must not occur within the
    // name or text of a shown one.
    for (const char* hidden : {"Away", "Zero", "Faded", "Off", "Clipped"})
        EXPECT_EQ(dump.find(hidden), std::string::npos) << hidden << "\n" << dump;
    EXPECT_NE(dump.find("  panel View \"\" 440 1560 200 200\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  image Edge \"\" 1060 910 100 100\n"), std::string::npos) << dump;
}

TEST_F(UiQueryTest, ReferenceUnitsStayTheSameInAWindowOfAnyShape) {
    // A landscape window: the canvas grows wide, its units shrink to 0.375 pixels.
    backend.SetScreenSize(1280, 720);
    // The height decides here: 720 / 1920 = 0.375, the smaller of the two ratios, as 1280 / 1080
    // is about 1.19.
    EXPECT_FLOAT_EQ(engine::ui::ReferenceScale(), 0.375f);
    const Vector2 screen = engine::ui::ReferenceToScreen({1000, 1600});
    EXPECT_FLOAT_EQ(screen.x, 375);
    EXPECT_FLOAT_EQ(screen.y, 600);
    const std::string dump = engine::ui::DumpUi();
    // The canvas keeps its height of 1920 units and becomes 1280 / 0.375 = 3413.3 wide, printed as
    // 3413.
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "panel Canvas \"\" 0 0 3413 1920");
}

TEST_F(UiQueryTest, APressByNameFindsAShownPressableButtonByObjectNameOrLabel) {
    struct Case {
        std::string name;
        const char* found;  // nullptr: none
    };
    later->interactable = false;
    // Either name leads to the button object. The rows without a result are a disabled button
    // under both its names, a label outside any button, a different case, the caption's object
    // name and an empty name.
    const Case cases[] = {
        {"OkButton", "OkButton"}, {"Resume", "OkButton"}, {"Later", nullptr},
        {"LaterButton", nullptr}, {"Paused", nullptr},    {"resume", nullptr},
        {"Caption", nullptr},     {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto button = FindPressableButton(c.name);
        ASSERT_EQ(button.has_value(), c.found != nullptr);
        if (button) {
            EXPECT_EQ(button->object->name, c.found);
        }
    }
}

TEST_F(UiQueryTest, AButtonUnderAnotherElementOrAGroupThatRefusesPressesIsNotFound) {
    // Made after the dialog under the same parent, the cover is drawn over it and takes the press
    // at every point of the button.
    auto* cover = MakeImage("Cover", canvas->transform, {1080, 1920});  // a dialog's backdrop
    EXPECT_FALSE(FindPressableButton("Resume"));
    cover->gameObject->SetActive(false);
    EXPECT_TRUE(FindPressableButton("Resume"));

    auto* group = dialog->gameObject->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(FindPressableButton("Resume"));
    // Presses are allowed again before the button is switched off, so that the last check can fail
    // to find it for one reason only.
    group->interactable = true;
    ok->gameObject->SetActive(false);
    EXPECT_FALSE(FindPressableButton("Resume"));
}

// Ties the lookup to real input: the centre of the returned rectangle goes to PressScreen as it
// is, and exactly one click of the right button must come out.
TEST_F(UiQueryTest, TheFoundCentreIsWhereAPressClicksTheButton) {
    const auto button = FindPressableButton("Resume");
    ASSERT_TRUE(button);
    const Vector2 centre = button->shownRect.center();
    engine.PressScreen(centre.x, centre.y);
    EXPECT_EQ(clicked, std::vector<std::string>{"OkButton"});
}

}  // namespace
