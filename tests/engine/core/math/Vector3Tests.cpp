/*
 * Checks the float vectors and their integer counterparts, mostly through Vector3, with a few
 * matching calls on Vector2 and Vector4. Results built from whole numbers are compared exactly,
 * and those that pass through a square root or division go through ExpectNear. Zero vectors get
 * special attention, since normalising, projecting and measuring angles would otherwise divide by
 * a length of zero.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector3Int.h"
#include "engine/core/math/Vector4.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(Vector3, NormalisingZeroOrTinyGivesZero) {
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // A length of 1e-6 is treated as zero, because scaling it up would mostly magnify rounding
    // noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector4::Zero().Normalized(), Vector4::Zero());
    ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
    Vector3 v{0, 5, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Up());
}

TEST(Vector3, CrossIsLeftHanded) {
    // Up, forward and right follow each other in a cycle; swapping the two arguments flips the
    // sign of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
}

TEST(Vector3, ProjectionsAndReflection) {
    // The target needn't have unit length: the dot product 8 over the squared length 4 gives 2,
    // and 2 * (0, 2, 0) is (0, 4, 0).
    ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::Up()), {3, 0, 5});
    // Reflecting takes away twice the part along the normal: (1, -1, 0) + 2 * (0, 1, 0).
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0});
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    // The sign tells whether the cross product of the two directions points along the given axis,
    // so right is positive and left is negative when seen about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
}

TEST(Vector3, MovementHelpersStopAtTheirLimits) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 5.0f), Vector3(0, 0, 1));
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 2.0f), {0, 0, 2});
    ExpectNear(Vector3::ClampMagnitude({0, 10, 0}, 2.0f), {0, 2, 0});
    // A vector already within the limit comes back unchanged, not stretched to it.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2.0f), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 3.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 2, 2}, -1.0f), Vector3(-2, -2, -2));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, IntegerVectorsRoundHalvesToEvenAndWiden) {
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
    // Flooring goes down and not towards zero, so -0.5 becomes -1.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    // Relies on the conversion to float vectors being implicit.
    const Vector3 widened = Vector3Int(1, 2, 3);
    EXPECT_EQ(widened, Vector3(1, 2, 3));
    EXPECT_EQ(Vector2Int::Clamp({5, -5}, {0, 0}, {3, 3}), Vector2Int(3, 0));
    // 4 + 9 + 36 = 49, in whole numbers without rounding.
    EXPECT_EQ(Vector3Int(2, 3, 6).SqrMagnitude(), 49);
}

} // namespace
} // namespace engine
