#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/SoftwareRasterizerFixture.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::Pixel;
using testing_support::PlacedImage;
using testing_support::PlacedTexel;
using testing_support::RasterizerTest;

using SoftwareRasterizerDraw = RasterizerTest;

TEST_F(SoftwareRasterizerDraw, OpaquePictureAtItsOwnSizeIsCopiedTexelForPixel) {
    const SoftwareTexture texture(PlacedImage(5, 3));
    // Off by rounding errors from the caller's sums: still texel for pixel.
    rasterizer_.Draw(Quad(4.02f, 6.0f, 4.999f, 3.001f), &texture);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(At(4 + x, 6 + y), PlacedTexel(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(Covered(), 15);
}

struct BlendCase {
    const char* name;
    Pixel texel;  // straight RGBA
    Color tint;
    Pixel expected;  // over the fixture's background (10, 20, 30)
    friend void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }
};

class SoftwareRasterizerBlend : public RasterizerTest,
                                public testing::WithParamInterface<BlendCase> {};

TEST_P(SoftwareRasterizerBlend, PartialAlphaAndTintBlendOverWhatIsBelow) {
    const BlendCase& c = GetParam();
    Image image;
    image.width = image.height = 12;  // long enough for the copying and the blending paths
    for (int i = 0; i < 144; ++i) {
        image.rgba.insert(image.rgba.end(), {uint8_t(c.texel.r), uint8_t(c.texel.g),
                                             uint8_t(c.texel.b), uint8_t(c.texel.a)});
    }
    const SoftwareTexture texture(image);
    for (const float width : {12.0f, 20.0f}) {  // at its own size, and stretched
        Reset();
        DrawQuad quad = Quad(2, 2, width, 12);
        quad.tint = c.tint;
        rasterizer_.Draw(quad, &texture);
        EXPECT_TRUE(Near(At(8, 8), c.expected, 1)) << At(8, 8) << " width " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareRasterizerBlend,
    testing::Values(
        BlendCase{"Opaque", {200, 100, 50, 255}, {1, 1, 1, 1}, {200, 100, 50, 255}},
        BlendCase{"Transparent", {200, 100, 50, 0}, {1, 1, 1, 1}, {10, 20, 30, 255}},
        // 255 * 0.5 + 10 * 0.5 and so on, alpha 128 / 255.
        BlendCase{"HalfAlpha", {255, 255, 255, 128}, {1, 1, 1, 1}, {133, 138, 143, 255}},
        BlendCase{"ColourTint", {255, 255, 255, 255}, {1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        BlendCase{"AlphaTintOnOpaque", {200, 100, 50, 255}, {1, 1, 1, 0.5f}, {105, 60, 40, 255}},
        // Alpha 0.4 * 0.5 = 0.2: red 255 * 0.2 + 10 * 0.8, blue 30 * 0.8.
        BlendCase{"TintOnPartial", {255, 255, 255, 102}, {1, 0, 0, 0.5f}, {59, 16, 24, 255}}),
    [](const testing::TestParamInfo<BlendCase>& test) { return std::string(test.param.name); });

struct ClipCase {
    const char* name;
    int left, top;  // of a 6 x 4 picture on the 24 x 16 frame
    friend void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }
};

class SoftwareRasterizerClip : public RasterizerTest,
                               public testing::WithParamInterface<ClipCase> {};

TEST_P(SoftwareRasterizerClip, OnlyThePartOnTheFrameIsDrawnWithTheRightTexels) {
    const ClipCase& c = GetParam();
    const SoftwareTexture texture(PlacedImage(6, 4));
    rasterizer_.Draw(Quad(float(c.left), float(c.top), 6, 4), &texture);
    int expected = 0;
    for (int y = c.top; y < c.top + 4; ++y) {
        for (int x = c.left; x < c.left + 6; ++x) {
            if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) {
                ++expected;
                EXPECT_EQ(At(x, y), PlacedTexel(x - c.left, y - c.top)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(Covered(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SoftwareRasterizerClip,
    testing::Values(ClipCase{"Inside", 9, 6}, ClipCase{"Left", -4, 6}, ClipCase{"Right", 21, 6},
                    ClipCase{"Top", 9, -3}, ClipCase{"Bottom", 9, 14}, ClipCase{"Corner", -2, -1},
                    ClipCase{"OppositeCorner", 20, 13}, ClipCase{"OutsideLeft", -6, 6},
                    ClipCase{"OutsideRight", 24, 6}, ClipCase{"OutsideTop", 9, -4},
                    ClipCase{"OutsideBottom", 9, 16}, ClipCase{"FarAway", -5000, 9000}),
    [](const testing::TestParamInfo<ClipCase>& test) { return std::string(test.param.name); });

// A picture with every kind of row: solid, empty, alternating, long solid runs with soft
// edges, and a mix. '#' opaque, '.' transparent, a digit d alpha d * 25.
Image MixedImage() {
    const char* rows[] = {"################", "................", "1.3.5.7.9.1.3.5.",
                          "##########555...", "..5############5", "#.#9##..2#######"};
    Image image;
    image.width = 16;
    image.height = 6;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = rows[y][x];
            const int alpha = c == '#' ? 255 : c == '.' ? 0 : (c - '0') * 25;
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(40 + x * 12), uint8_t(200 - y * 30), 120, uint8_t(alpha)});
        }
    }
    return image;
}

struct ReferenceCase {
    const char* name;
    float left, top, width, height;  // negative sizes mirror
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color tint = {1, 1, 1, 1};
    friend void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }
};

class SoftwareRasterizerReference : public RasterizerTest,
                                    public testing::WithParamInterface<ReferenceCase> {};

// Every pixel against a plain per-pixel model in floating point: at its own size the texel under
// the pixel's centre, scaled a bilinear mix of the four texels around it (premultiplied, the
// edge texels repeated), then blended.
TEST_P(SoftwareRasterizerReference, MatchesAPerPixelModel) {
    const ReferenceCase& c = GetParam();
    const Image image = MixedImage();
    const SoftwareTexture texture(image);
    DrawQuad quad = Quad(c.left, c.top, std::abs(c.width), std::abs(c.height));
    quad.width = c.width;
    quad.height = c.height;
    quad.u0 = c.u0, quad.v0 = c.v0, quad.u1 = c.u1, quad.v1 = c.v1;
    quad.tint = c.tint;
    rasterizer_.Draw(quad, &texture);

    const int sourceLeft = int(std::lround(std::min(c.u0, c.u1) * 16));
    const int sourceTop = int(std::lround(std::min(c.v0, c.v1) * 6));
    const int sourceWidth = int(std::lround(std::max(c.u0, c.u1) * 16)) - sourceLeft;
    const int sourceHeight = int(std::lround(std::max(c.v0, c.v1) * 6)) - sourceTop;
    const bool flipX = (c.width < 0) != (c.u1 < c.u0);
    const bool flipY = (c.height < 0) != (c.v1 < c.v0);
    const float width = std::abs(c.width), height = std::abs(c.height);
    const bool ownSize = width == float(sourceWidth) && height == float(sourceHeight);
    // Premultiplied channel k of texel (s, t) of the source rectangle, 0..1.
    const auto texel = [&](int s, int t, int k) {
        const uint8_t* p = &image.rgba[((sourceTop + t) * 16 + sourceLeft + s) * 4];
        return k == 3 ? p[3] / 255.0 : p[k] / 255.0 * p[3] / 255.0;
    };
    // Texel coordinate along an axis (in texels from the rectangle's start) and its two taps.
    struct Taps {
        int first, second;
        double weight;
    };
    const auto taps = [&](double fraction, int size, bool flip) {
        double at = fraction * size;
        if (flip) {
            at = size - at;
        }
        if (ownSize) {
            const int nearest = std::clamp(int(std::floor(flip ? at - 1e-9 : at)), 0, size - 1);
            return Taps{nearest, nearest, 0};
        }
        at = std::clamp(at - 0.5, 0.0, size - 1.0);
        const int first = int(at);
        return Taps{first, std::min(first + 1, size - 1), at - first};
    };
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const double fx = (x + 0.5 - c.left) / width, fy = (y + 0.5 - c.top) / height;
            Pixel expected = BACKGROUND;
            if (fx >= 0 && fx < 1 && fy >= 0 && fy < 1) {
                const Taps tx = taps(fx, sourceWidth, flipX), ty = taps(fy, sourceHeight, flipY);
                double mixed[4];
                for (int k = 0; k < 4; ++k) {
                    const double top = texel(tx.first, ty.first, k) * (1 - tx.weight) +
                                       texel(tx.second, ty.first, k) * tx.weight;
                    const double bottom = texel(tx.first, ty.second, k) * (1 - tx.weight) +
                                          texel(tx.second, ty.second, k) * tx.weight;
                    mixed[k] = top * (1 - ty.weight) + bottom * ty.weight;
                }
                const double alpha = mixed[3] * c.tint.a;
                const auto blend = [&](int k, float tint, int below) {
                    return int(std::lround(mixed[k] * 255 * tint * c.tint.a + below * (1 - alpha)));
                };
                expected = {blend(0, c.tint.r, BACKGROUND.r), blend(1, c.tint.g, BACKGROUND.g),
                            blend(2, c.tint.b, BACKGROUND.b), 255};
            }
            ASSERT_TRUE(Near(At(x, y), expected, ownSize ? 2 : 4))
                << x << "," << y << " " << At(x, y) << " expected " << expected;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareRasterizerReference,
    testing::Values(
        ReferenceCase{"OwnSize", 3, 5, 16, 6}, ReferenceCase{"OwnSizeClippedLeft", -5, 2, 16, 6},
        ReferenceCase{"Tinted", 3, 5, 16, 6, 0, 0, 1, 1, {0.8f, 0.4f, 1, 0.7f}},
        ReferenceCase{"Stretched", 0.3f, 1.6f, 23.1f, 13.7f},
        ReferenceCase{"Shrunk", 2.5f, 3.25f, 10.5f, 4.4f},
        ReferenceCase{"MirroredBySize", 4, 4, -16, 6},
        ReferenceCase{"MirroredByUv", 4, 4, 16, -6, 1, 0, 0, 1},
        ReferenceCase{"UvPart", 6, 3, 8, 3, 0.25f, 0.5f, 0.75f, 1},
        ReferenceCase{
            "UvPartStretchedAndTinted", 1, 1, 19.5f, 12.2f, 0.5f, 0, 1, 0.5f, {1, 1, 0.2f, 0.9f}}),
    [](const testing::TestParamInfo<ReferenceCase>& test) { return std::string(test.param.name); });

TEST_F(SoftwareRasterizerDraw, UvHalvesDrawOnlyTheirTexels) {
    const SoftwareTexture texture(PlacedImage(4, 4));
    DrawQuad quad = Quad(10, 6, 2, 2);
    quad.u0 = 0.5f;
    quad.v0 = 0.5f;
    rasterizer_.Draw(quad, &texture);
    EXPECT_EQ(At(10, 6), PlacedTexel(2, 2));
    EXPECT_EQ(At(11, 7), PlacedTexel(3, 3));
    EXPECT_EQ(Covered(), 4);
}

TEST_F(SoftwareRasterizerDraw, PlainRectanglesFillOrBlend) {
    DrawQuad quad = Quad(2, 3, 5, 4);
    quad.tint = {1, 0, 0, 1};
    rasterizer_.Draw(quad, nullptr);
    quad = Quad(4, 5, 6, 6);
    quad.tint = {0, 0, 1, 0.5f};
    rasterizer_.Draw(quad, nullptr);
    EXPECT_EQ(At(2, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(5, 6), {127, 0, 128, 255}, 1)) << At(5, 6);   // blue over red
    EXPECT_TRUE(Near(At(9, 10), {5, 10, 143, 255}, 1)) << At(9, 10);  // blue over background
    EXPECT_EQ(At(10, 11), BACKGROUND);
    EXPECT_EQ(Covered(), 20 + 36 - 6);  // they overlap on 3 x 2
}

TEST_F(SoftwareRasterizerDraw, EmptyOrInvisibleQuadsDrawNothing) {
    const SoftwareTexture texture(PlacedImage(4, 4));
    const SoftwareTexture broken(Image{});
    DrawQuad quad = Quad(2, 2, 8, 8);
    quad.tint.a = 0;
    rasterizer_.Draw(quad, &texture);
    quad = Quad(2, 2, 0, 8);
    rasterizer_.Draw(quad, &texture);
    quad = Quad(2, 2, 8, 8);
    rasterizer_.Draw(quad, &broken);
    quad.rotationDegrees = 30;
    quad.height = 0;
    rasterizer_.Draw(quad, nullptr);
    EXPECT_EQ(Covered(), 0);
}

struct TurnCase {
    float degrees;
    // Where the pixel at offset (dx, dy) from the centre comes from in the unturned picture.
    int (*fromX)(int dx, int dy);
    int (*fromY)(int dx, int dy);
    friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.degrees; }
};

class SoftwareRasterizerTurn : public RasterizerTest,
                               public testing::WithParamInterface<TurnCase> {};

// Quarter turns clockwise on screen are the unturned picture turned, pixel for pixel.
TEST_P(SoftwareRasterizerTurn, QuarterTurnIsThePictureTurned) {
    const TurnCase& c = GetParam();
    const SoftwareTexture texture(PlacedImage(6, 4));
    constexpr float CX = 12, CY = 8;  // on a pixel corner, so turned pixels land on pixels
    DrawQuad quad = Quad(CX - 3, CY - 2, 6, 4);
    rasterizer_.Draw(quad, &texture);
    const std::vector<uint32_t> unturned = frame_;
    Reset();
    quad.rotationDegrees = c.degrees;
    rasterizer_.Draw(quad, &texture);
    int covered = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Offsets of pixel centres from the centre, doubled to stay whole.
            const int dx = 2 * x + 1 - 2 * int(CX), dy = 2 * y + 1 - 2 * int(CY);
            const int sx = (c.fromX(dx, dy) + 2 * int(CX) - 1) / 2;
            const int sy = (c.fromY(dx, dy) + 2 * int(CY) - 1) / 2;
            const uint32_t expected = sx >= 0 && sx < WIDTH && sy >= 0 && sy < HEIGHT
                                          ? unturned[sy * WIDTH + sx]
                                          : unturned[0];
            EXPECT_EQ(frame_[y * WIDTH + x], expected) << x << "," << y;
            covered += !(At(x, y) == BACKGROUND);
        }
    }
    EXPECT_EQ(covered, 24);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SoftwareRasterizerTurn,
    testing::Values(TurnCase{90, [](int, int dy) { return dy; }, [](int dx, int) { return -dx; }},
                    TurnCase{180, [](int dx, int) { return -dx; }, [](int, int dy) { return -dy; }},
                    TurnCase{-90, [](int, int dy) { return -dy; },
                             [](int dx, int) { return dx; }}));

TEST_F(SoftwareRasterizerDraw, FortyFiveDegreesCoversADiamond) {
    const SoftwareTexture texture(PlacedImage(10, 10));
    DrawQuad quad = Quad(7, 3, 10, 10);
    quad.rotationDegrees = 45;
    rasterizer_.Draw(quad, &texture);
    // The diamond's half diagonal is 7.07 pixels: |dx| + |dy| decides for each pixel centre.
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const double reach = std::abs(x + 0.5 - 12) + std::abs(y + 0.5 - 8);
            if (reach < 6.5) {
                EXPECT_FALSE(At(x, y) == BACKGROUND) << x << "," << y;
            } else if (reach > 7.5) {
                EXPECT_EQ(At(x, y), BACKGROUND) << x << "," << y;
            }
        }
    }
    EXPECT_NEAR(Covered(), 100, 12);
    // Clockwise: the texture's top left corner (red 0, green 0) is now at the top.
    EXPECT_TRUE(Near(At(12, 1), PlacedTexel(0, 0), 16)) << At(12, 1);
    EXPECT_TRUE(Near(At(12, 14), PlacedTexel(9, 9), 16)) << At(12, 14);
}

TEST_F(SoftwareRasterizerDraw, TurnedQuadsClipAtTheFrame) {
    DrawQuad quad = Quad(-20, -20, 60, 60);
    quad.rotationDegrees = 30;
    quad.tint = {0, 1, 0, 1};
    rasterizer_.Draw(quad, nullptr);
    EXPECT_EQ(At(0, 0), (Pixel{0, 255, 0, 255}));
    quad = Quad(100, 100, 10, 10);
    quad.rotationDegrees = 10;
    rasterizer_.Draw(quad, nullptr);  // entirely outside: nothing, and no stray writes
    EXPECT_EQ(At(WIDTH - 1, HEIGHT - 1), (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using testing_support::Near;
using testing_support::Pixel;
using testing_support::RasterizerTest;

using SoftwareRasterizerKept = RasterizerTest;

// From its second frame a scaled quad drawn the same way comes from a kept picture; it must
// look as the directly filtered first frame did, clipped or not.
TEST_F(SoftwareRasterizerKept, KeptScaledPicturesLookAsTheDirectDraw) {
    const SoftwareTexture texture(MixedImage());
    for (const float left : {2.3f, -3.6f, 15.2f}) {
        DrawQuad quad = Quad(left, 3.7f, 11.5f, 9.3f);
        quad.tint = {1, 0.6f, 0.3f, 0.8f};
        std::vector<uint32_t> first;
        for (int frame = 0; frame < 3; ++frame) {
            Reset();
            rasterizer_.Draw(quad, &texture);
            rasterizer_.EndFrame();
            if (frame == 0) {
                first = frame_;
                continue;
            }
            for (int i = 0; i < WIDTH * HEIGHT; ++i) {
                const auto pixel = [](uint32_t p) {
                    return Pixel{int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff),
                                 int(p >> 24)};
                };
                ASSERT_TRUE(Near(pixel(frame_[i]), pixel(first[i]), 1))
                    << "left " << left << " frame " << frame << " pixel " << i;
            }
        }
    }
}

// A quad fading in (its tint's alpha rising frame by frame, its colour the same) is kept once,
// in its colour, and each frame drawn from that picture comes out exactly as the quad filtered
// directly in that frame's tint, over an opaque frame and over a see-through one.
TEST_F(SoftwareRasterizerKept, AFadingQuadIsKeptOnceAndDrawnAsTheDirectDraw) {
    const SoftwareTexture texture(MixedImage());
    for (const Color colour : {Color{0.6f, 0.8f, 0.4f, 1}, Color{1, 1, 1, 1}}) {
        for (const float below : {1.0f, 0.5f}) {
            SoftwareRasterizer kept;
            std::vector<uint32_t> frame(WIDTH * HEIGHT), direct(WIDTH * HEIGHT);
            const Color clear{0.1f, 0.2f, 0.3f, below};
            size_t keptPixels = 0;
            for (int step = 0; step <= 10; ++step) {
                DrawQuad quad = Quad(2.3f, 3.7f, 11.5f, 9.3f);
                quad.tint = colour;
                quad.tint.a = 0.3f + 0.07f * step;
                kept.SetTarget(frame.data(), WIDTH, HEIGHT);
                kept.Clear(clear);
                kept.Draw(quad, &texture);
                kept.EndFrame();
                SoftwareRasterizer fresh;
                fresh.SetTarget(direct.data(), WIDTH, HEIGHT);
                fresh.Clear(clear);
                fresh.Draw(quad, &texture);
                ASSERT_EQ(frame, direct) << "step " << step;
                if (step == 2) {
                    keptPixels = kept.KeptPixels();
                } else if (step > 2) {
                    EXPECT_EQ(kept.KeptPixels(), keptPixels) << "step " << step;
                }
            }
            EXPECT_GT(keptPixels, 0u);
        }
    }
}

// The tint is part of a kept picture: a quad whose tint changes (a button held down) is drawn
// in its new tint at once, and from then on from a picture kept in that tint.
TEST_F(SoftwareRasterizerKept, AChangedTintIsDrawnInTheNewTint) {
    const SoftwareTexture texture(MixedImage());
    DrawQuad quad = Quad(2.3f, 3.7f, 11.5f, 9.3f);
    const Color before{0.4f, 0.3f, 0.9f, 1}, after{0.3f, 0.2f, 0.7f, 1};
    quad.tint = after;
    Reset();
    rasterizer_.Draw(quad, &texture);  // filtered directly: nothing is kept yet
    rasterizer_.EndFrame();
    const std::vector<uint32_t> reference = frame_;
    rasterizer_.Forget(&texture);
    const auto pixel = [](uint32_t p) {
        return Pixel{int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff), int(p >> 24)};
    };
    for (const Color tint : {before, before, after, after, after}) {
        quad.tint = tint;
        Reset();
        rasterizer_.Draw(quad, &texture);
        rasterizer_.EndFrame();
    }
    for (int i = 0; i < WIDTH * HEIGHT; ++i)
        ASSERT_TRUE(Near(pixel(frame_[i]), pixel(reference[i]), 1)) << "pixel " << i;
    quad.tint = before;
    Reset();
    rasterizer_.Draw(quad, &texture);
    rasterizer_.EndFrame();
    int differing = 0;
    for (int i = 0; i < WIDTH * HEIGHT; ++i)
        differing += Near(pixel(frame_[i]), pixel(reference[i]), 1) ? 0 : 1;
    EXPECT_GT(differing, 0) << "drawn from the picture kept in the other tint";
}

// A texture that goes and another made in its place must not be drawn from the old one's
// kept pictures.
TEST_F(SoftwareRasterizerKept, ForgottenTexturesLeaveNoKeptPictures) {
    const auto filled = [](uint8_t red) {
        Image image;
        image.width = image.height = 4;
        for (int i = 0; i < 16; ++i) {
            image.rgba.insert(image.rgba.end(), {red, 0, 0, 255});
        }
        return image;
    };
    std::optional<SoftwareTexture> texture(std::in_place, filled(200));
    const DrawQuad quad = Quad(4, 4, 9, 9);
    for (int frame = 0; frame < 2; ++frame) {
        rasterizer_.Draw(quad, &*texture);
        rasterizer_.EndFrame();
    }
    rasterizer_.Forget(&*texture);
    texture.emplace(filled(50));  // the same address
    rasterizer_.Draw(quad, &*texture);
    EXPECT_EQ(At(8, 8), (Pixel{50, 0, 0, 255}));
}

// A card's slices share their edges, but each quad reaches the rasterizer as a centre and a
// width, and those sums round: an edge on a pixel centre came back a hair past it, and the
// pixel column between two slices stayed undrawn (a visible seam down a dialog).
struct SharedEdgesCase {
    const char* name;
    std::vector<float> edges;  // left to right, in pixels
    friend void PrintTo(const SharedEdgesCase& c, std::ostream* out) { *out << c.name; }
};

class SoftwareRasterizerSharedEdges : public testing::TestWithParam<SharedEdgesCase> {};

TEST_P(SoftwareRasterizerSharedEdges, SlicesMeetWithoutGapOrOverlap) {
    const std::vector<float>& edges = GetParam().edges;
    const int width = static_cast<int>(edges.back()) + 4;
    std::vector<uint32_t> frame(static_cast<size_t>(width), 0);
    SoftwareRasterizer rasterizer;
    rasterizer.SetTarget(frame.data(), width, 1);
    rasterizer.Clear({0, 0, 0, 1});
    const SoftwareTexture texture(testing_support::PlacedImage(4, 1));
    for (const bool textured : {false, true}) {
        rasterizer.Clear({0, 0, 0, 1});
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            // As the UI hands a clipped part over: centre and size of its two edges.
            DrawQuad quad;
            quad.centerX = (edges[i] + edges[i + 1]) / 2;
            quad.centerY = 0.5f;
            quad.width = edges[i + 1] - edges[i];
            quad.height = 1;
            quad.tint = {1, 1, 1, 0.5f};  // an overlap would show as a brighter pixel
            rasterizer.Draw(quad, textured ? &texture : nullptr);
        }
        const int first = static_cast<int>(std::ceil(edges.front() - 0.5f));
        const int last = static_cast<int>(std::ceil(edges.back() - 0.5f));
        const uint32_t alpha = frame[first] >> 24;
        for (int x = first; x < last; ++x) {
            const bool drawn = (frame[x] & 0xffffff) != 0;
            EXPECT_TRUE(drawn) << "pixel " << x << " undrawn, textured " << textured;
            if (!textured) {
                EXPECT_EQ(frame[x], frame[first]) << "pixel " << x << " drawn twice";
            }
            EXPECT_EQ(frame[x] >> 24, alpha);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftwareRasterizerSharedEdges,
                         testing::Values(SharedEdgesCase{"DialogCardAt1280x720",
                                                         {475, 497.5f, 782.49994f, 804.99994f}},
                                         SharedEdgesCase{"LeaderboardCardAt1280x720",
                                                         {460, 482.5f, 797.49994f, 819.99994f}},
                                         SharedEdgesCase{"WholePixels", {10, 30, 200, 220}}));

}  // namespace
}  // namespace engine
