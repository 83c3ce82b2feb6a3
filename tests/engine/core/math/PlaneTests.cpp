/*
 * Checks a plane kept as a unit normal and a signed distance, through side tests, projection and
 * ray hits.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Plane.h"

namespace engine {
namespace {

TEST(Plane, SidesDistancesAndClosestPoints) {
    const Plane floor(Vector3{0, 2, 0}, Vector3{5, 1, 5}); // y = 1, facing up
    EXPECT_EQ(floor.Normal(), Vector3::Up());
    // The distance is minus the dot product of normal and point, so y = 1 facing up gives -1, and
    // the height of a point is y - 1.
    EXPECT_FLOAT_EQ(floor.Distance(), -1.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({0, 4, 0}), 3.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({0, 0, 0}), -1.0f);
    EXPECT_TRUE(floor.GetSide({0, 2, 0}));
    // A point on the plane itself doesn't count as the positive side.
    EXPECT_FALSE(floor.GetSide({0, 1, 0}));
    EXPECT_TRUE(floor.SameSide({0, 2, 0}, {9, 3, -9}));
    EXPECT_FALSE(floor.SameSide({0, 2, 0}, {0, 0, 0}));
    EXPECT_EQ(floor.ClosestPointOnPlane({3, 7, -2}), Vector3(3, 1, -2));
    EXPECT_FLOAT_EQ(floor.Flipped().GetDistanceToPoint({0, 4, 0}), -3.0f);
}

TEST(Plane, ThreePointsFaceTheLeftHandedCross) {
    // The normal is the cross product of forward and right; swapping the last two points would
    // turn it over.
    const Plane p(Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0});
    EXPECT_TRUE(Vector3::Approximately(p.Normal(), Vector3::Up()));
}

TEST(Plane, RaycastAheadBehindAndParallel) {
    const Plane floor(Vector3::Up(), Vector3::Zero());
    float enter = 0.0f;
    EXPECT_TRUE(floor.Raycast(Ray({0, 5, 0}, {0, -1, 1}), enter));
    EXPECT_NEAR(enter, 5.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    // A plane behind the ray returns false but still reports the negative distance, so false
    // doesn't imply 0.
    EXPECT_FLOAT_EQ(enter, -5.0f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_EQ(Ray({1, 2, 3}, {0, 0, 4}).GetPoint(2), Vector3(1, 2, 5));
}

} // namespace
} // namespace engine
