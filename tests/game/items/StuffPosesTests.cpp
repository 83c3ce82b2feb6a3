/*
 * Builds items of known size and checks the poses they offer: order, cell-rounded sizes, yaw, and
 * the bounds used for snapping. A pose's index is its place in the list from PossibleRotations,
 * and RotateToPossibleRotation takes that same number. A snap selects a pose by holding it in its
 * rotation field.
 */
#include <gtest/gtest.h>

#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;
using testing::Near;

class StuffPoses : public testing::PlacementTest {};

TEST_F(StuffPoses, PosesComeInOrderWithSizesRoundedToCells) {
    Stuff& item = Item({0.3f, 0.6f, 0.9f}, true, true);
    const auto& poses = item.PossibleRotations();
    ASSERT_EQ(poses.size(), 5u);
    struct Expected {
        ShelfOrientation orientation;
        ShelfOrientation side;
        Vector3 size;
        float yaw;
    };
    // With cells of 0.25, 0.3 is 1.2 cells and becomes 0.25, 0.9 is 3.6 cells and becomes 1.0, and
    // 0.6 is 2.4 cells and becomes 0.5. The two upright floor poses keep the height at 0.6.
    const Expected expected[] = {
        {ShelfOrientation::Floor, ShelfOrientation::None, {0.25f, 0.6f, 1.0f}, 0},
        {ShelfOrientation::Floor, ShelfOrientation::None, {1.0f, 0.6f, 0.25f}, 270},
        {ShelfOrientation::Floor, ShelfOrientation::Wall_XY, {1.0f, 0.25f, 0.5f}, 270},
        {ShelfOrientation::Floor, ShelfOrientation::Wall_ZY, {0.5f, 0.25f, 1.0f}, 180},
        {ShelfOrientation::Wall, ShelfOrientation::None, {0.25f, 0.5f, 1.0f}, 0},
    };
    for (std::size_t i = 0; i < poses.size(); ++i) {
        EXPECT_EQ(poses[i]->index, static_cast<int>(i));
        EXPECT_EQ(poses[i]->orientation, expected[i].orientation) << i;
        EXPECT_EQ(poses[i]->sideOrientation, expected[i].side) << i;
        EXPECT_TRUE(Near(poses[i]->selfSize, expected[i].size)) << i << ": upright floor heights stay unrounded";
        EXPECT_TRUE(Near(poses[i]->fullSize, poses[i]->selfSize)) << i;
        EXPECT_NEAR(poses[i]->angles.y, expected[i].yaw, 1e-3f) << i;
    }
    EXPECT_TRUE(Near(item.GetTransform().EulerAngles(), {0, 0, 0})) << "back in its default rotation";
    EXPECT_TRUE(item.TargetPlaces() != nullptr);
}

TEST_F(StuffPoses, SnappingBoundsFollowTheCurrentPoseAndBadIndicesAreIgnored) {
    Stuff& item = Item({0.5f, 0.2f, 0.25f});
    EXPECT_TRUE(Near(item.GetSnappingBounds().Size(), {0.5f, 0.2f, 0.25f}));
    auto snap = std::make_shared<SnapResult>();
    snap->rotation = item.PossibleRotations()[1];
    item.SetCurrentSnap(snap);
    EXPECT_TRUE(Near(item.GetSnappingBounds().Size(), {0.25f, 0.2f, 0.5f}));
    EXPECT_TRUE(Near(item.GetSnappingBounds().Center(), item.GetTransform().Position()));
    // This item has two poses, so -1 and 2 lie just outside the valid indices. The zero angles
    // expected next also show that SetCurrentSnap changed the snapping bounds without turning the
    // transform.
    item.RotateToPossibleRotation(-1);
    item.RotateToPossibleRotation(2);
    EXPECT_TRUE(Near(item.GetTransform().EulerAngles(), {0, 0, 0}));
    item.RotateToPossibleRotation(1);
    EXPECT_NEAR(item.GetTransform().EulerAngles().y, 270, 1e-3f);
    EXPECT_TRUE(Near(item.GetCenterOffset(), {0, 0, 0}));
}

} // namespace
} // namespace stowly
