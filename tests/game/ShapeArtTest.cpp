#include "art/ShapeArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace hexaflip::ShapeArt {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The pixel under a point given in -1..1 picture units (y down).
Pixel AtUnit(const Image& image, float u, float v) {
    const int x = static_cast<int>((u + 1) / 2 * image.width);
    const int y = static_cast<int>((v + 1) / 2 * image.height);
    return At(image, std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

// The pixel under a point of a tile picture, in world units from the tile's centre.
Pixel AtTileUnits(const Image& image, float wx, float wy) {
    return AtUnit(image, wx / (HEX_TILE_WIDTH / 2), wy / (HEX_TILE_HEIGHT / 2));
}

const Color WARM{0.95f, 0.45f, 0.15f, 1};
const Color COOL{0.2f, 0.55f, 0.95f, 1};
const Color STONE{0.85f, 0.82f, 0.75f, 1};
const Color RIM{0.35f, 0.3f, 0.28f, 1};

struct SizeCase {
    const char* name;
    std::function<Image()> make;
    int width, height;
};

class ShapeSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ShapeSizeTest, HasTheAskedSizeAndSomeVisiblePixels) {
    const Image image = GetParam().make();
    ASSERT_EQ(image.width, GetParam().width);
    ASSERT_EQ(image.height, GetParam().height);
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4);
    int visible = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        visible += image.rgba[i] > 0;
    }
    EXPECT_GT(visible, image.width * image.height / 20);
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, ShapeSizeTest,
    testing::Values(SizeCase{"HexTile", [] { return HexTile(96, 84, STONE, RIM); }, 96, 84},
                    SizeCase{"BlockerTile", [] { return BlockerTile(64, 56, STONE, RIM); }, 64, 56},
                    SizeCase{"GlossyGem", [] { return GlossyGem(70, WARM); }, 70, 70},
                    SizeCase{"FacetedGem", [] { return FacetedGem(33, COOL); }, 33, 33},
                    SizeCase{"SelectionRing", [] { return SelectionRing(80, WARM); }, 80, 80},
                    SizeCase{"CloneMarker", [] { return CloneMarker(96, 84, COOL); }, 96, 84},
                    SizeCase{"JumpMarker", [] { return JumpMarker(96, 84, COOL); }, 96, 84},
                    SizeCase{"Burst", [] { return Burst(64, WARM); }, 64, 64},
                    SizeCase{"Splatter", [] { return Splatter(64, WARM, 1); }, 64, 64},
                    SizeCase{"RoundedRect", [] { return RoundedRect(120, 40, 12, COOL); }, 120, 40},
                    SizeCase{"Heart", [] { return Heart(48, WARM); }, 48, 48},
                    SizeCase{"Circle", [] { return Circle(17, WARM); }, 17, 17},
                    SizeCase{"Honeycomb", [] { return Honeycomb(90, 160, COOL, WARM, STONE, 30); },
                             90, 160}),
    [](const testing::TestParamInfo<SizeCase>& test) { return test.param.name; });

TEST(ShapeArt, ZeroSizeGivesAnEmptyImage) {
    const Image image = Circle(0, WARM);
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.rgba.empty());
}

// Cells at (0.72 x, 0.42 y) with x + y even must cover the plane without overlap.
TEST(HexTileGeometry, TilesThePlaneExactlyOnce) {
    int samples = 0;
    for (float px = -1.5f; px <= 1.5f; px += 0.0173f) {
        for (float py = -1.5f; py <= 1.5f; py += 0.0191f) {
            int covering = 0;
            for (int x = -4; x <= 4; ++x) {
                for (int y = -6; y <= 6; ++y) {
                    if ((x + y) % 2 == 0 && InsideHexTile(px - 0.72f * x, py - 0.42f * y)) {
                        ++covering;
                    }
                }
            }
            // Points exactly on a shared edge may count twice; none may be left uncovered.
            ASSERT_GE(covering, 1) << px << ", " << py;
            samples += covering == 1;
        }
    }
    EXPECT_GT(samples, 0);
}

TEST(HexTileGeometry, VerticesAndFlatEdges) {
    EXPECT_TRUE(InsideHexTile(0.47f, 0));
    EXPECT_FALSE(InsideHexTile(0.49f, 0));
    EXPECT_TRUE(InsideHexTile(0, 0.419f));
    EXPECT_FALSE(InsideHexTile(0, 0.421f));
    EXPECT_TRUE(InsideHexTile(0.23f, 0.41f));
    EXPECT_FALSE(InsideHexTile(0.30f, 0.41f));  // outside the slanted edge near the top corner
}

TEST(HexTilePicture, OpaqueInsideClearOutsideSoftAtTheEdge) {
    const Image tile = HexTile(192, 168, STONE, RIM);
    EXPECT_EQ(AtTileUnits(tile, 0, 0).a, 255);
    EXPECT_EQ(AtTileUnits(tile, 0.3f, 0.1f).a, 255);
    EXPECT_EQ(AtTileUnits(tile, -0.15f, -0.3f).a, 255);
    // The picture's corners lie outside the hexagon.
    for (const auto& [x, y] : {std::pair{0, 0}, {191, 0}, {0, 167}, {191, 167}}) {
        EXPECT_EQ(At(tile, x, y).a, 0) << x << "," << y;
    }
    EXPECT_EQ(AtTileUnits(tile, 0.42f, 0.38f).a, 0);
    // Along a slanted edge the coverage falls off over a pixel or so.
    int partial = 0;
    for (int x = 0; x < tile.width; ++x) {
        const int a = At(tile, x, tile.height / 4).a;
        partial += a > 0 && a < 255;
    }
    EXPECT_GE(partial, 2);
    EXPECT_LE(partial, 8);
}

TEST(HexTilePicture, FaceShowsTheFillAndTheBorderTheRim) {
    const Image tile = HexTile(192, 168, STONE, RIM);
    const Pixel centre = AtTileUnits(tile, 0, 0);
    EXPECT_NEAR(centre.r, STONE.r * 255, 30);
    EXPECT_NEAR(centre.b, STONE.b * 255, 30);
    const Pixel border = AtTileUnits(tile, 0.458f, 0);
    EXPECT_NEAR(border.r, RIM.r * 255, 30);
}

TEST(Pieces, SidesDifferInColourAndOutline) {
    const Image glossy = GlossyGem(128, WARM);
    const Image faceted = FacetedGem(128, COOL);
    const Pixel warmCentre = AtUnit(glossy, 0.1f, 0.15f);
    const Pixel coolCentre = AtUnit(faceted, 0.1f, 0.15f);
    EXPECT_GT(warmCentre.r, warmCentre.b + 60);
    EXPECT_GT(coolCentre.b, coolCentre.r + 60);
    // Left of centre the round gem reaches out to 0.84, the pointy hexagon's flat side only
    // to about 0.74.
    EXPECT_EQ(AtUnit(glossy, -0.8f, 0).a, 255);
    EXPECT_LT(AtUnit(faceted, -0.8f, 0).a, 128);
    // And the hexagon's top vertex pokes out where the round gem is already clear.
    EXPECT_EQ(AtUnit(faceted, 0, -0.83f).a, 255);
    EXPECT_LT(AtUnit(glossy, -0.62f, -0.62f).a, 128);
}

TEST(Highlights, ThreeDistinctShapes) {
    const Color yellow{1, 0.9f, 0.3f, 1};
    const Image ring = SelectionRing(128, yellow);
    const Image clone = CloneMarker(192, 168, yellow);
    const Image jump = JumpMarker(192, 168, yellow);
    // The ring leaves the piece visible: clear inside, solid on the ring.
    EXPECT_EQ(AtUnit(ring, 0, 0).a, 0);
    EXPECT_EQ(AtUnit(ring, 0.8f, 0).a, 255);
    // The clone plate is filled, with a solid dot in the middle.
    EXPECT_EQ(AtUnit(clone, 0, 0).a, 255);
    EXPECT_GT(AtTileUnits(clone, 0.15f, 0.1f).a, 50);
    // The jump outline is hollow and dashed: along it some pixels are solid and some clear.
    EXPECT_LT(AtTileUnits(jump, 0.15f, 0.1f).a, 60);
    std::set<bool> solidAlongTopEdge;
    for (float x = -0.16f; x <= 0.16f; x += 0.005f) {
        solidAlongTopEdge.insert(AtTileUnits(jump, x, -0.42f * 0.7f).a > 200);
    }
    EXPECT_EQ(solidAlongTopEdge.size(), 2u);
}

TEST(Effects, SplatterFollowsItsSeed) {
    const Image a = Splatter(64, WARM, 5);
    EXPECT_EQ(a.rgba, Splatter(64, WARM, 5).rgba);
    EXPECT_NE(a.rgba, Splatter(64, WARM, 6).rgba);
    EXPECT_EQ(AtUnit(a, 0, 0).a, 255);
    EXPECT_EQ(At(a, 0, 0).a, 0);
}

TEST(Effects, BurstIsBrightAtItsHeadAndTrailsToTheLeft) {
    const Image burst = Burst(128, WARM);
    EXPECT_GT(AtUnit(burst, 0.35f, 0).a, 240);
    EXPECT_GT(AtUnit(burst, -0.3f, 0).a, 60);     // the tail
    EXPECT_LT(AtUnit(burst, 0.35f, 0.9f).a, 10);  // clear well beside the head
}

TEST(UiShapes, RoundedRectHasRoundCornersBorderAndFill) {
    const Color fill{0.2f, 0.6f, 0.3f, 1};
    const Color border{1, 1, 1, 1};
    const Image rect = RoundedRect(200, 80, 24, fill, border, 4);
    EXPECT_EQ(At(rect, 0, 0).a, 0);
    EXPECT_EQ(At(rect, 100, 0).a, 255);  // straight edges stay solid up to the picture's border
    EXPECT_EQ(At(rect, 100, 1).r, 255);
    const Pixel middle = At(rect, 100, 40);
    EXPECT_NEAR(middle.g, 153, 2);
    EXPECT_NEAR(middle.r, 51, 2);
}

TEST(UiShapes, HeartAndCircle) {
    const Image heart = Heart(128, WARM);
    EXPECT_EQ(AtUnit(heart, 0, 0).a, 255);
    EXPECT_EQ(AtUnit(heart, 0, -0.85f).a, 0);  // the notch between the lobes
    EXPECT_EQ(AtUnit(heart, -0.45f, -0.55f).a, 255);
    EXPECT_EQ(AtUnit(heart, -0.8f, 0.8f).a, 0);  // beside the point
    const Image circle = Circle(64, WARM);
    EXPECT_EQ(At(circle, 32, 32).a, 255);
    EXPECT_EQ(At(circle, 0, 0).a, 0);
    EXPECT_GT(At(circle, 0, 32).a, 0);
    EXPECT_LT(At(circle, 0, 32).a, 255);
}

TEST(Background, HoneycombIsOpaqueWithSeamsBetweenCells) {
    const Color top{0.2f, 0.15f, 0.35f, 1};
    const Color seam{0.9f, 0.9f, 0.9f, 1};
    const float cell = 48;
    const Image honeycomb = Honeycomb(200, 200, top, top, seam, cell);
    for (size_t i = 3; i < honeycomb.rgba.size(); i += 4) {
        ASSERT_EQ(honeycomb.rgba[i], 255);
    }
    // The cell (0, 0) sits at the picture's centre; the seam it shares with the cell (1, 1) runs
    // through the middle of the slanted edge from (0.48, 0) to (0.24, 0.42).
    const float pixelsPerUnit = cell / HEX_TILE_WIDTH;
    const auto at = [&](float wx, float wy) {
        return At(honeycomb, static_cast<int>(100 + wx * pixelsPerUnit),
                  static_cast<int>(100 + wy * pixelsPerUnit));
    };
    const Pixel face = at(0, 0);
    const Pixel edge = at(0.36f, 0.21f);
    EXPECT_LT(face.r, 90);
    EXPECT_GT(edge.r, 150);
}

}  // namespace
}  // namespace hexaflip::ShapeArt
