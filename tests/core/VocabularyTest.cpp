/*
 * Pins down the board's small shared vocabulary: how a move classifies itself from its offset,
 * which offsets lie in reach, who the opponent is and how the absolute value treats its limits.
 * The move cases run through one parameterised test, while the geometry tests check the offset
 * tables against the predicates, so a change to one without the other fails.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "board/BoardGeometry.h"
#include "board/Vocabulary.h"

namespace hexaflip {
namespace {

struct SetMoveCase {
    int sx, sy, dx, dy;
    bool isJump;
    bool valid;
};

class SetMoveTest : public testing::TestWithParam<SetMoveCase> {};

TEST_P(SetMoveTest, SetsCoordinatesAndFlags) {
    const auto& c = GetParam();
    PlayerMove move;
    move.SetMove(c.sx, c.sy, c.dx, c.dy);
    EXPECT_EQ(move.SourceX, c.sx);
    EXPECT_EQ(move.SourceY, c.sy);
    EXPECT_EQ(move.DestinationX, c.dx);
    EXPECT_EQ(move.DestinationY, c.dy);
    EXPECT_EQ(move.IsJump, c.isJump);
    EXPECT_EQ(move.ValidMove, c.valid);
}

// The flags depend on the offset: (1, 1) and (0, 2) are clones, (2, 2), (-1, 3) and (-2, 0) jumps.
// ValidMove is true even for (1, 0), which is neither, so it does not prove that a move is legal.
INSTANTIATE_TEST_SUITE_P(
    Offsets, SetMoveTest,
    testing::Values(SetMoveCase{3, 5, 3, 1, true, true},   // (0, -4)
                    SetMoveCase{3, 5, 4, 6, false, true},  // clone
                    SetMoveCase{2, 2, 2, 2, false, false}, SetMoveCase{0, 0, 0, 0, false, false},
                    SetMoveCase{0, 0, 1, 0, false, true},  // neither
                    SetMoveCase{4, 4, 6, 6, true, true}, SetMoveCase{4, 4, 3, 7, true, true},
                    SetMoveCase{4, 4, 2, 4, true, true}, SetMoveCase{4, 4, 4, 6, false, true}));

TEST(PlayerMoveTest, NewMoveIsTheNoMoveValue) {
    PlayerMove move;
    EXPECT_EQ(move.SourceX + move.SourceY + move.DestinationX + move.DestinationY, 0);
    EXPECT_FALSE(move.IsJump);
    EXPECT_FALSE(move.ValidMove);
}

TEST(GeometryTest, ReachBoxOfACell) {
    const int x = 4, y = 8;
    for (auto [tx, ty] : {std::pair{4, 12}, {4, 4}, {5, 11}, {6, 10}, {6, 8}, {3, 7}}) {
        EXPECT_TRUE(InReachBox(tx - x, ty - y)) << tx << "," << ty;
    }
    // The offsets are (0, 5), (1, 4), (3, 0) and (2, 4). As (0, 4) and (2, 2) are accepted above,
    // (2, 4) shows that the reach is not a plain rectangle.
    for (auto [tx, ty] : {std::pair{4, 13}, {5, 12}, {7, 8}, {6, 12}}) {
        EXPECT_FALSE(InReachBox(tx - x, ty - y)) << tx << "," << ty;
    }
}

TEST(GeometryTest, EveryMoveOffsetIsInTheReachBoxAndKeepsParity) {
    for (const auto& o : CLONE_OFFSETS) {
        EXPECT_TRUE(InReachBox(o.dx, o.dy));
        // An even sum keeps x + y odd or even across a move. Comparing with 0 also works for
        // negative sums, whose remainder in C++ is 0 or -1.
        EXPECT_EQ((o.dx + o.dy) % 2, 0);
        EXPECT_FALSE(IsJumpOffset(o.dx, o.dy));
    }
    for (const auto& o : JUMP_OFFSETS) {
        EXPECT_TRUE(InReachBox(o.dx, o.dy));
        EXPECT_EQ((o.dx + o.dy) % 2, 0);
        EXPECT_FALSE(IsCloneOffset(o.dx, o.dy));
    }
}

TEST(GeneralTest, GetOpponent) {
    EXPECT_EQ(General::GetOpponent(CellType::Player1), CellType::Player2);
    EXPECT_EQ(General::GetOpponent(CellType::Player2), CellType::Player1);
    // Whatever is not Player1 gets Player1, so callers must rule out empty and blocked cells
    // themselves.
    EXPECT_EQ(General::GetOpponent(CellType::Empty), CellType::Player1);
    EXPECT_EQ(General::GetOpponent(CellType::Blocker), CellType::Player1);
}

TEST(GeneralTest, IntAbs) {
    EXPECT_EQ(General::IntAbs(-7), 7);
    EXPECT_EQ(General::IntAbs(0), 0);
    EXPECT_EQ(General::IntAbs(std::numeric_limits<int32_t>::max()),
              std::numeric_limits<int32_t>::max());
    // The smallest value has no positive counterpart in 32 bits.
    EXPECT_THROW(General::IntAbs(std::numeric_limits<int32_t>::min()), std::overflow_error);
}

}  // namespace
}  // namespace hexaflip
