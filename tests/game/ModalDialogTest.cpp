/*
 * Checks how modal panels are shown and hidden by moving them as well as switching them on and
 * off. Show puts a panel at the centre of its anchors and activates it; Hide deactivates it and
 * returns it to a remembered position. That position is taken once, at the panel's first Hide, so
 * the order of the first calls decides what is remembered. Entries are kept per panel, and the
 * tests also cover repeated calls, scene changes and panels that are null or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "kit/ModalDialog.h"
#include "tests/engine/UiTestFixture.h"

namespace {

using engine::Vector2;
using engine::ui::Panel;
using hexaflip::ModalDialog;

class ModalDialogTest : public enginetest::UiTest {
  protected:
    // Panels of a layout that places them beside the visible area.
    Panel* MakePanel(Vector2 layoutPosition) {
        return MakeRect("Panel", canvas->transform, {800, 600}, layoutPosition);
    }
};

TEST_F(ModalDialogTest, FirstHideRemembersTheLayoutPositionThatLaterHidesRestore) {
    Panel* panel = MakePanel({1500, -200});
    ModalDialog::Hide(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{1500, -200}));
    EXPECT_FALSE(panel->gameObject->activeSelf());

    ModalDialog::Show(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(panel->gameObject->activeSelf());

    // If Hide recorded the position each time, the panel would end at (5, 5) instead of its layout
    // position.
    panel->SetAnchoredPosition({5, 5});  // moved while shown
    ModalDialog::Hide(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{1500, -200}));
    EXPECT_FALSE(panel->gameObject->activeSelf());
}

TEST_F(ModalDialogTest, PanelShownBeforeItsFirstHideRemembersTheCentreForever) {
    Panel* panel = MakePanel({-1500, 0});
    // Show has already moved the panel to the centre when the first Hide looks, so (0, 0) is
    // remembered and the layout's -1500 is lost, even when it is set again below.
    ModalDialog::Show(panel);
    ModalDialog::Hide(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 0}));
    panel->SetAnchoredPosition({-1500, 0});
    ModalDialog::Hide(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ModalDialogTest, TwiceInARowIsTheSameAsOnce) {
    Panel* panel = MakePanel({900, 900});
    ModalDialog::Hide(panel);
    ModalDialog::Hide(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{900, 900}));
    EXPECT_FALSE(panel->gameObject->activeSelf());
    ModalDialog::Show(panel);
    ModalDialog::Show(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(panel->gameObject->activeSelf());
}

TEST_F(ModalDialogTest, ShownPanelIsCentredOnItsAnchorsOnScreen) {
    Panel* panel = MakePanel({2000, 0});
    ModalDialog::Show(panel);
    RunFrames(1);
    engine::ui::Rect r;
    ASSERT_TRUE(panel->ScreenRect(r));
    EXPECT_FLOAT_EQ(r.center().x, 540);
    EXPECT_FLOAT_EQ(r.center().y, 960);
}

TEST_F(ModalDialogTest, PanelOfANewSceneLoadGetsItsOwnEntry) {
    engine.RegisterScene("Game", [] {});
    Panel* old = MakePanel({1200, 0});
    ModalDialog::Hide(old);
    // An entry surviving from the old panel would send the new one to (1200, 0).
    engine.LoadScene("Game");  // destroys the old panel; a new one may take its address
    RunFrames(1);
    // The load destroyed the old canvas too, and MakePanel attaches to this member.
    canvas = MakeCanvas();
    Panel* fresh = MakePanel({-700, 300});
    ModalDialog::Hide(fresh);
    EXPECT_EQ(fresh->anchoredPosition(), (Vector2{-700, 300}));
}

TEST_F(ModalDialogTest, MissingOrDestroyedPanelIsIgnored) {
    EXPECT_NO_THROW(ModalDialog::Show(nullptr));  // a layout field left empty
    EXPECT_NO_THROW(ModalDialog::Hide(nullptr));

    Panel* gone = MakePanel({300, 300});
    engine::Destroy(gone->gameObject);
    // No frame runs after Destroy, and the panel is still read below. Show must leave it where it
    // was, not centre it.
    ModalDialog::Show(gone);
    EXPECT_EQ(gone->anchoredPosition(), (Vector2{300, 300}));

    // The table is not disturbed: a live panel still keeps its own layout position.
    Panel* panel = MakePanel({-700, 100});
    ModalDialog::Hide(panel);
    ModalDialog::Show(panel);
    ModalDialog::Hide(panel);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{-700, 100}));
}

}  // namespace
