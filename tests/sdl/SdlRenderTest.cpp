/*
 * Draws small scenes on the offscreen backend and judges them by single pixels of the saved frame.
 * The path is the same in nearly every test: make a picture, turn it into a texture, draw a quad
 * between BeginFrame and EndFrame, then read the result through SavedFrame. Quads are placed by
 * their centre in pixels, so the points to sample follow from centre and size. The scenes cover
 * tint, rotation, parts of a texture, exact-size copies, blending and text, and then what happens
 * with missing frames and bad input.
 */
#include <fstream>

#include "art/ShapeArt.h"
#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

namespace ShapeArt = hexaflip::ShapeArt;
using testing_support::Near;
using testing_support::OffscreenTest;
using testing_support::PixelAt;
using testing_support::Rgba;

const Color BACKGROUND{0.1f, 0.2f, 0.3f, 1};
// BACKGROUND in bytes, rounded up at the half: 0.1 * 255 = 25.5 gives 26, 0.2 gives 51, and 0.3 *
// 255 = 76.5 gives 77. Change both together.
const Rgba BACKGROUND_PIXEL{26, 51, 77, 255};

using SdlRender = OffscreenTest;

TEST_F(SdlRender, DrawsACodeDrawnSpriteTintedOnTheBackground) {
    const TextureId circle = backend_->CreateTexture(ShapeArt::Circle(64, {1, 1, 1, 1}));
    ASSERT_NE(circle, 0u);
    backend_->BeginFrame(BACKGROUND);
    DrawQuad quad;
    quad.texture = circle;
    // At 40 pixels across, the quad covers 40 to 80 by 50 to 90. The corner sample at (42, 52)
    // lies 18 pixels off the centre each way, about 25 in a straight line, and so outside the
    // circle's radius of 20.
    quad.centerX = 60;
    quad.centerY = 70;
    quad.width = quad.height = 40;
    quad.tint = {1, 0, 0, 1};
    backend_->Draw(quad);
    backend_->EndFrame();

    const Image frame = SavedFrame();
    ASSERT_EQ(frame.width, WIDTH);
    ASSERT_EQ(frame.height, HEIGHT);
    EXPECT_TRUE(Near(PixelAt(frame, 60, 70), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 100), BACKGROUND_PIXEL));
    // Just inside the circle's bounding square but outside the circle: background.
    EXPECT_TRUE(Near(PixelAt(frame, 42, 52), BACKGROUND_PIXEL));
}

// One angle with two sample points; the clear one catches a bar that did not turn or turned the
// wrong way.
struct RotationCase {
    float degrees;
    int coveredX, coveredY;  // a pixel the long bar covers only at this angle
    int clearX, clearY;      // a pixel it covers only at the other angle
};

class SdlRotation : public OffscreenTest, public testing::WithParamInterface<RotationCase> {};

TEST_P(SdlRotation, PlainBarTurnsAboutItsCentre) {
    backend_->BeginFrame(BACKGROUND);
    DrawQuad bar;
    bar.centerX = 100;
    bar.centerY = 75;
    bar.width = 100;
    bar.height = 10;
    bar.rotationDegrees = GetParam().degrees;
    bar.tint = {0, 1, 0, 1};
    backend_->Draw(bar);
    backend_->EndFrame();
    const Image frame = SavedFrame();
    EXPECT_TRUE(Near(PixelAt(frame, 100, 75), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, GetParam().coveredX, GetParam().coveredY), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, GetParam().clearX, GetParam().clearY), BACKGROUND_PIXEL));
}

// Unturned, the bar covers x 50 to 150 and y 70 to 80, so (140, 75) is on it and (100, 115) is
// not; at 90 degrees the two swap. At 45 degrees (128, 103) lies 28 right and 28 down of the
// centre, about 40 along a half-length of 50, while (128, 47) is its mirror image for a turn the
// other way.
INSTANTIATE_TEST_SUITE_P(Angles, SdlRotation,
                         testing::Values(RotationCase{0, 140, 75, 100, 115},
                                         RotationCase{90, 100, 115, 140, 75},
                                         // Clockwise on screen: the right end goes down.
                                         RotationCase{45, 128, 103, 128, 47}));

// The range of the texture's width to draw, from 0 at its left edge to 1 at its right, and the one
// colour that must then fill the whole quad.
struct UvCase {
    float u0, u1;
    Rgba expected;
};

class SdlUv : public OffscreenTest, public testing::WithParamInterface<UvCase> {};

TEST_P(SdlUv, DrawsOnlyThePartOfTheTextureAsked) {
    // Left half red, right half blue.
    Image image;
    image.width = 4;
    image.height = 2;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool left = x < 2;
            // Rows are appended from the top, four bytes to a pixel, so the order of the two loops
            // sets the layout.
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
        }
    }
    const TextureId texture = backend_->CreateTexture(image);
    backend_->BeginFrame(BACKGROUND);
    DrawQuad quad;
    quad.texture = texture;
    quad.centerX = 100;
    quad.centerY = 75;
    quad.width = 80;
    quad.height = 40;
    // 0 to 0.5 picks the two red columns, 0.5 to 1 the two blue ones; the full height is drawn in
    // both cases.
    quad.u0 = GetParam().u0;
    quad.u1 = GetParam().u1;
    backend_->Draw(quad);
    backend_->EndFrame();
    const Image frame = SavedFrame();
    // The quad covers x 60 to 140, so the samples sit close to both ends and in the middle. Were
    // the range ignored, 64 would be red and 136 blue, and one of them would fail in either case.
    for (const int x : {64, 100, 136}) {
        EXPECT_TRUE(Near(PixelAt(frame, x, 75), GetParam().expected)) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Halves, SdlUv,
                         testing::Values(UvCase{0, 0.5f, {255, 0, 0, 255}},
                                         UvCase{0.5f, 1, {0, 0, 255, 255}}));

// Sizes from world units come with rounding errors (0.72 * 128 is not exact in floats); a picture
// drawn at its own size must still come out pixel for pixel, not resampled.
TEST_F(SdlRender, NativeSizeDrawsAreNotResampled) {
    Image checker;
    checker.width = 6;
    checker.height = 6;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // No two neighbouring pixels are alike, so the slightest scaling or shift by part of a
            // pixel would mix them into grey.
            const uint8_t v = (x + y) % 2 == 0 ? 255 : 0;
            checker.rgba.insert(checker.rgba.end(), {v, v, v, 255});
        }
    }
    const TextureId texture = backend_->CreateTexture(checker);
    backend_->BeginFrame(BACKGROUND);
    DrawQuad quad;
    quad.texture = texture;
    // The centre is off the pixel grid too: the left edge falls at about 47.37 and has to be
    // brought to a whole pixel, as the size has to be brought to 6.
    quad.centerX = 50.37f;
    quad.centerY = 40.61f;
    quad.width = 5.9999f;
    quad.height = 6.0001f;
    backend_->Draw(quad);
    backend_->EndFrame();
    const Image frame = SavedFrame();
    int white = 0, black = 0;
    // The 12 by 12 area leaves room around the picture on all sides, so the test does not depend
    // on which way the position is rounded.
    for (int y = 35; y < 47; ++y) {
        for (int x = 45; x < 57; ++x) {
            const Rgba p = PixelAt(frame, x, y);
            // A tolerance of 0 counts exact colours only. Half of the 36 pixels are white and half
            // black, so 18 of each means that none was lost, doubled or blended.
            white += Near(p, {255, 255, 255, 255}, 0);
            black += Near(p, {0, 0, 0, 255}, 0);
        }
    }
    EXPECT_EQ(white, 18);
    EXPECT_EQ(black, 18);
}

TEST_F(SdlRender, AlphaTintBlendsWithWhatIsBelow) {
    backend_->BeginFrame({0, 0, 0, 1});
    DrawQuad quad;
    quad.centerX = 100;
    quad.centerY = 75;
    quad.width = 50;
    quad.height = 50;
    // Half of white over black is 0.5 * 255 = 127.5; the tolerance of 3 allows for rounding in the
    // blend.
    quad.tint = {1, 1, 1, 0.5f};
    backend_->Draw(quad);
    backend_->EndFrame();
    const Rgba pixel = PixelAt(SavedFrame(), 100, 75);
    EXPECT_TRUE(Near(pixel, {128, 128, 128, 255}, 3)) << pixel.r;
}

// Opaque pictures are copied rather than blended, and a full-screen one stands in for the clear;
// neither shortcut may leave stale pixels from an earlier frame.
TEST_F(SdlRender, OpaquePicturesCoverOnlyWhatTheyDraw) {
    Image opaque;
    opaque.width = 8;
    opaque.height = 8;
    for (int i = 0; i < 64; ++i) {
        opaque.rgba.insert(opaque.rgba.end(), {255, 255, 0, 255});
    }
    const TextureId texture = backend_->CreateTexture(opaque);
    DrawQuad quad;
    quad.texture = texture;
    quad.centerX = WIDTH / 2.0f;
    quad.centerY = HEIGHT / 2.0f;
    quad.width = WIDTH;
    quad.height = HEIGHT;
    backend_->BeginFrame(BACKGROUND);
    backend_->Draw(quad);
    backend_->EndFrame();
    backend_->BeginFrame(BACKGROUND);  // the other frame buffer
    backend_->Draw(quad);
    backend_->EndFrame();
    EXPECT_TRUE(Near(PixelAt(SavedFrame(), 5, 5), {255, 255, 0, 255}));

    // Half the screen, then turned: the clear shows around it, the picture's middle is solid.
    for (const float degrees : {0.0f, 30.0f}) {
        // The quad now spans the left half of the frame and the middle half of its height. The
        // point at three quarters of the width is therefore beside it, and (1, 1) is above it;
        // both were yellow in the frames before and must show the clear colour again.
        quad.centerX = WIDTH / 4.0f;
        quad.width = WIDTH / 2.0f;
        quad.height = HEIGHT / 2.0f;
        quad.rotationDegrees = degrees;
        backend_->BeginFrame(BACKGROUND);
        backend_->Draw(quad);
        backend_->EndFrame();
        const Image frame = SavedFrame();
        EXPECT_TRUE(Near(PixelAt(frame, WIDTH * 3 / 4, HEIGHT / 2), BACKGROUND_PIXEL)) << degrees;
        EXPECT_TRUE(Near(PixelAt(frame, WIDTH / 4, HEIGHT / 2), {255, 255, 0, 255})) << degrees;
        EXPECT_TRUE(Near(PixelAt(frame, 1, 1), BACKGROUND_PIXEL)) << degrees;
    }
}

TEST_F(SdlRender, TextIsWhiteCoverageAndLandsOnTheFrame) {
    const Image text = backend_->RenderText("Hexaflip", 32);
    ASSERT_GT(text.width, 60);
    ASSERT_GT(text.height, 20);
    int solid = 0, partial = 0;
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            const Rgba p = PixelAt(text, x, y);
            // Only pixels with some coverage are held to white; the colour of a fully clear one is
            // never seen.
            if (p.a > 0) {
                EXPECT_TRUE(Near(p, {255, 255, 255, 0}, 0));
            }
            // Each comparison adds 1 when it holds: full coverage counts as solid, anything
            // between clear and full as partial.
            solid += p.a == 255;
            partial += p.a > 0 && p.a < 255;
        }
    }
    EXPECT_GT(solid, 50);
    EXPECT_GT(partial, 20);  // blended: anti-aliased edges

    const TextureId texture = backend_->CreateTexture(text);
    backend_->BeginFrame(BACKGROUND);
    DrawQuad quad;
    quad.texture = texture;
    quad.centerX = 100;
    quad.centerY = 40;
    // Drawn at the picture's own size, so the solid pixels arrive unscaled and keep the full tint.
    quad.width = static_cast<float>(text.width);
    quad.height = static_cast<float>(text.height);
    quad.tint = {1, 0.8f, 0, 1};
    backend_->Draw(quad);
    backend_->EndFrame();
    const Image frame = SavedFrame();
    int textPixels = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const bool inside =
                std::abs(x - 100) <= text.width / 2 && std::abs(y - 40) <= text.height / 2;
            // The tint's 0.8 of green is 204 in bytes. The tolerance of 10 takes in nearly solid
            // edges but not the background.
            const bool tinted = Near(PixelAt(frame, x, y), {255, 204, 0, 255}, 10);
            // Text colour outside the picture's rectangle is a failure, which catches a wrong
            // position or size even when enough pixels are tinted.
            EXPECT_FALSE(tinted && !inside) << x << "," << y;
            textPixels += tinted;
        }
    }
    EXPECT_GT(textPixels, 50);
}

TEST_F(SdlRender, TextInTwoSizesAndEmptyText) {
    const Image small = backend_->RenderText("Level 12", 16);
    const Image large = backend_->RenderText("Level 12", 48);
    // The size is three times as large, but the heights are only asked to more than double, as
    // font metrics do not scale exactly.
    EXPECT_GT(large.height, small.height * 2);
    EXPECT_TRUE(backend_->RenderText("", 24).rgba.empty());
    const Image twoLines = backend_->RenderText("Game\nOver", 24);
    // One and a half lines is the limit: a line break that was ignored would leave the height of a
    // single line. The product is taken before the division, so little is lost to whole numbers.
    EXPECT_GT(twoLines.height, backend_->RenderText("Game", 24).height * 3 / 2);
}

TEST_F(SdlRender, TextWidthIsTheWidthOfTheTextsPicture) {
    struct Case {
        const char* text;
        int size;
    };
    // Chosen to make measuring and drawing disagree if they can: letters beyond ASCII, spaces at
    // both ends, a very small size, an odd large one, and a line break, where the widest line
    // counts.
    const Case cases[] = {{"Hexaflip", 32},        {"Level 12", 16},       {"Niveau réussi !", 48},
                          {"Уровень пройден", 24}, {"  spaced  ", 30},     {"W", 7},
                          {"Game\nOver", 24},      {"Zagraj w poziom", 61}};
    for (const Case& c : cases) {
        EXPECT_EQ(backend_->TextWidth(c.text, c.size), backend_->RenderText(c.text, c.size).width)
            << c.text << " at " << c.size;
    }
    EXPECT_EQ(backend_->TextWidth("", 24), 0);
}

TEST_F(SdlRender, ScreenshotDuringAFrameSavesTheLastFinishedOne) {
    backend_->BeginFrame({1, 0, 0, 1});
    backend_->EndFrame();
    backend_->BeginFrame({0, 0, 1, 1});
    DrawQuad quad;
    quad.centerX = 100;
    quad.centerY = 75;
    // Covers 0 to 200 by 0 to 150, so the sampled corner (10, 10) is green once this frame ends.
    // The three colours tell the states apart: red is the finished frame, blue the new clear,
    // green the new quad.
    quad.width = 200;
    quad.height = 150;
    quad.tint = {0, 1, 0, 1};
    backend_->Draw(quad);
    const Image during = SavedFrame();
    EXPECT_TRUE(Near(PixelAt(during, 10, 10), {255, 0, 0, 255}));
    backend_->EndFrame();
    EXPECT_TRUE(Near(PixelAt(SavedFrame(), 10, 10), {0, 255, 0, 255}));
}

TEST_F(SdlRender, SaveFrameFailsWithoutAFrameOrAWritablePath) {
    // The folder is writable here, so the missing frame is the only reason to fail; further down a
    // frame exists and only the folder is missing.
    EXPECT_FALSE(backend_->SaveFrame((folder_ / "none.png").string()));
    backend_->BeginFrame(BACKGROUND);
    backend_->EndFrame();
    EXPECT_FALSE(backend_->SaveFrame((folder_ / "missing-folder" / "frame.png").string()));
}

TEST_F(SdlRender, BadTexturesAndImagesAreRefusedQuietly) {
    Image broken;
    broken.width = 4;
    broken.height = 4;
    // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes. With only 3, reading it by its stated size
    // would run past the end.
    broken.rgba.resize(3);
    EXPECT_EQ(backend_->CreateTexture(broken), 0u);
    EXPECT_EQ(backend_->CreateTexture(Image{}), 0u);
    EXPECT_TRUE(backend_->LoadImage((folder_ / "absent.png").string()).rgba.empty());
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before LoadImage reads it.
    std::ofstream((folder_ / "junk.png").string()) << "not a picture";
    EXPECT_TRUE(backend_->LoadImage((folder_ / "junk.png").string()).rgba.empty());

    // A destroyed or unknown texture draws nothing.
    const TextureId texture = backend_->CreateTexture(ShapeArt::Circle(8, {1, 1, 1, 1}));
    backend_->DestroyTexture(texture);
    backend_->BeginFrame(BACKGROUND);
    DrawQuad quad;
    // The quad has a texture id that is no longer valid, which must not be treated like no
    // texture: a plain rectangle would cover the sampled centre.
    quad.texture = texture;
    quad.centerX = 100;
    quad.centerY = 75;
    quad.width = quad.height = 50;
    backend_->Draw(quad);
    quad.texture = 999;
    backend_->Draw(quad);
    backend_->EndFrame();
    EXPECT_TRUE(Near(PixelAt(SavedFrame(), 100, 75), BACKGROUND_PIXEL));
}

TEST_F(SdlRender, ImagesRoundTripThroughPng) {
    const Image heart = ShapeArt::Heart(32, {0.9f, 0.1f, 0.2f, 1});
    const TextureId texture = backend_->CreateTexture(heart);
    backend_->BeginFrame({0, 0, 0, 0});
    DrawQuad quad;
    quad.texture = texture;
    // Centred on (16, 16) at its own size of 32, the heart covers 0 to 32 both ways, so pixel (x,
    // y) of the frame is pixel (x, y) of the picture.
    quad.centerX = 16;
    quad.centerY = 16;
    quad.width = quad.height = 32;
    backend_->Draw(quad);
    backend_->EndFrame();
    const Image frame = SavedFrame();
    // Opaque pixels of the heart come back unchanged.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Rgba source = PixelAt(heart, x, y);
            // The soft edge pixels are blended with the black clear and cannot match their source,
            // so they are left out.
            if (source.a == 255) {
                // Stops at the first mismatch instead of reporting up to 1024 pixels.
                ASSERT_TRUE(Near(PixelAt(frame, x, y), source, 1)) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
