/*
 * Checks the random board generator in two ways: whole boards pinned for fixed seeds, and
 * properties that must hold whatever the seed. Pinned boards are compared as rows of text, so a
 * failure shows both pictures. The property tests build boards of random size from a seed
 * parameter and look at parity, start pieces, symmetry and the corner cut. A change in the order
 * or number of draws breaks the pinned boards even when the properties still hold.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/RandomBoard.h"

namespace hexaflip {
namespace {

// One row per y: '.' Empty, '1' Player1, '2' Player2, '#' Blocker.
std::vector<std::string> Picture(const CellGrid& grid) {
    std::vector<std::string> rows;
    for (int y = 0; y < grid.SizeY(); ++y) {
        std::string row;
        for (int x = 0; x < grid.SizeX(); ++x) {
            // The cell type's numeric value is the index into the string, so the characters must
            // stay in the order of the enum: 0 Empty, 1 Player1, 2 Player2, 3 Blocker.
            row += ".12#"[static_cast<int>(grid.At(x, y))];
        }
        rows.push_back(row);
    }
    return rows;
}

// Pinned: the draw order (groups, cut, then bx and by per group) decides these boards.
TEST(RandomBoardTest, SeedOneGivesThisBoard) {
    const std::vector<std::string> expected = {
        "####.####", "###.#.###", "##2###1##", "#.#.#.#.#", ".###.###.", "#.#.#.#.#",
        ".#.#.#.#.", "###.#.###", "##.#.#.##", "###.#.###", ".#.#.#.#.", "#.#.#.#.#",
        ".###.###.", "#.#.#.#.#", "##1###2##", "###.#.###", "####.####"};
    EXPECT_EQ(Picture(CreateRandomBoard(1)), expected);
}

TEST(RandomBoardTest, SizeDrawsComeFirstWhenTheSizeIsRandom) {
    const std::vector<std::string> expected = {
        ".#.#.#.#.#.", "#.#.#.#.#.#", ".#2#.#.#1#.", "#.#.#.#.#.#", ".#.#.#.#.#.", "#.#.#.#.#.#",
        ".#.#.#.#.#.", "#.#.#.#.#.#", ".#.#.#.#.#.", "#.#.#.#.#.#", ".#.#.#.#.#.", "#.#.#.#.#.#",
        ".#.#.#.#.#.", "#.#.#.#.#.#", ".#1#.#.#2#.", "#.#.#.#.#.#", ".#.#.#.#.#."};
    // Seed 3 draws a board of 11 by 17. The same generator then goes on to the cut and the groups,
    // so one more draw for the size would change the rest of the picture.
    Random random(3);
    EXPECT_EQ(Picture(CreateRandomBoard(random, true)), expected);
}

TEST(RandomBoardTest, SameSeedSameBoardAndNonZeroSeedsAreNineBySeventeen) {
    std::set<std::vector<std::string>> distinct;
    for (int seed : {1, 2, 17, -5, 123456789}) {
        const CellGrid board = CreateRandomBoard(seed);
        EXPECT_EQ(board, CreateRandomBoard(seed));
        EXPECT_EQ(board.SizeX(), 9);
        EXPECT_EQ(board.SizeY(), 17);
        distinct.insert(Picture(board));
    }
    EXPECT_GT(distinct.size(), 1u);
}

TEST(RandomBoardTest, SeedZeroVariesTheSize) {
    // The size is either 9 or 11 wide and either 17 or 19 high. Over 200 boards more than one of
    // the four pairs has to turn up, though not all of them.
    const std::set<std::pair<int, int>> allowed = {{9, 17}, {11, 17}, {9, 19}, {11, 19}};
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) {
        const CellGrid board = CreateRandomBoard(0);
        const std::pair<int, int> size{board.SizeX(), board.SizeY()};
        EXPECT_TRUE(allowed.contains(size)) << size.first << " x " << size.second;
        seen.insert(size);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(RandomBoardTest, OpenCellsPerSizeAndCornerCut) {
    struct Row {
        int sizeX, sizeY;
        int open[3];
    };
    // Without a cut the cells with an even x + y are open: 9 x 17 has 153 cells, 77 of them even.
    // Cut 1 closes one cell in each corner (77 - 4 = 73) and cut 2 closes four (77 - 16 = 61); the
    // other sizes lose the same numbers.
    const Row table[] = {{9, 17, {77, 73, 61}},
                         {11, 17, {94, 90, 78}},
                         {9, 19, {86, 82, 70}},
                         {11, 19, {105, 101, 89}}};
    for (const auto& row : table) {
        for (int cut = 0; cut < 3; ++cut) {
            int open = 0;
            for (int x = 0; x < row.sizeX; ++x) {
                for (int y = 0; y < row.sizeY; ++y) {
                    open += IsOpenBeforeGroups(x, y, row.sizeX, row.sizeY, cut) ? 1 : 0;
                }
            }
            EXPECT_EQ(open, row.open[cut]) << row.sizeX << " x " << row.sizeY << " cut " << cut;
        }
    }
}

// The properties every generated board has, over boards of all four sizes.
class RandomBoardPropertiesTest : public testing::TestWithParam<int> {
  protected:
    // Builds a new generator from the parameter on each call, so the tests of one seed all examine
    // the same board.
    CellGrid Board() const {
        Random random(GetParam());
        return CreateRandomBoard(random, true);
    }
};

TEST_P(RandomBoardPropertiesTest, KeepsParityAndStartPieces) {
    const CellGrid board = Board();
    const int w = board.SizeX(), h = board.SizeY();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if ((x + y) % 2 != 0) {
                EXPECT_EQ(board.At(x, y), CellType::Blocker) << x << "," << y;
            }
        }
    }
    // A blocker group drawn on a start cell never removes its piece.
    EXPECT_EQ(board.At(2, 2), CellType::Player2);
    EXPECT_EQ(board.At(w - 3, h - 3), CellType::Player2);
    EXPECT_EQ(board.At(2, h - 3), CellType::Player1);
    EXPECT_EQ(board.At(w - 3, 2), CellType::Player1);
    // The four corners were checked above, so a total of 4 proves that no piece stands anywhere
    // else.
    int pieces = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const CellType type = board.At(x, y);
            pieces += (type == CellType::Player1 || type == CellType::Player2) ? 1 : 0;
        }
    }
    EXPECT_EQ(pieces, 4);
}

TEST_P(RandomBoardPropertiesTest, BlockersAreMirroredBothWaysAndPiecesTurnHalfAround) {
    const CellGrid board = Board();
    const int w = board.SizeX(), h = board.SizeY();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const bool blocker = board.At(x, y) == CellType::Blocker;
            EXPECT_EQ(blocker, board.At(w - 1 - x, y) == CellType::Blocker) << x << "," << y;
            EXPECT_EQ(blocker, board.At(x, h - 1 - y) == CellType::Blocker) << x << "," << y;
            // Pieces match only under the half turn: (2, 2) and (w - 3, h - 3) are both Player2,
            // while a single mirroring of (2, 2) lands on a Player1 piece. Blockers match under
            // either mirroring.
            EXPECT_EQ(board.At(x, y), board.At(w - 1 - x, h - 1 - y)) << x << "," << y;
        }
    }
}

TEST_P(RandomBoardPropertiesTest, OpenCellsLieInsideOneCornerCut) {
    const CellGrid board = Board();
    bool fitsSomeCut = false;
    for (int cut = 0; cut < 3; ++cut) {
        bool fits = true;
        for (int x = 0; x < board.SizeX(); ++x) {
            for (int y = 0; y < board.SizeY(); ++y) {
                // The test goes one way only. A blocker where the cut leaves a cell open is no
                // contradiction, since blocker groups may have closed it.
                if (board.At(x, y) != CellType::Blocker &&
                    !IsOpenBeforeGroups(x, y, board.SizeX(), board.SizeY(), cut)) {
                    fits = false;
                }
            }
        }
        fitsSomeCut = fitsSomeCut || fits;
    }
    EXPECT_TRUE(fitsSomeCut);
}

// The end of the range is exclusive, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoardPropertiesTest, testing::Range(1, 41));

}  // namespace
}  // namespace hexaflip
