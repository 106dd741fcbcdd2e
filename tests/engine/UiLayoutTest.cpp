/*
 * Checks UI geometry and drawing by building small object trees under the fixture's canvas and
 * comparing results with hand-computed numbers. The layout tests set anchors, sizes or grid
 * settings and read rectangles and positions back directly, without running a frame. The drawing
 * tests set up components, call RunFrames, and then inspect the quads and textures the backend
 * recorded for the last frame. The canvas scaling and grid tests take their inputs from parameter
 * tables, so a new case there is a new table row.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Rect;
using engine::ui::RectTransform;
using enginetest::UiTest;

// Compares edges, not position and size: x0 and y0 are the minimum corner, x1 and y1 the maximum.
// The absolute tolerance absorbs float rounding.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.min.x, x0, 1e-3f);
    EXPECT_NEAR(r.min.y, y0, 1e-3f);
    EXPECT_NEAR(r.max.x, x1, 1e-3f);
    EXPECT_NEAR(r.max.y, y1, 1e-3f);
}

// One window size with the scale and canvas size it must give. The canvas size is the window
// divided by the scale: 540 x 960 at 0.5 is 1080 x 1920 units.
struct CanvasCase {
    int width, height;
    float scale;
    float canvasWidth, canvasHeight;
};

class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<CanvasCase> {};

// The scale is the smaller of the two window-to-reference ratios, so the whole reference stays
// visible. For 1920 x 1080 the ratios are 1920/1080 = 1.78 and 1080/1920 = 0.5625; the smaller one
// wins, and the width grows to 1920/0.5625 = 3413.33 units.
TEST_P(CanvasScaleTest, ReferenceFitsTheWindowAndTheLongerSideExtends) {
    const CanvasCase& c = GetParam();
    // No frame runs between the resize and the reads, so the canvas must already answer for the
    // new size.
    backend.SetScreenSize(c.width, c.height);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(canvas->size().x, c.canvasWidth);
    EXPECT_FLOAT_EQ(canvas->size().y, c.canvasHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(CanvasCase{1080, 1920, 1, 1080, 1920},
                                           CanvasCase{540, 960, 0.5f, 1080, 1920},
                                           CanvasCase{1080, 2160, 1, 1080, 2160},
                                           CanvasCase{1920, 1080, 0.5625f, 3413.3333f, 1920}));

// The expected scales tell the references apart: 1280 x 720 gives 720/1080 under the landscape one
// but would give 720/1920 under the portrait one, while the upright 720 x 1280 gives 720/1080
// under the portrait one.
TEST_F(UiTest, ALandscapeReferenceTakesOverOnlyInAWindowWiderThanTall) {
    canvas->landscapeReferenceSize = {1920, 1080};
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case& c :
         {Case{1280, 720, 720.0f / 1080}, Case{720, 1280, 720.0f / 1080}, Case{1080, 1920, 1},
          Case{1000, 1000, 1000.0f / 1920}, Case{2560, 1080, 1}}) {
        // All cases share one assertion line, so the trace names the window that failed.
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        backend.SetScreenSize(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    }
}

TEST_F(UiTest, AnchorsPivotAndAnchoredPositionPlaceTheRectangle) {
    // Canvas 1080 x 1920, y up.
    auto* panel = MakeRect("Panel", canvas->transform, {400, 200}, {100, -50});
    auto* corner = MakeRect("Corner", panel->transform, {40, 20}, {10, -10});
    corner->anchorMin = corner->anchorMax = {0, 1};  // the panel's upper left
    corner->pivot = {0, 1};
    auto* stretched = MakeRect("Stretched", panel->transform, {-20, -20});
    // With the anchors on opposite corners, sizeDelta is added to the parent's size: 400 x 200
    // with -20 on each axis becomes 380 x 180, a margin of 10 on every side.
    stretched->anchorMin = {0, 0};
    stretched->anchorMax = {1, 1};

    Rect r;
    // The panel's centre is the canvas centre plus its offset, (540 + 100, 960 - 50) = (640, 910),
    // and half its size goes to each side. ASSERT is used because r is reused, and a failed call
    // must not leave the previous rectangle to be compared.
    ASSERT_TRUE(panel->CanvasRect(r));
    ExpectRect(r, 440, 810, 840, 1010);
    ASSERT_TRUE(corner->CanvasRect(r));
    ExpectRect(r, 450, 980, 490, 1000);
    ASSERT_TRUE(stretched->CanvasRect(r));
    ExpectRect(r, 450, 820, 830, 1000);
    // Flipping y against the height of 1920 swaps the edges: the top at 1000 becomes 920 and the
    // bottom at 980 becomes 940.
    ASSERT_TRUE(corner->ScreenRect(r));
    ExpectRect(r, 450, 920, 490, 940);  // y down on screen
}

// The parent's scale applies to the child's offset as well as its size: 100 x 0.5 puts the centre
// at 540 + 50 = 590, and the 100-unit square shrinks to 50, giving 565 to 615.
TEST_F(UiTest, ScaleShrinksAroundThePivotAndObjectsOutsideACanvasHaveNoRectangle) {
    auto* panel = MakeRect("Panel", canvas->transform, {400, 200});
    panel->transform->localScale = {0.5f, 0.5f, 1};
    auto* child = MakeRect("Child", panel->transform, {100, 100}, {100, 0});
    Rect r;
    ASSERT_TRUE(child->CanvasRect(r));
    ExpectRect(r, 565, 935, 615, 985);
    auto* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(loose->CanvasRect(r));
}

// The axis comes last with a default, so rows that fill horizontally can leave it out.
struct GridCase {
    engine::ui::GridLayout::Corner corner;
    Vector2 childAlignment;
    std::vector<Vector2> expected;  // anchored positions of five children
    engine::ui::GridLayout::Axis axis = engine::ui::GridLayout::Axis::Horizontal;
};

class GridLayoutTest : public UiTest, public ::testing::WithParamInterface<GridCase> {};

// With block alignment {0, 1} the first upper-left cell is centred at (-500 + 100, 300 - 50) =
// (-400, 250); each column adds 200 + 10 and each row takes away 100 + 20. The start corner
// changes only the order in which the cells are filled, while childAlignment moves the whole
// block.
TEST_P(GridLayoutTest, ChildrenFillRowsFromTheStartCorner) {
    const GridCase& c = GetParam();
    auto* container = MakeRect("Page", canvas->transform, {1000, 600});
    auto* grid = container->gameObject->AddComponent<engine::ui::GridLayout>();
    grid->columnCount = 3;
    grid->cellSize = {200, 100};
    grid->spacing = {10, 20};
    grid->startCorner = c.corner;
    grid->childAlignment = c.childAlignment;
    grid->startAxis = c.axis;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell", container->transform, {1, 1}));
    auto* hidden = MakeRect("Inactive", container->transform, {1, 1});
    hidden->gameObject->SetActive(false);
    cells[4]->transform->localScale = {0, 0, 0};  // hidden by scale, still in the grid
    grid->ApplyLayout();
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(cells[i]->anchoredPosition().x, c.expected[i].x, 1e-3f) << "cell " << i;
        EXPECT_NEAR(cells[i]->anchoredPosition().y, c.expected[i].y, 1e-3f) << "cell " << i;
        // The cells were created 1 x 1, so this size can only come from the layout.
        EXPECT_EQ(cells[i]->sizeDelta, (Vector2{200, 100}));
    }
}

using Corner = engine::ui::GridLayout::Corner;
// Block 620 x 220 in a 1000 x 600 rectangle centred on its pivot.
INSTANTIATE_TEST_SUITE_P(
    Corners, GridLayoutTest,
    ::testing::Values(GridCase{Corner::UpperLeft,
                               {0, 1},
                               {{-400, 250}, {-190, 250}, {20, 250}, {-400, 130}, {-190, 130}}},
                      GridCase{Corner::UpperRight,
                               {0, 1},
                               {{20, 250}, {-190, 250}, {-400, 250}, {20, 130}, {-190, 130}}},
                      GridCase{Corner::LowerLeft,
                               {0, 1},
                               {{-400, 130}, {-190, 130}, {20, 130}, {-400, 250}, {-190, 250}}},
                      GridCase{Corner::UpperLeft,
                               {0.5f, 0.5f},
                               {{-210, 60}, {0, 60}, {210, 60}, {-210, -60}, {0, -60}}},
                      // Column by column: two rows hold five children in three columns.
                      GridCase{Corner::UpperLeft,
                               {0, 1},
                               {{-400, 250}, {-400, 130}, {-190, 250}, {-190, 130}, {20, 250}},
                               engine::ui::GridLayout::Axis::Vertical}));

// The outermost group becomes the quad's layer and its alpha stays apart in layerAlpha; the inner
// group's alpha goes into the tint. FadedAlone combines both: 0.8 x 0.5 x 0.5 = 0.2 for the image,
// and 0.5 for the sibling, which only the outer group fades.
TEST_F(UiTest, CanvasGroupsMultiplyOpacityDownTheTree) {
    auto* outer = MakeRect("Outer", canvas->transform, {500, 500});
    outer->gameObject->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    auto* inner = MakeRect("Inner", outer->transform, {400, 400});
    inner->gameObject->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    auto* image = MakeImage("Image", inner->transform, {100, 100});
    image->color = {1, 0, 0, 0.8f};
    auto* sibling = MakeImage("Sibling", outer->transform, {100, 100});
    RunFrames(1);
    ASSERT_EQ(backend.lastFrame().size(), 2u);
    // Both fade with the outer group as one picture, each at its own opacity within it.
    for (const engine::DrawQuad& quad : backend.lastFrame()) {
        EXPECT_EQ(quad.layer, outer->gameObject->GetComponent<engine::ui::CanvasGroup>()->id);
        EXPECT_FLOAT_EQ(quad.layerAlpha, 0.5f);
    }
    EXPECT_FLOAT_EQ(backend.lastFrame()[0].FadedAlone().tint.a, 0.2f);
    EXPECT_FLOAT_EQ(backend.lastFrame()[0].tint.r, 1);
    EXPECT_FLOAT_EQ(backend.lastFrame()[1].FadedAlone().tint.a, 0.5f);
    (void)sibling;
}

// The image spans 440 to 640, so a quarter fill is 50 wide, keeps the left edge and has its centre
// at 465. The texture range shrinks by the same fraction, so the picture is cut, not squeezed. A
// fill of 0 submits no quad at all.
TEST_F(UiTest, FillAmountDrawsTheLeftPartThroughTheTextureRectangle) {
    auto* image = MakeImage("Heart", canvas->transform, {200, 100});
    image->sprite = Square(64);
    image->fillAmount = 0.25f;
    RunFrames(1);
    ASSERT_EQ(backend.lastFrame().size(), 1u);
    const engine::DrawQuad& quad = backend.lastFrame()[0];
    EXPECT_FLOAT_EQ(quad.width, 50);
    EXPECT_FLOAT_EQ(quad.centerX, 440 + 25);
    EXPECT_FLOAT_EQ(quad.u1, 0.25f);
    EXPECT_EQ(quad.texture, image->sprite.texture());
    image->fillAmount = 0;
    RunFrames(1);
    EXPECT_TRUE(backend.lastFrame().empty());
}

TEST_F(UiTest, LabelRendersOnceUntilItsTextChangesAndAlignsInItsBox) {
    auto* rect = MakeRect("Score", canvas->transform, {600, 200});
    auto* label = rect->gameObject->AddComponent<engine::ui::Label>();
    label->text = "1234";
    label->fontSize = 100;
    label->alignment = engine::ui::TextAlignment::MiddleLeft;
    RunFrames(3);
    EXPECT_EQ(label->renderCount(), 1);
    ASSERT_EQ(backend.lastFrame().size(), 1u);
    const auto* texture = backend.FindTexture(backend.lastFrame()[0].texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->text, "1234");
    EXPECT_EQ(texture->width, 220);  // 0.55 x 100 x 4 characters
    // The box's left edge is 540 - 300 = 240, and the quad's centre lies half the 220-wide texture
    // further right.
    EXPECT_FLOAT_EQ(backend.lastFrame()[0].centerX, 240 + 110);
    EXPECT_FLOAT_EQ(backend.lastFrame()[0].centerY, 960);
    // Remembered by value, because the next frame replaces lastFrame.
    const engine::TextureId first = backend.lastFrame()[0].texture;

    label->text = "7";
    RunFrames(1);
    EXPECT_EQ(label->renderCount(), 2);
    EXPECT_EQ(backend.FindTexture(backend.lastFrame()[0].texture)->text, "7");
    EXPECT_EQ(backend.liveTextures(), 2) << "the old text is kept for the next label showing it";

    // Back to the first text: drawn from the kept texture, nothing rendered again.
    label->text = "1234";
    RunFrames(1);
    EXPECT_EQ(backend.lastFrame()[0].texture, first);
    EXPECT_EQ(backend.liveTextures(), 2);
    engine.texts().Clear();
    EXPECT_EQ(backend.liveTextures(), 1) << "the cache let go of \"7\", the label holds \"1234\"";
}

// The viewport spans 340 to 740 and the page, centred at 840, spans 640 to 1040. They overlap from
// 640 to 740, the page's left quarter, so u runs from 0 to 0.25.
TEST_F(UiTest, ClippingScrollViewCutsContentAtItsEdges) {
    auto* viewport = MakeRect("Viewport", canvas->transform, {400, 400});
    auto* scroll = viewport->gameObject->AddComponent<engine::ui::ScrollView>();
    auto* content = MakeRect("Content", viewport->transform, {400, 400});
    scroll->content = content;
    auto* page = MakeImage("Page", content->transform, {400, 400}, {300, 0});
    page->sprite = Square(10);
    RunFrames(1);
    ASSERT_EQ(backend.lastFrame().size(), 1u);
    const engine::DrawQuad& quad = backend.lastFrame()[0];
    EXPECT_FLOAT_EQ(quad.width, 100);  // only 100 of 400 units lie inside the viewport
    EXPECT_FLOAT_EQ(quad.u0, 0);
    EXPECT_FLOAT_EQ(quad.u1, 0.25f);
}

}  // namespace
