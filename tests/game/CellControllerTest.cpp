// The cell's pictures and the timeline of a move's animations.

#include <cmath>

#include "BoardTestFixture.h"

namespace gametest {
namespace {

using hexaflip::CellController;

// Counts only direct children of the cell, by the name that MakeSplatter gives them.
int Splatters(const CellController* cell) {
    int count = 0;
    for (engine::Transform* child : cell->transform->children())
        count += child->gameObject->name == "Splatter" ? 1 : 0;
    return count;
}

// Reads x alone, taking the picture to be scaled evenly.
float Scale(const engine::SpriteRenderer* picture) {
    return picture->transform->localScale.x;
}

// The plain pictures of a move, as reduced motion shows them: a burst flies in and the piece
// grows in place.
class CellTimelineTest : public BoardTest {
  protected:
    // The motion setting goes into the record before the level is loaded. Calling the virtual
    // Moving works here because SetUp runs on the finished object; from a constructor the derived
    // answer would not be reached.
    void SetUp() override {
        State().ReducedMotion = !Moving();
        // P1 clones from (2,4) to (2,6) or jumps to (2,8); the P2 piece at (3,7) is next to both.
        // Two players: nobody moves after the move under test.
        PlayLevelForTwo(MakeGrid(
            5, 11,
            {{2, 4, CellType::Player1}, {3, 7, CellType::Player2}, {0, 0, CellType::Player2}}));
        // One frame passes before the move, so the frames counted in the tests start at MakeMove.
        RunFrames(1);
    }
    virtual bool Moving() const { return false; }
};

// With motion on, the piece itself travels: a jump leaps on an arc, a clone grows out of its
// source; both land within the burst's half second, before the captures start.
class CellMotionTest : public CellTimelineTest {
  protected:
    bool Moving() const override { return true; }
    // The piece that travels is the destination cell's own picture, moved away from its home. The
    // offset is therefore relative to the destination, and 0 means it has landed.
    engine::Vector3 Offset(const CellController* cell) const {
        return cell->Player1->transform->localPosition;
    }
    // How far the source lies above the destination on the board.
    float Rise(const CellController* source, const CellController* destination) const {
        // Both cells hang under the board, so their local positions can be compared. The moves
        // tested here go up the column, which makes the result negative: the flight starts below
        // the destination.
        return source->transform->localPosition.y - destination->transform->localPosition.y;
    }
};

TEST_F(CellMotionTest, AJumpingPieceLeavesAtOnceAndLandsOnAnArcAtHalfASecond) {
    CellController* source = Cell(2, 4);
    CellController* destination = Cell(2, 8);
    const float distance = Rise(source, destination);
    // Moves are made directly, from the first pair of coordinates to the second, without selecting
    // a cell.
    board->MakeMove(2, 4, 2, 8, CellType::Player1);
    RunFrames(1);
    EXPECT_EQ(source->CellType, CellType::Empty);
    EXPECT_FALSE(source->Player1->shown()) << "the piece is on its way, not left behind";
    EXPECT_TRUE(destination->Player1->shown());
    EXPECT_FALSE(destination->Player1Burst->shown());
    // The camera stands at z -10, so a smaller z is nearer to it and the flying piece covers the
    // cells it passes.
    EXPECT_LT(Offset(destination).z, CellController::PIECE_Z) << "in front while it flies";

    RunFrames(14);  // the top of the arc: half way along and lifted above the straight line
    // Fifteen frames have run, 0.25 s of the 0.5 s flight, so half the distance remains and the
    // lift is at its greatest.
    EXPECT_NEAR(Offset(destination).y, distance / 2 + CellController::LEAP_HEIGHT, 0.03f);
    EXPECT_GT(Scale(destination->Player1), 1.2f);

    RunFrames(17);  // just past 0.5 s: landed, whole, at home on its cell
    EXPECT_FLOAT_EQ(Offset(destination).y, 0);
    EXPECT_FLOAT_EQ(Offset(destination).z, CellController::PIECE_Z);
    EXPECT_FLOAT_EQ(Scale(destination->Player1), 1.0f);
    // The piece at (3, 7) touches the destination and already belongs to the mover by the rules;
    // only its picture waits.
    EXPECT_FALSE(Cell(3, 7)->Player1->shown()) << "the capture flips after the landing";
}

TEST_F(CellMotionTest, ACloneGrowsOutOfItsSourceAndIsWholeAtHalfASecond) {
    CellController* source = Cell(2, 4);
    CellController* destination = Cell(2, 6);
    const float distance = Rise(source, destination);
    board->MakeMove(2, 4, 2, 6, CellType::Player1);
    RunFrames(1);
    EXPECT_TRUE(source->Player1->shown());
    EXPECT_TRUE(destination->Player1->shown());
    // After one frame of thirty the clone is still almost on top of its source, and small.
    EXPECT_NEAR(Offset(destination).y, distance, 0.05f);
    EXPECT_LT(Scale(destination->Player1), 0.4f);

    RunFrames(14);
    // A jump would have LEAP_HEIGHT added at this moment; the clone stays on the straight line.
    EXPECT_NEAR(Offset(destination).y, distance / 2, 0.03f) << "no arc for a clone";
    EXPECT_NEAR(Scale(destination->Player1), 0.65f, 0.05f);

    RunFrames(17);
    EXPECT_FLOAT_EQ(Offset(destination).y, 0);
    EXPECT_FLOAT_EQ(Scale(destination->Player1), 1.0f);
    EXPECT_FLOAT_EQ(Scale(source->Player1), 1.0f);
}

// Captures have to run to the same times as under reduced motion: at 1.25 s the new colour appears
// over the old one, and at 1.5 s the old one is gone.
TEST_F(CellMotionTest, CapturesKeepTheirTimeline) {
    CellController* captured = Cell(3, 7);
    board->MakeMove(2, 4, 2, 8, CellType::Player1);
    RunFrames(75);  // 1.25 s
    EXPECT_TRUE(captured->Player1->shown());
    EXPECT_TRUE(captured->Player2->shown());
    RunFrames(15);  // 1.5 s
    EXPECT_FALSE(captured->Player2->shown());
    EXPECT_FLOAT_EQ(Scale(captured->Player1), 1.0f);
}

TEST(CellPicturesTest, UpdateCellShowsExactlyThePicturesOfTheType) {
    struct Case {
        CellType type;
        bool defaultArea, player1, player2, blocker;
    };
    const Case cases[] = {
        {CellType::Empty, true, false, false, false},
        {CellType::Player1, true, true, false, false},
        {CellType::Player2, true, false, true, false},
        {CellType::Blocker, false, false, false, true},
    };
    engine::HeadlessBackend backend;
    // Declared after the backend it refers to, so it is destroyed first. This test needs no board,
    // only an engine for the objects to live in.
    engine::Engine engine{backend};
    for (const Case& c : cases) {
        auto* cell = MakeTile()->GetComponent<CellController>();
        // MakeTile starts these pictures hidden. They are switched on first so that the checks at
        // the end show that InitCell hides them, not that they were never shown.
        cell->Player1Burst->SetShown(true);
        cell->JumpArea->SetShown(true);
        cell->CloneArea->SetShown(true);
        cell->SelectedArea->SetShown(true);
        cell->InitCell(3, 5, c.type);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(cell->X(), 3);
        EXPECT_EQ(cell->Y(), 5);
        EXPECT_EQ(cell->DefaultArea->shown(), c.defaultArea);
        EXPECT_EQ(cell->Player1->shown(), c.player1);
        EXPECT_EQ(cell->Player2->shown(), c.player2);
        EXPECT_EQ(cell->Blocker->shown(), c.blocker);
        EXPECT_FALSE(cell->Player1Burst->shown());
        EXPECT_FALSE(cell->JumpArea->shown());
        EXPECT_FALSE(cell->CloneArea->shown());
        EXPECT_FALSE(cell->SelectedArea->shown());
    }
}

TEST_F(CellTimelineTest, CloneDestinationLooksEmptyForHalfASecondThenGrowsByOneSecond) {
    CellController* source = Cell(2, 4);
    CellController* destination = Cell(2, 6);
    board->MakeMove(2, 4, 2, 6, CellType::Player1);

    // The rules see the move at once; only the pictures lag behind. Code that reads CellType must
    // not wait for the animation, and code that reads the pictures must.
    EXPECT_EQ(destination->CellType, CellType::Player1);
    EXPECT_FALSE(destination->Player1->shown());
    EXPECT_TRUE(destination->Player1Burst->shown());
    // The tile template has the burst as a child of its cell. For the flight it hangs under the
    // board, so that its position is in the same space as the cells it flies between.
    EXPECT_EQ(destination->Player1Burst->transform->parent(), boardRoot->transform);

    RunFrames(29);  // 0.483 s
    EXPECT_FALSE(destination->Player1->shown());
    RunFrames(1);  // 0.5 s
    EXPECT_TRUE(destination->Player1->shown());
    // The growth starts from almost nothing in the very frame that ends the flight.
    EXPECT_LT(Scale(destination->Player1), 0.1f);
    EXPECT_FALSE(destination->Player1Burst->shown());
    RunFrames(15);  // 0.75 s
    // 45 frames are 0.75 s, half way through a growth that runs from 0.5 s to 1.0 s.
    EXPECT_NEAR(Scale(destination->Player1), 0.5f, 0.05f);
    RunFrames(15);  // 1.0 s
    EXPECT_FLOAT_EQ(Scale(destination->Player1), 1.0f);
    EXPECT_TRUE(destination->Player1->shown());

    // The source of a clone is not animated.
    EXPECT_EQ(source->CellType, CellType::Player1);
    EXPECT_TRUE(source->Player1->shown());
    EXPECT_FLOAT_EQ(Scale(source->Player1), 1.0f);
}

TEST_F(CellTimelineTest, BurstFliesFromTheSourceToTheCellTurnedToItsFlight) {
    CellController* destination = Cell(2, 8);
    board->MakeMove(2, 4, 2, 8, CellType::Player1);
    // The transform is kept in a variable because the burst no longer hangs under its cell, and
    // the same object is followed to the end.
    engine::Transform* burst = destination->Player1Burst->transform;
    const engine::Vector3 from = Cell(2, 4)->transform->localPosition;
    const engine::Vector3 to = destination->transform->localPosition;

    // Read before any frame has run: the turn is set when the move is made, not during the flight.
    EXPECT_FLOAT_EQ(burst->localRotation, 90.0f);  // straight up the column
    EXPECT_FLOAT_EQ(burst->localPosition.z, CellController::BURST_Z);
    RunFrames(14);  // counted with the first step's frame, half of the flight
    EXPECT_NEAR(burst->localPosition.x, (from.x + to.x) / 2, 1e-4f);
    EXPECT_NEAR(burst->localPosition.y, (from.y + to.y) / 2, 1e-4f);
    RunFrames(16);
    EXPECT_FALSE(destination->Player1Burst->shown());
    // The hidden burst stays where it arrived, still under the board; it is not put back into its
    // cell.
    EXPECT_NEAR(burst->localPosition.y, to.y, 1e-4f);
    EXPECT_EQ(burst->parent(), boardRoot->transform);
}

TEST_F(CellTimelineTest, JumpSourceIsEmptyAtOnceWhileItsPieceShrinksForHalfASecond) {
    CellController* source = Cell(2, 4);
    board->MakeMove(2, 4, 2, 8, CellType::Player1);

    // The cell is free for the rules while its old piece is still drawn, so for half a second the
    // picture and the type disagree.
    EXPECT_EQ(source->CellType, CellType::Empty);
    EXPECT_TRUE(source->Player1->shown());
    RunFrames(14);
    EXPECT_NEAR(Scale(source->Player1), 0.5f, 0.05f);
    EXPECT_TRUE(source->Player1->shown());
    RunFrames(16);  // 0.5 s
    EXPECT_FALSE(source->Player1->shown());
    // The scale goes back to 1 once the picture is hidden; otherwise the next piece on this cell
    // would appear shrunken.
    EXPECT_FLOAT_EQ(Scale(source->Player1), 1.0f);
    EXPECT_TRUE(source->DefaultArea->shown());
}

// The stages follow one another: a wait until 0.75 s, the burst's flight of half a second until
// 1.25 s, then the new colour's growth of a quarter of a second until 1.5 s.
TEST_F(CellTimelineTest, CapturedCellSwitchesAtOneAndAQuarterAndIsWholeAtOneAndAHalf) {
    CellController* captured = Cell(3, 7);
    board->MakeMove(2, 4, 2, 6, CellType::Player1);
    // The capture counts in the rules from the moment of the move, long before the colour changes
    // on screen.
    EXPECT_EQ(captured->CellType, CellType::Player1);

    RunFrames(44);  // 0.733 s: waits
    EXPECT_FALSE(captured->Player1Burst->shown());
    RunFrames(1);  // 0.75 s: the mover's burst starts from the destination
    EXPECT_TRUE(captured->Player1Burst->shown());
    RunFrames(29);  // 1.233 s: still the old colour
    EXPECT_TRUE(captured->Player2->shown());
    EXPECT_FALSE(captured->Player1->shown());
    EXPECT_EQ(Splatters(captured), 0);

    RunFrames(1);  // 1.25 s
    EXPECT_TRUE(captured->Player1->shown());
    EXPECT_LT(Scale(captured->Player1), 0.1f);
    // The new colour has a depth of its own while it grows, because the old piece is still shown
    // on the same cell.
    EXPECT_FLOAT_EQ(captured->Player1->transform->localPosition.z, CellController::NEW_COLOUR_Z);
    EXPECT_FALSE(captured->Player1Burst->shown());
    EXPECT_EQ(Splatters(captured), 1);
    EXPECT_TRUE(captured->Player2->shown());

    RunFrames(15);  // 1.5 s
    EXPECT_FLOAT_EQ(Scale(captured->Player1), 1.0f);
    EXPECT_FALSE(captured->Player2->shown());
    // The old colour is left hidden but whole and at its normal depth, ready to be shown if the
    // cell is captured back.
    EXPECT_FLOAT_EQ(Scale(captured->Player2), 1.0f);
    EXPECT_FLOAT_EQ(captured->Player2->transform->localPosition.z, CellController::PIECE_Z);
}

TEST_F(CellTimelineTest, SplatterRemovesItselfThreeSecondsAfterItAppears) {
    CellController* captured = Cell(3, 7);
    board->MakeMove(2, 4, 2, 6, CellType::Player1);
    RunFrames(75);  // 1.25 s: made
    ASSERT_EQ(Splatters(captured), 1);
    // 178 frames are 2.97 s after the splatter appeared and the next four make 3.03 s, so the two
    // checks enclose the three seconds with a small margin for rounding.
    RunFrames(178);
    EXPECT_EQ(Splatters(captured), 1);
    RunFrames(4);
    EXPECT_EQ(Splatters(captured), 0);
}

TEST_F(CellTimelineTest, AFrameLongerThanTheGrowthEndsItAtFullScale) {
    CellController* destination = Cell(2, 6);
    board->MakeMove(2, 4, 2, 6, CellType::Player1);
    // A single frame as long as the whole growth both ends the burst's flight and completes the
    // growth. The scale must stop at exactly 1 and not run past it.
    engine.Frame(0.5f);
    EXPECT_TRUE(destination->Player1->shown());
    EXPECT_FLOAT_EQ(Scale(destination->Player1), 1.0f);
}

TEST_F(CellTimelineTest, APressOnTheCellReachesTheBoardForPlayerOne) {
    // The press goes through the engine to the cell's object instead of straight to board->Click,
    // so the way from the cell to the board is tested too.
    ASSERT_TRUE(engine.Press(Cell(2, 4)->gameObject));
    EXPECT_EQ(board->SelectedCell(), Cell(2, 4));
    EXPECT_TRUE(Cell(2, 4)->SelectedArea->shown());
}

}  // namespace
}  // namespace gametest
