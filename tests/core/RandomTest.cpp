/*
 * Pins the random generator's output and the rules its callers lean on: which calls use up a draw,
 * how a range is offset, and how seeds are added. Several tests run two generators from one seed
 * side by side, so a draw too many in either shows up as a difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Random.h"

namespace hexaflip {
namespace {

// The bounds are drawn in turn from one generator, so each number also depends on the draws before
// it.
std::vector<int> Draws(int seed) {
    Random random(seed);
    std::vector<int> out;
    for (int n : {2, 3, 10, 7, 100, 1000000}) {
        out.push_back(random.Range(n));
    }
    return out;
}

// Pinned: the computer's moves depend on these numbers on every platform.
TEST(RandomTest, FirstOutputsArePinnedForTwoSeeds) {
    EXPECT_EQ(Draws(1), (std::vector<int>{1, 2, 4, 3, 63, 290313}));
    EXPECT_EQ(Draws(42), (std::vector<int>{0, 2, 6, 5, 26, 747335}));
}

TEST(RandomTest, RangeOfOneOrLessDrawsNothing) {
    Random a(7), b(7);
    EXPECT_EQ(a.Range(1), 0);
    EXPECT_EQ(a.Range(0), 0);
    EXPECT_EQ(a.Range(-5), 0);
    // The three calls above must not have advanced a; b, which made none, still gives the same
    // number.
    EXPECT_EQ(a.Range(1000), b.Range(1000));
}

TEST(RandomTest, HalfOpenRangeIsOffsetRange) {
    Random a(99), b(99);
    for (int i = 0; i < 50; ++i) {
        const int v = a.Range(5, 12);
        EXPECT_EQ(v, 5 + b.Range(7));
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 12);
    }
}

TEST(RandomTest, NegativeSeedIsTakenAsUnsigned) {
    Random a(-1);
    Random b(static_cast<int>(0xFFFFFFFFu));
    EXPECT_EQ(a.Range(1 << 30), b.Range(1 << 30));
}

TEST(RandomTest, ClockSeedIsNeverZero) {
    EXPECT_NE(Random::ClockSeed(), 0);
}

TEST(RandomTest, SeedSumWrapsAsA32BitSum) {
    struct Case {
        int level, moves, seed;
    };
    constexpr Case cases[] = {
        {4, 1, 5},
        {INT32_MAX, 0, INT32_MAX},
        {INT32_MAX, 1, INT32_MIN},
        {INT32_MAX, 10, INT32_MIN + 9},
        {-1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeedSum(c.level, c.moves), c.seed) << c.level << " + " << c.moves;
    }
}

}  // namespace
}  // namespace hexaflip
