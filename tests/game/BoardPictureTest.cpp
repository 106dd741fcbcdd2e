// The level thumbnails: a board drawn as the game draws it, fitted to a box, with the sides'
// pieces where the level puts them and nothing where a blocker stands; and the build makes one
// for every campaign level.

#include <gtest/gtest.h>

#include <filesystem>

#include "art/BoardPicture.h"

namespace {

using hexaflip::CellGrid;
using hexaflip::CellType;

struct Pixel {
    int r, g, b, a;
};

Pixel At(const engine::Image& image, float fx, float fy) {
    const int x = static_cast<int>(fx * (image.width - 1));
    const int y = static_cast<int>(fy * (image.height - 1));
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The board's parity rule: cells whose x + y is odd are blockers.
CellGrid Board(int sizeX, int sizeY) {
    CellGrid grid(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if ((x + y) % 2 != 0)
                grid.Set(x, y, CellType::Blocker);
        }
    }
    return grid;
}

TEST(BoardPicture, FillsTheBoxInTheBoardsProportions) {
    struct Case {
        int sizeX, sizeY, maxWidth, maxHeight, width, height;
    };
    // 9 x 17 is 6.72 x 7.56 units; 11 x 19 is 8.16 x 8.4; 3 x 3 is 2.4 x 1.68.
    for (const Case& c : {Case{9, 17, 192, 192, 171, 192}, Case{11, 19, 192, 192, 187, 192},
                          Case{9, 17, 100, 400, 100, 113}, Case{3, 3, 50, 50, 50, 35}}) {
        SCOPED_TRACE(testing::Message() << c.sizeX << "x" << c.sizeY);
        const engine::Image picture =
            hexaflip::DrawBoardPicture(Board(c.sizeX, c.sizeY), c.maxWidth, c.maxHeight);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
    }
    EXPECT_EQ(hexaflip::DrawBoardPicture(CellGrid(), 192, 192).width, 0);
    EXPECT_EQ(hexaflip::DrawBoardPicture(Board(9, 17), 0, 192).width, 0);
}

TEST(BoardPicture, ASmallLevelInALargeGridFillsThePictureAsItsOwnBoardWould) {
    // A 5 x 5 field of cells in the middle of an 11 x 19 grid of blockers.
    CellGrid grid(11, 19);
    const CellGrid field = Board(5, 5);
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 19; ++y) {
            const bool inside = x >= 3 && x < 8 && y >= 7 && y < 12;
            grid.Set(x, y, inside ? field.At(x - 3, y - 7) : CellType::Blocker);
        }
    }
    grid.Set(3, 7, CellType::Player1);
    CellGrid alone = field;
    alone.Set(0, 0, CellType::Player1);
    const engine::Image framed = hexaflip::DrawBoardPicture(grid, 152, 152);
    const engine::Image own = hexaflip::DrawBoardPicture(alone, 152, 152);
    EXPECT_EQ(framed.width, own.width);
    EXPECT_EQ(framed.height, own.height);
    EXPECT_EQ(framed.rgba, own.rgba);
    CellGrid blocked(3, 3);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y)
            blocked.Set(x, y, CellType::Blocker);
    }
    EXPECT_EQ(hexaflip::DrawBoardPicture(blocked, 152, 152).width, 0) << "nothing to draw";
}

TEST(BoardPicture, ShowsThePiecesOnTheirCellsAndNothingForABlocker) {
    // A 3 x 3 board: cells at its corners and centre; the player's piece in the lower left
    // corner [0, 0], the enemy's in the upper right [2, 2], the centre [1, 1] blocked.
    CellGrid grid = Board(3, 3);
    grid.Set(0, 0, CellType::Player1);
    grid.Set(2, 2, CellType::Player2);
    grid.Set(1, 1, CellType::Blocker);
    const engine::Image picture = hexaflip::DrawBoardPicture(grid, 300, 300);
    // The board is 2.4 x 1.68 units: the corners' centres lie at 0.2 and 0.8 across, at 0.25
    // and 0.75 down.
    const Pixel player = At(picture, 0.2f, 0.75f);
    EXPECT_GT(player.r, player.b + 60) << "the player's orange stone";
    const Pixel enemy = At(picture, 0.8f, 0.25f);
    EXPECT_GT(enemy.b, enemy.r + 60) << "the enemy's blue gem";
    const Pixel empty = At(picture, 0.8f, 0.75f);
    EXPECT_EQ(empty.a, 255);
    EXPECT_NEAR(empty.r, empty.b, 40) << "a plain grey tile";
    EXPECT_EQ(At(picture, 0.5f, 0.5f).a, 0) << "the blocked centre shows the ground";
    EXPECT_EQ(At(picture, 0.5f, 0.05f).a, 0) << "between the cells";
}

TEST(BoardPicture, TheBuildDrawsOneThumbnailForEveryCampaignLevel) {
    namespace fs = std::filesystem;
    int levels = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(HEXAFLIP_SOURCE_DIR) / "assets/levels"))
        levels += entry.path().extension() == ".txt" ? 1 : 0;
    ASSERT_GT(levels, 0);
    const fs::path thumbnails = fs::path(HEXAFLIP_BINARY_DIR) / "assets" / "Thumbnails";
    for (int level = 1; level <= levels; ++level) {
        EXPECT_TRUE(fs::is_regular_file(thumbnails / (std::to_string(level) + ".png")))
            << "no thumbnail for level " << level;
    }
    EXPECT_FALSE(fs::exists(thumbnails / (std::to_string(levels + 1) + ".png")));
}

}  // namespace
