/*
 * Checks quaternion rotations in a left-handed space with y up and z forward. Axis turns are
 * pinned first; the Euler, look and interpolation tests then build on AngleAxis for their expected
 * results. Rotations are mostly compared by the angle between them, or by what they do to a
 * vector, because one rotation has two quaternions of opposite sign. Exact equality is kept for
 * fallbacks and for results that must be returned unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// Angle treats q and -q as the same rotation, which a comparison of components would not.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float degrees = 1e-3f) {
    EXPECT_LT(Quaternion::Angle(a, b), degrees) << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs ("
                                                << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

TEST(Quaternion, PositiveTurnAboutUpTakesForwardToRight) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Right(), Vector3::Up());
    // A zero axis gives no direction to turn about, so the result is no rotation rather than a
    // division by zero.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // X before Y: the pitched-down forward ignores the later yaw.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down());
    // Z before X: right rolls up, then pitches forward.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward());
    // The rightmost factor acts first, so this product applies z, then x, then y, matching
    // Euler(x, y, z) with its arguments in axis order.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) * Quaternion::AngleAxis(20, Vector3::Right()) *
                                Quaternion::AngleAxis(10, Vector3::Forward());
    ExpectSameRotation(Quaternion::Euler(20, 30, 10), composed);
}

TEST(Quaternion, EulerAnglesReadBackInRangeAndSnapped) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    // Angles come back in the range from 0 up to but not including 360: -10 reads as 350 and 400
    // as 40. Values within a hair of a full turn snap to 0. At a pitch of 90 degrees yaw and roll
    // turn about the same line, and the case with yaw 30 expects the turn to be reported as yaw
    // with no roll.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},       {{0, 0, 0}, {0, 0, 0}},
        {{-10, 0, 0}, {350, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},           {{45, 400, 0}, {45, 40, 0}},
        {{359.9999f, 0, 0}, {0, 0, 0}},     {{0, 0, -0.0001f}, {0, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},         {{270, 0, 0}, {270, 0, 0}},
        {{12.5f, 250, 5}, {12.5f, 250, 5}},
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::Euler(c.set).EulerAngles();
        ExpectNear(read, c.read, 1e-3f);
        EXPECT_GE(read.x, 0.0f);
        // The upper bound is strict, so an angle just below zero must not be wrapped to 360
        // itself.
        EXPECT_LT(read.x, 360.0f);
        EXPECT_GE(read.y, 0.0f);
        EXPECT_LT(read.y, 360.0f);
        EXPECT_GE(read.z, 0.0f);
        EXPECT_LT(read.z, 360.0f);
    }
    // Whole angles read back exactly, not a hair off.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0).EulerAngles(), Vector3(0, 90, 0));
    EXPECT_EQ(Quaternion::Euler(0, 270, 0).EulerAngles(), Vector3(0, 270, 0));
}

TEST(Quaternion, EulerAnglesAlwaysRebuildTheRotation) {
    // These sets have other triples for the same rotation: (180, 0, 0) equals (0, 180, 180). The
    // angles read back may therefore differ from the ones put in, and the test compares the
    // rebuilt rotation instead.
    const Vector3 sets[] = {{180, 0, 0}, {90, 0, 30}, {-90, 40, 10}, {200, 100, 300}, {89.9f, 10, 20}};
    for (const Vector3& set : sets) {
        const Quaternion q = Quaternion::Euler(set);
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.02f);
    }
}

TEST(Quaternion, LookRotationKeepsForwardRightUp) {
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()), 1e-3f);
    const Quaternion toRight = Quaternion::LookRotation(Vector3::Right());
    ExpectNear(toRight * Vector3::Forward(), Vector3::Right());
    ExpectNear(toRight * Vector3::Up(), Vector3::Up());
    // Turning forward onto right carries right on to back, which shows a real rotation and not a
    // mirrored basis.
    ExpectNear(toRight * Vector3::Right(), Vector3::Back());
    // Neither input has unit length, so LookRotation has to normalise both before it builds the
    // axes.
    const Quaternion tilted = Quaternion::LookRotation({0, 0, 5}, {1, 1, 0});
    ExpectNear(tilted * Vector3::Up(), Vector3(1, 1, 0).Normalized());
    ExpectNear(tilted * Vector3::Forward(), Vector3::Forward());
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight along the up direction leaves the cross product with up at zero, so another
    // reference is needed. Just the forward direction is checked, as the roll is then arbitrary.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    ExpectNear(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The second and third pairs point in opposite directions. Their cross product is zero and
    // gives no axis, so any perpendicular axis has to be chosen. The lengths differ too, because
    // only direction should matter.
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-2, 0, 0}}, {{1, 2, 3}, {-3, 1, 0.5f}}};
    for (const auto& pair : pairs) {
        ExpectNear(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0].Normalized(), pair[1].Normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, InverseUndoesAndProductsComposeRightToLeft) {
    const Quaternion q = Quaternion::Euler(10, 70, -30);
    const Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    const Quaternion a = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Right());
    // Here b first takes forward to down, which a leaves in place, so the result is down. Applied
    // the other way round it would be right.
    ExpectNear((a * b) * Vector3::Forward(), a * (b * Vector3::Forward()));
}

TEST(Quaternion, InterpolationAndAngles) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
    ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    ExpectSameRotation(Quaternion::Slerp(from, to, 2.0f), to);
    // Without the clamp, a fraction of 2 carries on past the target to twice the angle, 180
    // degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::AngleAxis(180, Vector3::Up()));
    // Halfway, a normalised linear blend meets the spherical one by symmetry; at other fractions
    // the two differ slightly.
    ExpectSameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    // The short way round even when the second is given with the other sign.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    ExpectSameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(from, negated), 90.0f, 1e-3f);
    // The cosine of half of 0.01 degrees rounds to 1 in a float, so an angle taken from acos of
    // the dot product would read 0.
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::AngleAxis(0.01f, Vector3::Up())), 0.01f, 1e-4f);
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::AngleAxis(30, Vector3::Up()));
    // The step exceeds the 90 degrees left, so the target itself is returned, exact to the last
    // bit.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
}

TEST(Quaternion, NormaliseAndAngleAxisReadBack) {
    // A quaternion of length zero can't be scaled to length one and falls back to identity.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::Identity());
    const Quaternion unit = Quaternion::Normalize({0, 0, 0, 2});
    EXPECT_EQ(unit, Quaternion::Identity());
    float degrees = 0;
    Vector3 axis;
    // The axis goes in with length 2 and has to come back with length 1.
    Quaternion::AngleAxis(120, {0, 0, 2}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 120.0f, 1e-3f);
    ExpectNear(axis, Vector3::Forward());
}

} // namespace
} // namespace engine
