/*
 * These tests look at whole frames: what a renderer hands out after BeginFrame, Draw and EndFrame,
 * when a picture may replace the clear, and how kept scaled pictures and destroyed textures affect
 * later frames. Finished frames are read back as RGBA images and checked at a few telling pixels,
 * or in full where frames must be identical. Two groups go below the renderer: one asks the
 * rasterizer directly whether a quad covers its target, the other checks how a texture row is
 * split into runs to copy and runs to blend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoftwareRasterizerFixture.h"
#include "engine/platform/software/SoftwareRasterizer.h"
#include "engine/platform/software/SoftwareRenderer.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {
namespace {

Image Filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {r, g, b, a});
    }
    return image;
}

DrawQuad Covering(TextureId texture, float x, float y, float width, float height) {
    return testing_support::QuadAt(texture, x, y, width, height);
}

// The pointer goes into the image's own bytes, so the image must outlive its use. In an image 8
// wide, pixel (6, 1) starts at byte (8 + 6) * 4 = 56.
const uint8_t* PixelOf(const Image& image, int x, int y) {
    return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

TEST(SoftwareRasterizerFrame, FinishedFrameIsStraightAlphaAndDoubleBuffered) {
    SoftwareRenderer renderer(8, 6);
    // Until a first EndFrame there is no finished frame to give.
    EXPECT_FALSE(renderer.FinishedFrame());
    const TextureId red = renderer.CreateTexture(Filled(4, 4, 255, 0, 0, 128));
    renderer.BeginFrame({0, 0, 0, 0});
    renderer.Draw(Covering(red, 0, 0, 4, 4));
    renderer.EndFrame();

    renderer.BeginFrame({0, 0, 1, 1});  // the other buffer, not yet finished
    const std::optional<Image> frame = renderer.FinishedFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 8);
    ASSERT_EQ(frame->height, 6);
    const uint8_t* pixel = PixelOf(*frame, 1, 1);
    // Red must be 255 here: a premultiplied value handed out as it is would read 128.
    EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{255, 0, 0, 128}));
    pixel = PixelOf(*frame, 6, 1);
    // This pixel lies outside the 4 x 4 quad and shows the first frame's transparent clear; the
    // blue frame already begun would show alpha 255.
    EXPECT_EQ(pixel[3], 0);
    renderer.EndFrame();
    EXPECT_EQ(PixelOf(*renderer.FinishedFrame(), 6, 1)[2], 255);  // the blue clear
}

// A full-frame opaque picture stands in for the clear; anything less must not leave the
// pixels of the frame drawn two frames ago.
TEST(SoftwareRasterizerFrame, ClearIsSkippedOnlyUnderAFullOpaquePicture) {
    SoftwareRenderer renderer(8, 6);
    const TextureId solid = renderer.CreateTexture(Filled(8, 6, 0, 255, 0, 255));
    const TextureId seeThrough = renderer.CreateTexture(Filled(8, 6, 0, 255, 0, 128));
    struct Case {
        const char* name;
        TextureId texture;
        float x, width;
        bool clearShows;  // the clear colour at the frame's left edge
    };
    // The narrower quad starts at column 1, so column 0 is left to the red clear.
    for (const Case& c :
         {Case{"FullOpaque", solid, 0, 8, false}, Case{"Narrower", solid, 1, 7, true},
          Case{"SeeThrough", seeThrough, 0, 8, false}}) {
        // White is the marker for stale pixels, and it takes two frames to put it into both
        // buffers.
        for (int frame = 0; frame < 2; ++frame) {  // both buffers hold white first
            renderer.BeginFrame({1, 1, 1, 1});
            renderer.EndFrame();
        }
        renderer.BeginFrame({1, 0, 0, 1});
        renderer.Draw(Covering(c.texture, c.x, 0, c.width, 6));
        renderer.EndFrame();
        const Image finished = *renderer.FinishedFrame();
        const uint8_t* left = PixelOf(finished, 0, 3);
        if (c.clearShows) {
            EXPECT_EQ(std::vector<int>(left, left + 3), (std::vector<int>{255, 0, 0})) << c.name;
        } else {
            // Half-transparent green over the red clear gives about 128 green and no blue, and the
            // opaque picture gives 255 green. Over leftover white the see-through picture would
            // have about 127 blue, which the next check rejects.
            EXPECT_GE(left[1], 127) << c.name;
            EXPECT_EQ(left[2], 0) << c.name;  // no white left over below
        }
    }
}

// Coverage is judged by the pixels a quad fills: a scaled backdrop whose size misses the
// frame's by a rounding still covers it, one a pixel short does not.
TEST(SoftwareRasterizerFrame, CoversTargetWhenEveryPixelGetsAnOpaqueColour) {
    std::vector<uint32_t> pixels(8 * 6);
    SoftwareRasterizer rasterizer;
    rasterizer.SetTarget(pixels.data(), 8, 6);
    const SoftwareTexture solid(Filled(4, 3, 0, 255, 0, 255));
    const SoftwareTexture seeThrough(Filled(4, 3, 0, 255, 0, 128));
    struct Case {
        const char* name;
        const SoftwareTexture* texture;
        DrawQuad quad;
        bool covers;
    };
    // The quad is taken by value, so turning it changes only this case's copy.
    const auto turned = [](DrawQuad quad, float degrees) {
        quad.rotationDegrees = degrees;
        return quad;
    };
    // The texture stays opaque, but half the tint's alpha lets the frame below show through.
    DrawQuad faint = Covering(1, 0, 0, 8, 6);
    faint.tint.a = 0.5f;
    // The last row's pixel centres are at 5.5, so a height of 5.9999 still fills it and a height
    // of 5 does not. A quarter turn about the centre (4, 3) makes the 8 x 6 quad 6 wide and 8
    // tall, spanning x from 1 to 7 and leaving the outer columns bare; a full turn puts it back.
    const Case cases[] = {
        {"Exact", &solid, Covering(1, 0, 0, 8, 6), true},
        {"ShortByARounding", &solid, Covering(1, 0, 0, 8, 5.9999f), true},
        {"LargerThanTheFrame", &solid, Covering(1, -2, -3, 12, 10), true},
        {"APixelShort", &solid, Covering(1, 0, 0, 8, 5), false},
        {"ShiftedByAPixel", &solid, Covering(1, 1, 0, 8, 6), false},
        {"FaintTint", &solid, faint, false},
        {"SeeThroughTexture", &seeThrough, Covering(1, 0, 0, 8, 6), false},
        {"QuarterTurn", &solid, turned(Covering(1, 0, 0, 8, 6), 90), false},
        {"FullTurn", &solid, turned(Covering(1, 0, 0, 8, 6), 360), true},
        {"NoTexture", nullptr, Covering(0, 0, 0, 8, 6), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rasterizer.CoversTarget(c.quad, c.texture), c.covers) << c.name;
    }
}

TEST(SoftwareRasterizerFrame, TexturesOfTheWrongSizeAndDestroyedOnesDrawNothing) {
    SoftwareRenderer renderer(4, 4);
    Image broken = Filled(2, 2, 255, 255, 255, 255);
    // A 2 x 2 image needs 16 bytes; with 15 it must be refused with id 0.
    broken.rgba.pop_back();
    EXPECT_EQ(renderer.CreateTexture(broken), 0u);
    const TextureId texture = renderer.CreateTexture(Filled(2, 2, 255, 255, 255, 255));
    ASSERT_NE(texture, 0u);
    renderer.DestroyTexture(texture);
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Draw(Covering(texture, 0, 0, 4, 4));
    renderer.EndFrame();
    // The destroyed texture was white, so any drawing through its old id would turn this black
    // pixel's red to 255.
    EXPECT_EQ(PixelOf(*renderer.FinishedFrame(), 1, 1)[0], 0);
}

// A texture made after one that went is drawn in its own colours, also where the one that
// went left a kept scaled picture behind (its storage may be reused at the same address).
TEST(SoftwareRasterizerFrame, ANewTextureIsNotDrawnFromAnOldOnesKeptPicture) {
    SoftwareRenderer renderer(16, 16);
    const auto drawScaled = [&renderer](TextureId texture) {
        renderer.BeginFrame({0, 0, 0, 1});
        // At 9.5 x 9 the 4 x 4 texture is scaled, which is what makes the quad a candidate for
        // keeping. Pixel (7, 7) lies well inside it, so no edge mixes into the colour.
        renderer.Draw(Covering(texture, 2.25f, 2.5f, 9.5f, 9));
        renderer.EndFrame();
        const Image frame = *renderer.FinishedFrame();
        // Both pointers must come from the one stored image, as they form a range.
        return std::vector<int>(PixelOf(frame, 7, 7), PixelOf(frame, 7, 7) + 4);
    };
    const TextureId red = renderer.CreateTexture(Filled(4, 4, 200, 0, 0, 255));
    // The first frame is filtered directly and the second is when a picture gets kept, so three
    // frames also cover drawing from it afterwards.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(drawScaled(red), (std::vector<int>{200, 0, 0, 255}));
    renderer.DestroyTexture(red);
    // The size and the quad are the same as for red, so only the texture itself tells the two kept
    // pictures apart.
    const TextureId green = renderer.CreateTexture(Filled(4, 4, 0, 150, 0, 255));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(drawScaled(green), (std::vector<int>{0, 150, 0, 255})) << "frame " << frame;
}

// Thirty scaled pictures, all due at once in the second frame, are made a few a frame, each
// frame looking exactly as the first, filtered straight onto the frame.
TEST(SoftwareRasterizerFrame, DuePicturesAreMadeAFewAFrameAndLookTheSame) {
    SoftwareRenderer renderer(1200, 800);
    std::vector<TextureId> textures;
    for (int i = 0; i < 30; ++i) {
        Image gradient = Filled(37, 37, 0, 0, 0, 255);
        for (size_t texel = 0; texel < gradient.rgba.size() / 4; ++texel) {
            // The cast wraps at 256. As 13 shares no factor with 256, the thirty offsets i * 13
            // stay distinct after wrapping, so a picture drawn from another's pixels would show.
            gradient.rgba[texel * 4] = static_cast<uint8_t>(texel * 7 + i * 13);
            gradient.rgba[texel * 4 + 1] = static_cast<uint8_t>(texel / 37 * 6);
        }
        textures.push_back(renderer.CreateTexture(gradient));
    }
    const auto frame = [&] {
        renderer.RedrawWhole();
        renderer.BeginFrame({0, 0, 0, 1});
        for (size_t i = 0; i < textures.size(); ++i)
            renderer.Draw(
                Covering(textures[i], 10.25f + 160 * (i % 7), 10.5f + 160 * (i / 7), 150, 150));
        renderer.EndFrame();
        return *renderer.FinishedFrame();
    };
    const Image first = frame();
    EXPECT_EQ(renderer.KeptPixels(), 0u) << "seen once: nothing kept yet";
    size_t kept = 0;
    int frames = 1;
    // The loop ends once all thirty pictures are kept; the limit of 40 frames ends it if that
    // never happens.
    for (; kept < 30 * 150 * 150 && frames < 40; ++frames) {
        const Image next = frame();
        ASSERT_EQ(next.rgba, first.rgba) << "frame " << frames;
        const size_t now = renderer.KeptPixels();
        EXPECT_GT(now, kept) << "frame " << frames << " made nothing";
        // Both sides count pixels, not pictures: the growth of the kept total in one frame is held
        // against the limit.
        EXPECT_LE(now - kept, static_cast<size_t>(SoftwareRenderer::PICTURES_MADE_PER_FRAME))
            << "frame " << frames;
        kept = now;
    }
    // The count starts at 1 for the first frame, so 5 means that making the pictures took at least
    // four frames.
    EXPECT_GE(frames, 5) << "all made at once";
    EXPECT_EQ(kept, 30u * 150 * 150) << "every picture kept in the end";
}

// Runs are half-open column ranges, and opaque marks those to copy. Columns in no run are skipped
// as fully transparent.
struct RunCase {
    const char* row;  // '#' opaque, '.' transparent, '5' half
    std::vector<TexelRun> runs;
    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.row; }
};

class SoftwareTextureRuns : public testing::TestWithParam<RunCase> {};

// Long opaque stretches are copied on their own; short ones and small gaps join the blended
// runs around them, as blending them gives the same pixels.
TEST_P(SoftwareTextureRuns, RowsSplitIntoCopiedAndBlendedRuns) {
    const std::string row = GetParam().row;
    Image image;
    image.width = static_cast<int>(row.size());
    image.height = 1;
    for (const char c : row) {
        image.rgba.insert(image.rgba.end(), {9, 9, 9,
                                             uint8_t(c == '#'   ? 255
                                                     : c == '.' ? 0
                                                                : 128)});
    }
    const SoftwareTexture texture(image);
    const std::vector<TexelRun> runs(texture.RunsBegin(0), texture.RunsEnd(0));
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].begin, GetParam().runs[i].begin) << i;
        EXPECT_EQ(runs[i].end, GetParam().runs[i].end) << i;
        EXPECT_EQ(runs[i].opaque, GetParam().runs[i].opaque) << i;
    }
    EXPECT_EQ(texture.Opaque(), row.find_first_not_of('#') == std::string::npos);
}

// The rows bracket the limits without fixing them exactly. Ten opaque pixels between soft edges
// get a run of their own, while two join their blended neighbours. Gaps of 5 and 7 transparent
// pixels are blended through, while a gap of 16 splits the row; the two opaque pixels at each end
// then have nothing to join and stay copied.
INSTANTIATE_TEST_SUITE_P(
    Rows, SoftwareTextureRuns,
    testing::Values(RunCase{"############", {{0, 12, true}}}, RunCase{"......", {}},
                    RunCase{"..5##########5..", {{2, 3, false}, {3, 13, true}, {13, 14, false}}},
                    RunCase{"5##5..5", {{0, 7, false}}}, RunCase{"##.....##", {{0, 9, false}}},
                    RunCase{"5.......5", {{0, 9, false}}},
                    RunCase{"##................##", {{0, 2, true}, {18, 20, true}}},
                    RunCase{"5................5", {{0, 1, false}, {17, 18, false}}}));

}  // namespace
}  // namespace engine
