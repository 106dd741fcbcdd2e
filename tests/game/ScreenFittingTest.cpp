/*
 * Checks how pictures and boards are fitted to the screen, using a headless backend whose size the
 * tests change. The background tests let a frame run, then compare the object's scale, or the quad
 * drawn, with the camera's view; they also change the size later and expect a new fit. The
 * resolution tests set the size before the first frame, because that component works once, at the
 * start, and ignores later changes.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "screens/BackgroundScaler.h"
#include "screens/Resolution.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using engine::GameObject;
using hexaflip::BackgroundScaler;
using hexaflip::Resolution;

class BackgroundScalerTest : public enginetest::EngineTest {
  protected:
    // Half the view's height in units: the view is 10 units tall, and its width follows from the
    // screen's aspect.
    engine::Camera* camera = AddCamera(5);

    // Builds an opaque white picture at 100 pixels per unit. The renderer gets its sprite before
    // the scaler is added, so the scaler finds a picture to measure.
    BackgroundScaler* MakeBackground(int widthPixels, int heightPixels) {
        auto* object = GameObject::Create("Background");
        auto* sr = object->AddComponent<engine::SpriteRenderer>();
        engine::Image image{widthPixels, heightPixels,
                            std::vector<uint8_t>(size_t(widthPixels) * heightPixels * 4, 255)};
        sr->sprite = engine::Sprite::FromImage(image, 100);
        return object->AddComponent<BackgroundScaler>(*camera);
    }
};

TEST_F(BackgroundScalerTest, CoversTheViewAndRefitsAfterARotation) {
    BackgroundScaler* scaler = MakeBackground(1080, 1920);  // 10.8 x 19.2 units
    // An odd starting scale shows that the fit replaces the old value, z included, and does not
    // multiply it.
    scaler->transform->localScale = {7, 7, 7};
    RunFrames(1);
    engine::Vector3 scale = scaler->transform->localScale;
    EXPECT_NEAR(scale.x, 0.520833f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.520833f, 1e-5f);
    EXPECT_FLOAT_EQ(scale.z, 1);

    backend.SetScreenSize(1920, 1080);
    RunFrames(1);
    scale = scaler->transform->localScale;
    // Turned on its side the view is 10 * 1920 / 1080 = 17.7778 units wide, and 17.7778 / 10.8 =
    // 1.646091. The height is still 10 units, so y keeps its scale.
    EXPECT_NEAR(scale.x, 1.646091f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.520833f, 1e-5f);

    scaler->transform->localScale = {3, 3, 3};
    RunFrames(1);
    EXPECT_FLOAT_EQ(scaler->transform->localScale.x, 3) << "refits only when the size changes";
}

// A square picture must be stretched unevenly to match a tall screen, here checked in drawn
// pixels.
TEST_F(BackgroundScalerTest, CoveredViewReachesEveryEdgeOfTheScreen) {
    MakeBackground(512, 512);
    backend.SetScreenSize(720, 1280);
    RunFrames(2);
    const engine::DrawQuad& quad = backend.lastFrame().at(0);
    EXPECT_NEAR(quad.width, 720, 1e-2f);
    EXPECT_NEAR(quad.height, 1280, 1e-2f);
}

TEST_F(BackgroundScalerTest, ObjectWithoutASpriteRendererIsLeftAlone) {
    auto* object = GameObject::Create("Plain");
    object->transform->localScale = {2, 3, 4};
    object->AddComponent<BackgroundScaler>(*camera);
    RunFrames(1);
    backend.SetScreenSize(1920, 1080);
    RunFrames(1);
    EXPECT_EQ(object->transform->localScale, (engine::Vector3{2, 3, 4}));
}

// A renderer without a sprite has no size to divide by, so the scale must stay at 1.
TEST_F(BackgroundScalerTest, RendererWithoutAPictureGetsNoInfiniteScale) {
    auto* object = GameObject::Create("Empty");
    object->AddComponent<engine::SpriteRenderer>();
    object->AddComponent<BackgroundScaler>(*camera);
    RunFrames(1);
    EXPECT_EQ(object->transform->localScale, (engine::Vector3{1, 1, 1}));
}

// The expected baseRatio is 0.6 of the height, and percentScale is the width divided by it: 1080 x
// 2160 gives 1296 and 1080 / 1296 = 0.8333.
struct ResolutionCase {
    int width, height;
    float baseRatio, percentScale;
    bool shrinks;
};

class ResolutionTest : public enginetest::EngineTest,
                       public ::testing::WithParamInterface<ResolutionCase> {};

// When the board shrinks, x and y are multiplied and z becomes 1; otherwise the scale is left
// untouched, z included.
TEST_P(ResolutionTest, ShrinksOnlyScreensNarrowerThanTheDesignAspect) {
    const ResolutionCase& c = GetParam();
    backend.SetScreenSize(c.width, c.height);
    auto* object = GameObject::Create("Board");
    object->transform->localScale = {2, 4, 3};
    auto* resolution = object->AddComponent<Resolution>();
    RunFrames(1);
    EXPECT_EQ(resolution->m_tranform, object->transform);
    EXPECT_FLOAT_EQ(resolution->baseRatio, c.baseRatio);
    EXPECT_NEAR(resolution->percentScale, c.percentScale, 1e-6f);
    engine::Vector3 expected = c.shrinks
                                   ? engine::Vector3{2 * c.percentScale, 4 * c.percentScale, 1}
                                   : engine::Vector3{2, 4, 3};
    EXPECT_NEAR(object->transform->localScale.x, expected.x, 1e-5f);
    EXPECT_NEAR(object->transform->localScale.y, expected.y, 1e-5f);
    EXPECT_FLOAT_EQ(object->transform->localScale.z, expected.z);
}

// 720 x 1200 is exactly at the limit, with a factor of 1, and does not count as narrower. The
// factor 1.25 is computed but not applied.
INSTANTIATE_TEST_SUITE_P(Screens, ResolutionTest,
                         ::testing::Values(ResolutionCase{1080, 2160, 1296, 0.8333333f, true},
                                           ResolutionCase{1080, 1920, 1152, 0.9375f, true},
                                           ResolutionCase{720, 1200, 720, 1, false},
                                           ResolutionCase{1536, 2048, 1228.8f, 1.25f, false}));

// A second run at the new size would multiply by 600 / 1296, about 0.46, and show in the scale.
TEST_F(ResolutionTest, RunsOnceWhenTheSceneStarts) {
    backend.SetScreenSize(1080, 2160);
    auto* object = GameObject::Create("Board");
    object->AddComponent<Resolution>();
    RunFrames(1);
    float once = object->transform->localScale.x;
    backend.SetScreenSize(600, 2160);
    RunFrames(3);
    EXPECT_FLOAT_EQ(object->transform->localScale.x, once);
}

}  // namespace
