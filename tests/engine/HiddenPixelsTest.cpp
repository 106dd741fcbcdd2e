// The software renderer leaves out the pixels that later opaque quads paint over, and redraws
// only the parts of a frame that differ from the last one. These tests hold it to the one
// thing that makes that safe: the frame comes out the same, bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/platform/software/HiddenSpans.h"
#include "engine/platform/software/SoftwareRasterizer.h"
#include "engine/platform/software/SoftwareRenderer.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {
namespace {

// Most tests here draw a frame of this size, and RandomQuad scatters its quads over it. FrameBands
// draws a larger frame and shifts those quads across it.
constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;

// All texels start empty, with alpha 0. The buffer gets its full size here because Put writes in
// place and never grows it.
Image Blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return image;
}

// Texels lie row by row, four bytes each, so texel (2, 1) of a picture 10 wide starts at byte (10
// + 2) * 4 = 48. Nothing checks the range: x and y must lie inside the picture.
void Put(Image& image, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* texel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    texel[0] = r;
    texel[1] = g;
    texel[2] = b;
    texel[3] = a;
}

uint8_t AlphaAt(const Image& image, int x, int y) {
    return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
}

// A card with rounded corners and a one-texel soft edge, as the widget kit draws them.
Image RoundedCard(int width, int height, float radius, std::mt19937& random) {
    Image image = Blank(width, height);
    std::uniform_int_distribution<int> shade(0, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the inner rectangle whose corners are the centres of the corner
            // arcs. The radius must be at most half the shorter side, or the limits given to clamp
            // would cross. A 9 by 9 card of radius 4.5 is the extreme: both limits are 4.5.
            const float cx = std::clamp(px, radius, width - radius);
            const float cy = std::clamp(py, radius, height - radius);
            // Coverage works out as radius minus distance, held to 0..1. On a 24 by 20 card of
            // radius 6, the texel (0, 10) on the left side is 5.5 from its nearest point, so its
            // coverage is 0.5 and its alpha 128. The next texel inwards is 4.5 away and fully
            // opaque. The corner texel is about 7.8 away and empty.
            const float outside = std::hypot(px - cx, py - cy) - radius + 1;
            const float coverage = std::clamp(1 - outside, 0.0f, 1.0f);
            Put(image, x, y, uint8_t(shade(random)), uint8_t(shade(random)), 200,
                uint8_t(std::lround(coverage * 255)));
        }
    }
    return image;
}

// Every texel random, alpha included: many short runs, like rendered text.
Image Speckled(int width, int height, std::mt19937& random) {
    Image image = Blank(width, height);
    std::uniform_int_distribution<int> shade(0, 255), kind(0, 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Kind 0 is empty and kind 1 opaque, about a quarter of the texels each. The other
            // half take a random alpha, which can be 0 or 255 as well.
            const int k = kind(random);
            Put(image, x, y, uint8_t(shade(random)), uint8_t(shade(random)), uint8_t(shade(random)),
                k == 0   ? 0
                : k == 1 ? 255
                         : uint8_t(shade(random)));
        }
    }
    return image;
}

// Every texel is opaque but has its own random red and green, so a picture sampled from the wrong
// place shows up in a comparison of frames.
Image Solid(int width, int height, std::mt19937& random) {
    Image image = Blank(width, height);
    std::uniform_int_distribution<int> shade(0, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            Put(image, x, y, uint8_t(shade(random)), uint8_t(shade(random)), 40, 255);
    }
    return image;
}

// The order matters: RandomQuad treats picture 0 as a possible backdrop, and FrameBands stretches
// it over the whole frame, so the frame-sized solid one has to stay first. The entries are built
// from left to right, so one seed gives the same set each time.
std::vector<Image> Pictures(std::mt19937& random) {
    return {Solid(WIDTH, HEIGHT, random),
            RoundedCard(24, 20, 6, random),
            RoundedCard(40, 16, 3.5f, random),
            Speckled(12, 9, random),
            Solid(3, 3, random),
            RoundedCard(9, 9, 4.5f, random)};
}

// A quad of every kind the game draws: own size or scaled, whole pictures and slices of them,
// mirrored, turned, tinted, faded, and plain rectangles.
DrawQuad RandomQuad(std::mt19937& random, const std::vector<Image>& pictures,
                    const std::vector<TextureId>& ids) {
    std::uniform_real_distribution<float> unit(0, 1);
    const auto chance = [&](float p) { return unit(random) < p; };
    DrawQuad quad;
    // With -1 no texture is set and the quad is a plain rectangle. With the six pictures above
    // that is one quad in seven.
    const int which = std::uniform_int_distribution<int>(-1, int(ids.size()) - 1)(random);
    // A plain rectangle has no picture to take a size from, so 8 by 8 stands in, and the scaling
    // below makes it 2.4 to 32 pixels a side.
    int sourceWidth = 8, sourceHeight = 8;
    if (which >= 0) {
        quad.texture = ids[which];
        sourceWidth = pictures[which].width;
        sourceHeight = pictures[which].height;
        if (chance(0.35f)) {  // a slice, as a nine-slice draws its parts
            // The right edge is drawn from left + 1 and the bottom from top + 1, so a slice is at
            // least one texel each way. In a picture 24 wide, left 6 and right 18 give u0 = 0.25
            // and u1 = 0.75.
            const int left = std::uniform_int_distribution<int>(0, sourceWidth - 1)(random);
            const int top = std::uniform_int_distribution<int>(0, sourceHeight - 1)(random);
            const int right = std::uniform_int_distribution<int>(left + 1, sourceWidth)(random);
            const int bottom = std::uniform_int_distribution<int>(top + 1, sourceHeight)(random);
            quad.u0 = float(left) / sourceWidth;
            quad.v0 = float(top) / sourceHeight;
            quad.u1 = float(right) / sourceWidth;
            quad.v1 = float(bottom) / sourceHeight;
            // From here on the source size is that of the slice, so a quad drawn at its own size
            // below maps one texel to one pixel for slices too.
            sourceWidth = right - left;
            sourceHeight = bottom - top;
        }
        if (chance(0.1f))
            std::swap(quad.u0, quad.u1);
    }
    if (which >= 0 && chance(0.4f)) {
        quad.width = float(sourceWidth);
        quad.height = float(sourceHeight);
    } else {
        quad.width = std::uniform_real_distribution<float>(0.3f, 4.0f)(random) * sourceWidth;
        quad.height = std::uniform_real_distribution<float>(0.3f, 4.0f)(random) * sourceHeight;
    }
    // Half the quads with the solid picture become as large as the frame, which hides much of what
    // was drawn before them. The centre stays random, so such a quad can hang over the frame's
    // edges.
    if (which == 0 && chance(0.5f)) {
        quad.width = WIDTH;
        quad.height = HEIGHT;
    }
    quad.centerX = std::uniform_real_distribution<float>(-10, WIDTH + 10)(random);
    quad.centerY = std::uniform_real_distribution<float>(-10, HEIGHT + 10)(random);
    if (chance(0.5f)) {  // on whole pixels, as most of a UI lands
        // An odd size needs its centre on a half pixel for its edges to fall on whole ones: width
        // 9 centred at 20.5 spans 16 to 25. The size is cut to an integer for this test only, so a
        // quad scaled to a fractional size keeps fractional edges.
        quad.centerX = std::round(quad.centerX) + (int(quad.width) % 2) * 0.5f;
        quad.centerY = std::round(quad.centerY) + (int(quad.height) % 2) * 0.5f;
    }
    if (chance(0.08f))
        quad.width = -quad.width;
    if (chance(0.08f))
        quad.rotationDegrees = std::uniform_real_distribution<float>(-180, 180)(random);
    if (chance(0.4f))
        quad.tint = {unit(random), unit(random), unit(random), 1};
    if (chance(0.25f))
        quad.tint.a = unit(random);
    return quad;
}

// Wants a finished frame: each caller ends the frame before asking for it.
std::vector<uint8_t> Frame(const SoftwareRenderer& renderer) {
    return renderer.FinishedFrame().value().rgba;
}

// Pixels where two frames differ, for the failure message.
int Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Steps four bytes at a time, so a pixel counts once however many of its channels differ. Both
    // frames must have the same size, since only the length of the first is looked at.
    int count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        count += !std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i);
    return count;
}

// The parameter seeds the generator that makes both the pictures and the quads, so a failing case
// can be run again by its number.
class HiddenPixels : public ::testing::TestWithParam<int> {};

TEST_P(HiddenPixels, LeavingOutCoveredPixelsDrawsTheSameFrame) {
    std::mt19937 random(GetParam());
    const std::vector<Image> pictures = Pictures(random);
    SoftwareRenderer skipping(WIDTH, HEIGHT), drawingAll(WIDTH, HEIGHT);
    // This renderer is the reference: it draws the covered pixels too, and the other one must
    // match it.
    drawingAll.SetSkipHidden(false);
    std::vector<TextureId> ids;
    for (const Image& picture : pictures) {
        ids.push_back(skipping.CreateTexture(picture));
        // The same quads go to both renderers and name their textures by id, so the ids have to
        // agree.
        ASSERT_EQ(drawingAll.CreateTexture(picture), ids.back());
    }
    std::vector<DrawQuad> quads;
    for (int i = 0; i < 40; ++i)
        quads.push_back(RandomQuad(random, pictures, ids));
    // Three times the same frame: drawn filtered, then kept, then from the kept pictures.
    for (int frame = 0; frame < 3; ++frame) {
        for (SoftwareRenderer* renderer : {&skipping, &drawingAll}) {
            // Without this the second and third rounds would equal the frame before them and
            // nothing would be redrawn, so the kept pictures would never be put to the test.
            renderer->RedrawWhole();
            renderer->BeginFrame({0.2f, 0.3f, 0.4f, 1});
            for (const DrawQuad& quad : quads)
                renderer->Draw(quad);
            renderer->EndFrame();
        }
        const std::vector<uint8_t> a = Frame(skipping), b = Frame(drawingAll);
        ASSERT_EQ(a, b) << "frame " << frame << ": " << Differences(a, b) << " pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, HiddenPixels, ::testing::Range(1, 301));

// A frame large enough to be drawn in several bands comes out as the same quads drawn in one
// pass by the rasterizer alone: nothing lost or drawn twice where a quad crosses a band's edge,
// whatever kind of quad it is, over a backdrop that covers the frame.
class FrameBands : public ::testing::TestWithParam<int> {};

TEST_P(FrameBands, AFrameDrawnInBandsMatchesItDrawnInOnePass) {
    constexpr int BIG_WIDTH = 700;
    // The height follows BandRows instead of being fixed, so the frame stays several bands tall if
    // the size of a band changes. The 37 rows go beyond the third whole band.
    const int bigHeight = SoftwareRenderer::BandRows(BIG_WIDTH) * 3 + 37;
    std::mt19937 random(GetParam());
    const std::vector<Image> pictures = Pictures(random);
    SoftwareRenderer renderer(BIG_WIDTH, bigHeight);
    std::vector<TextureId> ids;
    std::vector<SoftwareTexture> textures;
    for (const Image& picture : pictures) {
        ids.push_back(renderer.CreateTexture(picture));
        // Kept in step with ids: the same index gives a picture's id in the renderer and the
        // texture handed straight to the rasterizer. Pointers into this vector are taken only once
        // it has stopped growing.
        textures.emplace_back(picture);
    }
    DrawQuad backdrop;
    backdrop.texture = ids[0];
    backdrop.centerX = BIG_WIDTH / 2.0f;
    backdrop.centerY = bigHeight / 2.0f;
    backdrop.width = BIG_WIDTH;
    backdrop.height = float(bigHeight);
    std::vector<DrawQuad> quads{backdrop};
    std::uniform_int_distribution<int> acrossX(0, BIG_WIDTH - WIDTH),
        acrossY(0, bigHeight - HEIGHT);
    for (int i = 0; i < 150; ++i) {
        DrawQuad quad = RandomQuad(random, pictures, ids);
        // RandomQuad puts centres between -10 and 106 across. Adding 0 to 604 spreads them from
        // -10 to 710, the same overhang of 10 pixels on the wider frame. The shift is a whole
        // number, so quads placed on whole pixels stay on them.
        quad.centerX += float(acrossX(random));
        quad.centerY += float(acrossY(random));
        quads.push_back(quad);
    }
    const Color clear{0.2f, 0.3f, 0.4f, 1};
    std::vector<uint32_t> onePass(static_cast<size_t>(BIG_WIDTH) * bigHeight);
    // One rasterizer serves all three rounds, because the pictures it keeps have to last from one
    // frame to the next, as the renderer's do.
    SoftwareRasterizer rasterizer;
    // Three times: drawn filtered, then kept, then from the kept pictures.
    for (int frame = 0; frame < 3; ++frame) {
        renderer.RedrawWhole();
        renderer.BeginFrame(clear);
        for (const DrawQuad& quad : quads)
            renderer.Draw(quad);
        renderer.EndFrame();
        rasterizer.SetTarget(onePass.data(), BIG_WIDTH, bigHeight);
        rasterizer.Clear(clear);
        for (const DrawQuad& quad : quads) {
            // A plain rectangle's texture is not among the ids, so the search ends at ids.end()
            // and the rasterizer gets a null texture.
            const auto id = std::find(ids.begin(), ids.end(), quad.texture);
            rasterizer.Draw(quad, id == ids.end() ? nullptr : &textures[id - ids.begin()]);
        }
        rasterizer.EndFrame();
        const std::vector<uint32_t> banded(renderer.Pixels(), renderer.Pixels() + onePass.size());
        int differing = 0;
        for (size_t i = 0; i < onePass.size(); ++i)
            differing += banded[i] != onePass[i];
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
}

// The end of the range is left out: the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Scenes, FrameBands, ::testing::Range(1, 41));

// The next frame of an animation: some quads moved or retinted, some gone, some new, a pair
// swapped in the drawing order, now and then another clear colour.
void NextFrame(std::vector<DrawQuad>& quads, Color& clear, std::mt19937& random,
               const std::vector<Image>& pictures, const std::vector<TextureId>& ids) {
    std::uniform_real_distribution<float> unit(0, 1);
    const auto chance = [&](float p) { return unit(random) < p; };
    // Needs at least one quad, since size() - 1 would wrap around for an empty list. The changes
    // below keep to that: they erase only when there are more than two.
    const auto any = [&] {
        return std::uniform_int_distribution<size_t>(0, quads.size() - 1)(random);
    };
    // No change at all is one of the choices, so the same frame can come twice in a row, when
    // little or nothing needs redrawing.
    for (int change = std::uniform_int_distribution<int>(0, 4)(random); change > 0; --change) {
        // One number picks the change by its share: below 0.3 a move, to 0.45 a fade, to 0.6 a
        // removal, to 0.75 a swap, and the rest an insertion. With two quads or fewer it is always
        // an insertion, so the list cannot run dry.
        const float kind = unit(random);
        if (quads.size() > 2 && kind < 0.3f) {
            DrawQuad& quad = quads[any()];
            quad.centerX += std::uniform_real_distribution<float>(-6, 6)(random);
            quad.centerY += std::uniform_real_distribution<float>(-6, 6)(random);
        } else if (quads.size() > 2 && kind < 0.45f) {
            quads[any()].tint.a = unit(random);
        } else if (quads.size() > 2 && kind < 0.6f) {
            quads.erase(quads.begin() + static_cast<std::ptrdiff_t>(any()));
        } else if (quads.size() > 2 && kind < 0.75f) {
            // Both picks may fall on the same quad, which leaves the order as it was.
            std::swap(quads[any()], quads[any()]);
        } else {
            // The new quad goes in front of an existing one in the list, so at least one quad is
            // drawn after it and may cover part of it.
            quads.insert(quads.begin() + static_cast<std::ptrdiff_t>(any()),
                         RandomQuad(random, pictures, ids));
        }
    }
    if (chance(0.05f))
        clear = {unit(random), unit(random), unit(random), 1};
}

class RedrawnParts : public ::testing::TestWithParam<int> {};

TEST_P(RedrawnParts, AFrameRedrawnWhereItChangedMatchesItDrawnWhole) {
    std::mt19937 random(GetParam());
    const std::vector<Image> pictures = Pictures(random);
    SoftwareRenderer keeping(WIDTH, HEIGHT), whole(WIDTH, HEIGHT);
    std::vector<TextureId> ids;
    for (const Image& picture : pictures) {
        ids.push_back(keeping.CreateTexture(picture));
        ASSERT_EQ(whole.CreateTexture(picture), ids.back());
    }
    std::vector<DrawQuad> quads;
    for (int i = 0; i < 12; ++i)
        quads.push_back(RandomQuad(random, pictures, ids));
    Color clear{0.2f, 0.3f, 0.4f, 1};
    for (int frame = 0; frame < 12; ++frame) {
        // Only the reference is told to redraw everything. The other renderer has to work out from
        // the quads alone what changed since its last frame.
        whole.RedrawWhole();
        for (SoftwareRenderer* renderer : {&keeping, &whole}) {
            renderer->BeginFrame(clear);
            for (const DrawQuad& quad : quads)
                renderer->Draw(quad);
            renderer->EndFrame();
        }
        const std::vector<uint8_t> a = Frame(keeping), b = Frame(whole);
        ASSERT_EQ(a, b) << "frame " << frame << ": " << Differences(a, b) << " pixels differ";
        // Each pair is compared once. The changed rectangles must be disjoint, so that no pixel
        // belongs to two of them.
        for (size_t i = 0; i < keeping.Changed().size(); ++i) {
            for (size_t j = i + 1; j < keeping.Changed().size(); ++j)
                ASSERT_FALSE(keeping.Changed()[i].Overlaps(keeping.Changed()[j]))
                    << "frame " << frame;
        }
        // Changed only after both renderers have drawn and been compared, so they always see the
        // same list within a frame.
        NextFrame(quads, clear, random, pictures, ids);
    }
}

INSTANTIATE_TEST_SUITE_P(Animations, RedrawnParts, ::testing::Range(1, 201));

// What is redrawn is what changed: nothing for the same frame again, the old and the new
// place of a moved piece, and the whole frame after a new size or a new clear colour.
TEST(RedrawnPartsFrame, OnlyWhatChangedIsRedrawn) {
    // Wide enough for the piece to move far from its old place, so that the two places can be
    // reported as separate rectangles.
    SoftwareRenderer renderer(600, 100);
    Image backdrop = Blank(600, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 600; ++x)
            Put(backdrop, x, y, 20, 40, uint8_t(y), 255);
    }
    const TextureId ground = renderer.CreateTexture(backdrop);
    std::mt19937 random(7);
    const TextureId piece = renderer.CreateTexture(RoundedCard(10, 10, 5, random));
    const auto draw = [&](float pieceX, Color clear) {
        renderer.BeginFrame(clear);
        DrawQuad back;
        back.texture = ground;
        back.centerX = 300;
        back.centerY = 50;
        back.width = 600;
        back.height = 100;
        renderer.Draw(back);
        DrawQuad moving;
        moving.texture = piece;
        moving.centerX = pieceX;
        moving.centerY = 50;
        moving.width = moving.height = 10;
        renderer.Draw(moving);
        renderer.EndFrame();
        std::vector<PixelRect> changed = renderer.Changed();
        // Sorted from left to right so the expectations below do not depend on the order in which
        // the renderer lists the rectangles.
        std::sort(changed.begin(), changed.end(),
                  [](const PixelRect& a, const PixelRect& b) { return a.x0 < b.x0; });
        return changed;
    };
    const Color black{0, 0, 0, 1};
    const std::vector<PixelRect> all{{0, 0, 600, 100}};
    EXPECT_EQ(draw(20, black), all);
    EXPECT_TRUE(draw(20, black).empty());
    // The piece is 10 wide, so it leaves 15 to 25 and takes 25 to 35. The two places touch and
    // come back as one rectangle.
    EXPECT_EQ(draw(30, black), (std::vector<PixelRect>{{15, 45, 35, 55}}));
    // Here the old place, 25 to 35, and the new one, 545 to 555, lie far apart. They stay two
    // rectangles and the stretch between them is not redrawn.
    EXPECT_EQ(draw(550, black), (std::vector<PixelRect>{{25, 45, 35, 55}, {545, 45, 555, 55}}));
    // The opaque backdrop hides the clear colour completely, yet a new one still counts as a
    // change of the whole frame.
    EXPECT_EQ(draw(550, {1, 1, 1, 1}), all);
    // The size is the same as before: the call alone is enough to have everything redrawn.
    renderer.Resize(600, 100);
    EXPECT_EQ(draw(550, {1, 1, 1, 1}), all);
    renderer.RedrawWhole();
    EXPECT_EQ(draw(550, {1, 1, 1, 1}), all);
}

// Whatever a cover says, the quad paints it opaque on its own: drawn over black and over white
// the pixels come out the same, both filtered and drawn from a kept picture.
TEST(HiddenPixelsCover, ACoverIsPaintedTheSameOverAnyBackground) {
    std::mt19937 random(7);
    const std::vector<Image> pictures = Pictures(random);
    std::vector<SoftwareTexture> textures;
    for (const Image& picture : pictures)
        textures.emplace_back(picture);
    std::vector<TextureId> ids;
    // Ids start at 1 because 0 stands for a plain rectangle, so the texture of id n is textures[n
    // - 1].
    for (size_t i = 0; i < textures.size(); ++i)
        ids.push_back(TextureId(i + 1));
    long long covered = 0;
    for (int i = 0; i < 3000; ++i) {
        const DrawQuad quad = RandomQuad(random, pictures, ids);
        const SoftwareTexture* texture = quad.texture ? &textures[quad.texture - 1] : nullptr;
        SoftwareRasterizer rasterizer;
        std::vector<uint32_t> sized(WIDTH * HEIGHT);
        // The target is set before the cover is asked for. The loops below use the cover's pixels
        // as indexes into frames of this size, so the cover must lie within it.
        rasterizer.SetTarget(sized.data(), WIDTH, HEIGHT);
        const PixelRect cover = rasterizer.OpaqueCover(quad, texture);
        covered += cover.Area();
        // Filtered over black and over white; then kept pictures over black and over white.
        std::vector<std::vector<uint32_t>> frames;
        // Each call adds a frame filled with the background and points the rasterizer at it. The
        // target is set anew every time, after the frame has been added, so it is the buffer just
        // made.
        const auto draw = [&](SoftwareRasterizer& into, uint32_t background) {
            frames.emplace_back(WIDTH * HEIGHT, background);
            into.SetTarget(frames.back().data(), WIDTH, HEIGHT);
            into.Draw(quad, texture);
            into.EndFrame();
        };
        // A second rasterizer that has not seen the quad, so the drawing over white is filtered
        // too. The last two drawings go back to the first one, which has drawn the quad already;
        // their order decides which way of drawing is compared.
        SoftwareRasterizer other;
        draw(rasterizer, 0xff000000u);
        draw(other, 0xffffffffu);
        draw(rasterizer, 0xff000000u);
        draw(rasterizer, 0xffffffffu);
        for (int y = cover.y0; y < cover.y1; ++y) {
            for (int x = cover.x0; x < cover.x1; ++x) {
                const size_t at = static_cast<size_t>(y) * WIDTH + x;
                ASSERT_EQ(frames[0][at] >> 24, 255u) << "quad " << i << " at " << x << "," << y;
                // Any background showing through would make the pixel over black differ from the
                // one over white.
                ASSERT_EQ(frames[0][at], frames[1][at]) << "quad " << i << " at " << x << "," << y;
                ASSERT_EQ(frames[2][at], frames[3][at]) << "quad " << i << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(covered, 0);  // the quads above do cover something
}

TEST(HiddenPixelsCover, TurnedFadedAndSeeThroughQuadsCoverNothing) {
    std::mt19937 random(3);
    const SoftwareTexture solid(Solid(8, 8, random));
    DrawQuad quad;
    quad.texture = 1;
    quad.centerX = quad.centerY = 20;
    quad.width = quad.height = 16;
    SoftwareRasterizer rasterizer;
    std::vector<uint32_t> frame(WIDTH * HEIGHT);
    rasterizer.SetTarget(frame.data(), WIDTH, HEIGHT);
    // A side of 16 centred at 20 spans 12 to 28. This is the starting point: the turned and the
    // faded copies differ from it in one value each.
    EXPECT_EQ(rasterizer.OpaqueCover(quad, &solid), (PixelRect{12, 12, 28, 28}));
    DrawQuad turned = quad;
    turned.rotationDegrees = 30;
    DrawQuad faded = quad;
    faded.tint.a = 0.99f;
    const SoftwareTexture seeThrough(RoundedCard(8, 8, 4, random));
    for (const auto& [q, texture] : {std::pair{turned, &solid}, std::pair{faded, &solid}}) {
        EXPECT_TRUE(rasterizer.OpaqueCover(q, texture).Empty());
    }
    // A plain rectangle covers exactly its pixels when its colour is solid.
    DrawQuad plain = quad;
    plain.texture = 0;
    EXPECT_EQ(rasterizer.OpaqueCover(plain, nullptr), (PixelRect{12, 12, 28, 28}));
    // A rounded card covers less than its box.
    const PixelRect card = rasterizer.OpaqueCover(quad, &seeThrough);
    EXPECT_FALSE(card.Empty());
    EXPECT_TRUE((PixelRect{12, 12, 28, 28}).Contains(card));
    EXPECT_NE(card, (PixelRect{12, 12, 28, 28}));
}

// A texture destroyed while the frame still holds a quad that draws with it.
TEST(HiddenPixelsFrame, ATextureDestroyedInTheFrameStillDrawsItsQuads) {
    std::mt19937 random(11);
    const Image picture = Solid(6, 6, random);
    SoftwareRenderer renderer(WIDTH, HEIGHT), reference(WIDTH, HEIGHT);
    const TextureId gone = renderer.CreateTexture(picture);
    ASSERT_EQ(reference.CreateTexture(picture), gone);
    DrawQuad quad;
    quad.texture = gone;
    quad.centerX = 30;
    quad.centerY = 20;
    quad.width = quad.height = 12;  // scaled, so a picture of it may be kept
    for (SoftwareRenderer* r : {&renderer, &reference}) {
        r->BeginFrame({0, 0, 0, 1});
        r->Draw(quad);
    }
    // Falls between Draw and EndFrame on purpose, and the new texture is made before the frame
    // ends, so a quad that lost hold of its old texture would show in the comparison.
    renderer.DestroyTexture(gone);
    const TextureId next = renderer.CreateTexture(Solid(6, 6, random));  // may reuse memory
    renderer.EndFrame();
    reference.EndFrame();
    EXPECT_EQ(Frame(renderer), Frame(reference));
    // Gone for good: the next frame draws nothing with it, nor with its kept picture.
    quad.texture = next;
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Draw(quad);
    renderer.EndFrame();
    // The reference was not drawn again and still holds the frame with the first picture. The
    // second picture has other random colours, so equal frames would mean that the old one was
    // still in use.
    EXPECT_NE(Frame(renderer), Frame(reference));
}

// Bands against a pixel-by-pixel model of the same rectangles.
TEST(HiddenSpansTest, VisiblePartsAreExactlyThePixelsNoRectangleHides) {
    std::mt19937 random(5);
    // Reaches below zero and past most bounds, so rectangles also lie partly or wholly outside the
    // area asked about.
    std::uniform_int_distribution<int> coordinate(-8, 40);
    for (int round = 0; round < 400; ++round) {
        PixelRect bounds{coordinate(random), coordinate(random), 0, 0};
        bounds.x1 = bounds.x0 + std::uniform_int_distribution<int>(1, 30)(random);
        bounds.y1 = bounds.y0 + std::uniform_int_distribution<int>(1, 30)(random);
        std::vector<PixelRect> hidden(std::uniform_int_distribution<int>(0, 8)(random));
        for (PixelRect& rect : hidden) {
            rect = {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
            // Puts the corners in order. Equal coordinates stay possible and give an empty
            // rectangle, which must hide nothing.
            if (rect.x0 > rect.x1)
                std::swap(rect.x0, rect.x1);
            if (rect.y0 > rect.y1)
                std::swap(rect.y0, rect.y1);
        }
        HiddenSpans spans;
        spans.Set(bounds, hidden);
        for (int y = bounds.y0; y < bounds.y1; ++y) {
            std::vector<bool> drawn(static_cast<size_t>(bounds.x1 - bounds.x0), false);
            // One less than the left bound, so the first part may begin right at the bound. After
            // that a part has to begin beyond the end of the last: 3 to 7 followed by 7 to 9
            // fails, because the two should have been one part.
            int previousEnd = bounds.x0 - 1;
            spans.ForVisible(y, bounds.x0, bounds.x1, [&](int begin, int end) {
                ASSERT_LT(begin, end);
                ASSERT_GT(begin, previousEnd) << "parts overlap, touch or come out of order";
                previousEnd = end;
                for (int x = begin; x < end; ++x)
                    drawn[x - bounds.x0] = true;
            });
            for (int x = bounds.x0; x < bounds.x1; ++x) {
                // The model takes rectangles as half open: x0 and y0 belong to them, x1 and y1 do
                // not.
                const bool covered = std::any_of(hidden.begin(), hidden.end(), [&](auto& r) {
                    return r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1;
                });
                ASSERT_EQ(drawn[x - bounds.x0], !covered)
                    << "round " << round << " " << x << "," << y;
            }
            // A random stretch of at least one pixel. RowHidden must say yes exactly when none of
            // its pixels was visited above, so a single visible pixel makes the answer no.
            const int begin = std::uniform_int_distribution<int>(bounds.x0, bounds.x1 - 1)(random);
            const int end = std::uniform_int_distribution<int>(begin + 1, bounds.x1)(random);
            bool all = true;
            for (int x = begin; x < end; ++x)
                all = all && !drawn[x - bounds.x0];
            EXPECT_EQ(spans.RowHidden(y, begin, end), all) << "round " << round << " row " << y;
        }
    }
}

// The opaque rectangles a texture reports hold only opaque texels, and for a rounded card
// reach nearly across it one way and nearly down it the other.
TEST(TextureCores, CoresAreOpaqueAndSpanARoundedCard) {
    std::mt19937 random(9);
    struct Card {
        int width, height;
        float radius;
    };
    for (const Card card :
         {Card{24, 20, 6}, Card{96, 96, 40}, Card{40, 16, 3.5f}, Card{9, 30, 4.5f}}) {
        const Image image = RoundedCard(card.width, card.height, card.radius, random);
        const SoftwareTexture texture(image);
        for (const PixelRect& core : {texture.WideCore(), texture.TallCore()}) {
            ASSERT_FALSE(core.Empty());
            for (int y = core.y0; y < core.y1; ++y) {
                for (int x = core.x0; x < core.x1; ++x)
                    ASSERT_EQ(AlphaAt(image, x, y), 255) << x << "," << y;
            }
        }
        // Rounded up to whole texels: a radius of 3.5 counts as 4.
        const int r = static_cast<int>(std::ceil(card.radius));
        // One soft texel on each side is allowed for, hence the 2. For the 24 by 20 card of radius
        // 6, the wide core must be at least 22 by 6 and the tall one at least 10 by 18. For the
        // card 9 wide the last bound is negative, and only the check for emptiness above asks
        // anything of that width.
        EXPECT_GE(texture.WideCore().x1 - texture.WideCore().x0, card.width - 2);
        EXPECT_GE(texture.WideCore().y1 - texture.WideCore().y0, card.height - 2 * r - 2);
        EXPECT_GE(texture.TallCore().y1 - texture.TallCore().y0, card.height - 2);
        EXPECT_GE(texture.TallCore().x1 - texture.TallCore().x0, card.width - 2 * r - 2);
    }
    // Random texels promise no core of any size, so an empty one passes here. What is reported
    // must still be opaque, read this time from the texture's own rows, where alpha is the top
    // byte.
    const SoftwareTexture speckled(Speckled(12, 9, random));
    for (const PixelRect& core : {speckled.WideCore(), speckled.TallCore()}) {
        for (int y = core.y0; y < core.y1; ++y) {
            for (int x = core.x0; x < core.x1; ++x)
                EXPECT_EQ(speckled.Row(y)[x] >> 24, 255u);
        }
    }
}

}  // namespace
}  // namespace engine
