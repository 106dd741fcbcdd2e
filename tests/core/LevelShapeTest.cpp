/*
 * Generates a grid for each combination of style, size and seed and checks it by properties, not
 * against a stored picture: odd cells blocked, blockers mirrored both ways, the whole board
 * reachable and the exported text free of complaints. Separate tests cover what one grid can't
 * show: variety between seeds, refused sizes and the round trip of style names.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "levels/BoardExport.h"
#include "levels/BoardReach.h"
#include "levels/LevelCheck.h"
#include "levels/LevelShape.h"

namespace hexaflip {
namespace {

using ShapeCase = std::tuple<ShapeStyle, std::pair<int, int>, int>;

class LevelShapeStyleTest : public testing::TestWithParam<ShapeCase> {};

int Count(const CellGrid& grid, CellType type) {
    int count = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            count += grid.At(x, y) == type;
        }
    }
    return count;
}

TEST_P(LevelShapeStyleTest, IsAPlayableMirroredCampaignShape) {
    const auto& [style, size, seed] = GetParam();
    const auto [sizeX, sizeY] = size;
    const CellGrid grid = GenerateLevelShape(sizeX, sizeY, seed, style);
    // Fatal checks, because the loops below index the grid by the requested size.
    ASSERT_EQ(grid.SizeX(), sizeX);
    ASSERT_EQ(grid.SizeY(), sizeY);

    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if ((x + y) % 2 != 0) {
                EXPECT_EQ(grid.At(x, y), CellType::Blocker) << x << "," << y;
            }
            // The blockers, not the pieces, are what the mirrorings keep.
            const bool blocked = grid.At(x, y) == CellType::Blocker;
            // Supported sizes are odd, so mirroring keeps the parity of x + y: on a width of 7, x
            // = 1 maps to 5. The middle column, x = 3, is compared with itself.
            EXPECT_EQ(blocked, grid.At(sizeX - 1 - x, y) == CellType::Blocker) << x << "," << y;
            EXPECT_EQ(blocked, grid.At(x, sizeY - 1 - y) == CellType::Blocker) << x << "," << y;
        }
    }
    EXPECT_TRUE(UnreachableOpenCells(grid).empty());
    EXPECT_TRUE(SideReachesWholeBoard(grid, CellType::Player1));
    EXPECT_TRUE(SideReachesWholeBoard(grid, CellType::Player2));
    const LevelAttributes attributes{"Shape", 0, false};
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // complaints.
    EXPECT_EQ(CheckLevelText(ExportLevelText(grid, attributes)), std::vector<std::string>{});

    const int pieces1 = Count(grid, CellType::Player1);
    const int pieces2 = Count(grid, CellType::Player2);
    if (style == ShapeStyle::Outnumbered) {
        EXPECT_GT(pieces2, pieces1);
    } else {
        EXPECT_EQ(pieces1, pieces2);
    }
    // A second call with the same arguments must give an equal grid, so the result may depend on
    // nothing but them.
    EXPECT_EQ(GenerateLevelShape(sizeX, sizeY, seed, style), grid);
}

const std::vector<std::pair<int, int>> SIZES = {{7, 13}, {9, 17}, {11, 19}, {15, 19}, {15, 13}};

// The test framework needs unique names without spaces or punctuation, so the size is joined by an
// x: _7x13_seed1 follows the style name.
std::string CaseName(const testing::TestParamInfo<ShapeCase>& info) {
    const auto& [style, size, seed] = info.param;
    return std::string(ShapeStyleName(style)) + "_" + std::to_string(size.first) + "x" +
           std::to_string(size.second) + "_seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(StylesAndSizes, LevelShapeStyleTest,
                         testing::Combine(testing::ValuesIn(AllShapeStyles().begin(),
                                                            AllShapeStyles().end()),
                                          testing::ValuesIn(SIZES), testing::Values(1, 2, 3, 77)),
                         CaseName);

TEST(LevelShapeTest, SeedsGiveDifferentShapes) {
    for (const ShapeStyle style : AllShapeStyles()) {
        int different = 0;
        const CellGrid first = GenerateLevelShape(11, 19, 1, style);
        for (int seed = 2; seed <= 6; ++seed) {
            // Five seeds are compared with seed 1, and two of them may repeat its shape.
            different += GenerateLevelShape(11, 19, seed, style) != first;
        }
        EXPECT_GE(different, 3) << ShapeStyleName(style);
    }
}

TEST(LevelShapeTest, SizesOutsideTheCampaignsAreRefused) {
    // The first four pairs go one odd step past a limit in one dimension: widths 5 and 17, heights
    // 11 and 21. The next two have even numbers inside the limits.
    for (const auto& [sizeX, sizeY] :
         {std::pair{5, 13}, std::pair{17, 19}, std::pair{9, 11}, std::pair{9, 21}, std::pair{8, 16},
          std::pair{9, 16}, std::pair{0, 0}, std::pair{-9, 17}}) {
        EXPECT_FALSE(IsSupportedLevelSize(sizeX, sizeY)) << sizeX << "x" << sizeY;
        EXPECT_THROW(GenerateLevelShape(sizeX, sizeY, 1, ShapeStyle::Open), std::invalid_argument);
    }
    EXPECT_TRUE(IsSupportedLevelSize(7, 13));
    EXPECT_TRUE(IsSupportedLevelSize(15, 19));
}

TEST(LevelShapeTest, StyleNamesReadBack) {
    for (const ShapeStyle style : AllShapeStyles()) {
        EXPECT_EQ(ShapeStyleByName(ShapeStyleName(style)), style);
    }
    // An unknown name gives no style at all, not a default one.
    EXPECT_EQ(ShapeStyleByName("Walls"), std::nullopt);
    EXPECT_EQ(ShapeStyleByName(""), std::nullopt);
}

}  // namespace
}  // namespace hexaflip
