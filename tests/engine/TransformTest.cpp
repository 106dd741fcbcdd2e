/*
 * Checks that world placement and activity are worked out from local values up the parent chain,
 * and what re-parenting keeps or changes, on a board with one cell under it.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using enginetest::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {
  protected:
    // Both are created in declaration order while the fixture is constructed, before SetUp, so
    // board exists when cell is parented to it.
    GameObject* board = GameObject::Create("Board");
    GameObject* cell = GameObject::Create("Cell", board->transform);
};

TEST_F(TransformTest, WorldPlacementComposesScaleRotationAndPosition) {
    board->transform->localPosition = {10, 0, 1};
    board->transform->localScale = {2, 2, 1};
    board->transform->localRotation = 90;
    cell->transform->localPosition = {1, 0, -0.5f};
    cell->transform->localScale = {0.5f, 3, 1};
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), the quarter turn makes it
    // (0, 2), and adding (10, 0) gives (10, 2); z is 1 - 0.5.
    ExpectNear(cell->transform->position(), {10, 2, 0.5f});
    ExpectNear(cell->transform->lossyScale(), {1, 6, 1});
    EXPECT_FLOAT_EQ(cell->transform->rotation(), 90);
    ExpectNear(cell->transform->InverseTransformPoint(cell->transform->position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto* other = GameObject::Create("Other");
    other->transform->localPosition = {5, 5, 0};
    other->transform->localScale = {2, 2, 2};
    cell->transform->localPosition = {1, 1, 0};

    cell->transform->SetParent(other->transform, true);
    ExpectNear(cell->transform->position(), {1, 1, 0});
    // The world point stays at (1, 1), so the local one is (1 - 5) / 2 = -2, and a local scale of
    // 0.5 cancels the parent's 2.
    ExpectNear(cell->transform->localPosition, {-2, -2, 0});
    ExpectNear(cell->transform->lossyScale(), {1, 1, 1});
    EXPECT_EQ(board->transform->childCount(), 0);
    EXPECT_EQ(other->transform->GetChild(0), cell->transform);

    cell->transform->SetParent(board->transform, false);
    ExpectNear(cell->transform->localPosition, {-2, -2, 0});
    ExpectNear(cell->transform->localScale, {0.5f, 0.5f, 0.5f});
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    board->transform->SetParent(cell->transform);
    // Both links stay as they were; accepting the call would make each the other's ancestor.
    EXPECT_EQ(board->transform->parent(), nullptr);
    EXPECT_EQ(cell->transform->parent(), board->transform);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsEveryAncestor) {
    auto* picture = GameObject::Create("Picture", cell->transform);
    board->SetActive(false);
    EXPECT_FALSE(picture->activeInHierarchy());
    // Only the inherited state changed; the picture's own flag is still set, so detaching it is
    // enough to make it active.
    EXPECT_TRUE(picture->activeSelf());
    picture->transform->SetParent(nullptr);
    EXPECT_TRUE(picture->activeInHierarchy()) << "leaving an inactive parent activates it";
}

}  // namespace
