#include <gtest/gtest.h>

#include <set>

#include "ai/BitSearch.h"

namespace hexaflip {
namespace {

TEST(BitLayoutTest, BoardsFitTheWordsTheirCellsNeed) {
    struct Case {
        int sizeX, sizeY;
        int words;  // 0: too large for the bitboards
    };
    const Case cases[] = {
        {5, 7, 1},   {9, 17, 2}, {11, 19, 2}, {15, 19, 3}, {19, 21, 4},
        {25, 19, 0}, {1, 57, 1}, {1, 58, 0},  {0, 7, 0},   {7, 0, 0},
    };
    for (const Case& c : cases) {
        const auto layout = BitLayout::For(c.sizeX, c.sizeY);
        EXPECT_EQ(layout ? layout->Words() : 0, c.words) << c.sizeX << " x " << c.sizeY;
    }
}

// Every playable cell has a bit of its own, found again from the bit; a column's cells are one
// run of bits in row order; a neighbour is the same step from every cell.
TEST(BitLayoutTest, PlayableCellsMapToDistinctBitsColumnByColumn) {
    for (const auto& [sizeX, sizeY] : {std::pair{5, 7}, {6, 8}, {11, 19}, {15, 19}, {19, 21}}) {
        const BitLayout layout = *BitLayout::For(sizeX, sizeY);
        std::set<int> bits;
        for (int x = 0; x < sizeX; ++x) {
            int expected = layout.ColumnStart(x);
            int cells = 0;
            for (int y = x % 2; y < sizeY; y += 2, ++expected, ++cells) {
                const int bit = layout.Bit(x, y);
                EXPECT_EQ(bit, expected) << x << "," << y;
                EXPECT_LT(bit, layout.Bits);
                EXPECT_EQ(layout.X(bit), x);
                EXPECT_EQ(layout.Y(bit), y);
                EXPECT_EQ(layout.Bit(x + 1, y + 1) - bit, (layout.Stride + 1) / 2);
                EXPECT_EQ(layout.Bit(x + 1, y - 1) - bit, (layout.Stride - 1) / 2);
                bits.insert(bit);
            }
            EXPECT_EQ(cells, layout.ColumnLength(x));
        }
        EXPECT_EQ(bits.size(), static_cast<size_t>((sizeX * sizeY + 1) / 2));
    }
}

}  // namespace
}  // namespace hexaflip
