/*
 * Checks how sprites become screen quads, in which order they are drawn, and which sprite a press
 * reaches for the different hit areas. Sprites are one unit square unless scaled, and the camera
 * maps a unit to 192 px with its origin at pixel (540, 960), world y pointing up and screen y
 * down. Draw order is read back from the recorded quads, with alpha values serving as labels. The
 * last test covers the order inside a frame: input, Update, then the drawing of a newly loaded
 * scene.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using enginetest::EngineTest;

class PressCounter : public engine::Component {
  public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

class SceneRenderTest : public EngineTest {
  protected:
    SceneRenderTest() { AddCamera(5); }  // 1920 px tall: 192 px per unit

    // The position is relative to the parent when one is given. A distinct alpha lets a test
    // recognise the sprite in DrawnAlphas, since a quad carries no object name.
    SpriteRenderer* MakeSprite(const char* name, engine::Vector3 position, float alpha,
                               engine::Transform* parent = nullptr) {
        auto* object = GameObject::Create(name, parent);
        object->transform->localPosition = position;
        auto* sr = object->AddComponent<SpriteRenderer>();
        sr->sprite = Square(100);
        sr->color = {1, 1, 1, alpha};
        return sr;
    }

    // Lists the alphas from the back to the front, in the order in which the last frame drew its
    // quads.
    std::vector<float> DrawnAlphas() const {
        std::vector<float> alphas;
        for (const auto& quad : backend.lastFrame())
            alphas.push_back(quad.tint.a);
        return alphas;
    }
};

TEST_F(SceneRenderTest, SpriteMapsThroughTheOrthographicCamera) {
    auto* sr = MakeSprite("Tile", {1, 2, 0}, 1);
    sr->transform->localScale = {2, 0.5f, 1};
    sr->transform->localRotation = 30;
    RunFrames(1);
    ASSERT_EQ(backend.lastFrame().size(), 1u);
    const engine::DrawQuad& quad = backend.lastFrame()[0];
    EXPECT_FLOAT_EQ(quad.centerX, 540 + 192);
    EXPECT_FLOAT_EQ(quad.centerY, 960 - 2 * 192);
    EXPECT_FLOAT_EQ(quad.width, 2 * 192);
    EXPECT_FLOAT_EQ(quad.height, 0.5f * 192);
    // The sign flips because screen y points down, which turns a counter-clockwise angle into a
    // negative one.
    EXPECT_FLOAT_EQ(quad.rotationDegrees, -30) << "counter-clockwise in the world";
}

TEST_F(SceneRenderTest, FurtherAlongZDrawsBehindAndEqualZKeepsCreationOrder) {
    MakeSprite("Near", {0, 0, -0.1f}, 0.1f);
    MakeSprite("Far", {0, 0, 1}, 0.2f);
    MakeSprite("FirstEqual", {0, 0, 0}, 0.3f);
    MakeSprite("SecondEqual", {0, 0, 0}, 0.4f);
    MakeSprite("Hidden", {0, 0, 0}, 0.5f)->SetShown(false);
    MakeSprite("Inactive", {0, 0, 0}, 0.6f)->gameObject->SetActive(false);
    RunFrames(1);
    // Z 1 comes first, then the two at 0 in creation order, then -0.1. The hidden and the inactive
    // sprite leave no quad at all.
    EXPECT_EQ(DrawnAlphas(), (std::vector<float>{0.2f, 0.3f, 0.4f, 0.1f}));
}

TEST_F(SceneRenderTest, PressReachesTheFrontmostSpriteAndBubblesToItsParents) {
    auto* cell = GameObject::Create("Cell");
    auto* counter = cell->AddComponent<PressCounter>();
    MakeSprite("Tile", {0, 0, 0}, 1, cell->transform);
    // Spans x from -0.3 to 0.7, so it lies over the screen's centre, and z -1 puts it in front of
    // the tile.
    auto* cover = MakeSprite("Cover", {0.2f, 0, -1}, 1);
    auto* coverCounter = cover->gameObject->AddComponent<PressCounter>();

    EXPECT_EQ(engine.PressScreen(540, 960), cover->gameObject);
    EXPECT_EQ(coverCounter->presses, 1);
    EXPECT_EQ(counter->presses, 0);

    cover->SetShown(false);
    // Cell has no sprite of its own; the press lands on its child Tile and travels up to the
    // counter on Cell.
    EXPECT_TRUE(engine.Press(cell));
    EXPECT_EQ(counter->presses, 1);

    cell->SetActive(false);
    EXPECT_FALSE(engine.Press(cell));
    // Both sprites are out of play here: Cover is still hidden and Tile went inactive with its
    // parent.
    EXPECT_EQ(engine.PressScreen(540, 960), nullptr);
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(SceneRenderTest, EllipseHitAreaLeavesTheCornersToNeighbours) {
    auto* left = MakeSprite("Left", {0, 0, 0}, 1);
    auto* right = MakeSprite("Right", {0.9f, 0, 0}, 1);  // drawn later: on top where they meet
    left->hitArea = right->hitArea = SpriteRenderer::HitArea::Ellipse;
    // 0.42 units right of Left's centre and 0.25 above: inside both rectangles, inside Left's
    // ellipse only.
    float x = 540 + 0.42f * 192, y = 960 - 0.25f * 192;
    // With half axes of 0.5, Left gives 0.84² + 0.5² = 0.96, inside its ellipse. Right's centre is
    // 0.48 away in x, which gives 0.96² + 0.5² = 1.17, outside.
    EXPECT_EQ(engine.PressScreen(x, y), left->gameObject);
    left->hitArea = right->hitArea = SpriteRenderer::HitArea::Bounds;
    EXPECT_EQ(engine.PressScreen(x, y), right->gameObject);
    // A sprite without a hit area is still drawn on top but lets the press through to the one
    // below.
    right->hitArea = SpriteRenderer::HitArea::None;
    EXPECT_EQ(engine.PressScreen(x, y), left->gameObject);
}

TEST_F(SceneRenderTest, HexagonHitAreasOfTilesLaidEdgeToEdgeDoNotOverlap) {
    // Flat-topped hexagons one unit wide and high: the diagonal neighbour sits 0.75 right and
    // 0.5 up, and their shared edge runs from (0.5, 0) to (0.25, 0.5).
    auto* left = MakeSprite("Left", {0, 0, 0}, 1);
    auto* right = MakeSprite("Right", {0.75f, 0.5f, 0}, 1);  // drawn later: on top
    left->hitArea = right->hitArea = SpriteRenderer::HitArea::Hexagon;
    struct Case {
        float x, y;  // units from Left's centre
        GameObject* expected;
    };
    // A point is inside a hexagon when 2|x| + |y| is at most 1 and |y| at most 0.5, measured from
    // its centre. (0.3, 0.38) gives 0.98 for Left and, as (-0.45, -0.12), 1.02 for Right, so Left
    // gets it although Right is on top. (-0.45, 0.4) gives 1.3 and lies in Left's empty corner.
    for (const Case& c : {Case{0.45f, 0.05f, left->gameObject}, Case{0.3f, 0.38f, left->gameObject},
                          Case{0.45f, 0.3f, right->gameObject}, Case{0, 0.49f, left->gameObject},
                          Case{0.49f, 0.45f, right->gameObject}, Case{-0.45f, 0.4f, nullptr}}) {
        EXPECT_EQ(engine.PressScreen(540 + c.x * 192, 960 - c.y * 192), c.expected)
            << c.x << ", " << c.y;
    }
}

TEST_F(SceneRenderTest, PressOfAnObjectReachesItUnderAnOverlappingNeighbour) {
    auto* cell = GameObject::Create("Cell");
    auto* counter = cell->AddComponent<PressCounter>();
    MakeSprite("Tile", {0, 0, 0}, 1, cell->transform);
    // Covers the tile from x -0.2 rightwards, its centre included, so a press at the centre would
    // go to this sprite.
    MakeSprite("Neighbour", {0.3f, 0, -1}, 1);
    EXPECT_TRUE(engine.Press(cell));
    EXPECT_EQ(counter->presses, 1);

    auto* empty = GameObject::Create("Nothing to press");
    empty->AddComponent<PressCounter>();
    // A component that listens for presses is not enough; without a sprite there is no area to
    // hit.
    EXPECT_FALSE(engine.Press(empty));
}

TEST_F(SceneRenderTest, PressOutsideEverySpriteFindsNothing) {
    MakeSprite("Tile", {0, 0, 0}, 1);
    EXPECT_EQ(engine.PressScreen(540 + 97, 960), nullptr);  // half a unit is 96 px
    EXPECT_NE(engine.PressScreen(540 + 95, 960), nullptr);
}

TEST_F(SceneRenderTest, QueuedPointerEventsArePressesOfTheFrame) {
    auto* sr = MakeSprite("Tile", {0, 0, 0}, 1);
    auto* counter = sr->gameObject->AddComponent<PressCounter>();
    backend.QueueEvent({engine::InputEventType::PointerDown, 540, 960});
    backend.QueueEvent({engine::InputEventType::PointerUp, 540, 960});
    RunFrames(1);
    EXPECT_EQ(counter->presses, 1);
}

}  // namespace

namespace {

class SeesPress : public engine::Component {
  public:
    // -1 tells an Update that did not run apart from one that saw no presses.
    int pressesSeenInUpdate = -1;
    // Must be set before the first frame, as Update reads through it unchecked.
    PressCounter* counter = nullptr;
    void Update() override { pressesSeenInUpdate = counter->presses; }
};

TEST_F(SceneRenderTest, FrameRunsInputBeforeUpdateAndDrawsASceneLoadedAtItsEnd) {
    auto* sr = MakeSprite("Tile", {0, 0, 0}, 1);
    auto* watcher = GameObject::Create("Watcher")->AddComponent<SeesPress>();
    watcher->counter = sr->gameObject->AddComponent<PressCounter>();
    backend.QueueEvent({engine::InputEventType::PointerDown, 540, 960});
    RunFrames(1);
    EXPECT_EQ(watcher->pressesSeenInUpdate, 1) << "the frame's presses come before Update";

    engine.RegisterScene("Next", [this] {
        // The new scene brings its own camera, as the one from the fixture belongs to the scene
        // being replaced.
        AddCamera(5);
        auto* picture = MakeSprite("New", {0, 0, 0}, 0.25f);
        picture->sortingOrder = 1;
    });
    engine.LoadScene("Next");
    RunFrames(1);
    // LoadScene was called before this single frame, so the quads already come from the new scene;
    // the old tile would have shown up as alpha 1.
    EXPECT_EQ(DrawnAlphas(), (std::vector<float>{0.25f})) << "the old scene is gone";
}

}  // namespace
