/*
 * Checks how a curve is evaluated at, between and outside its keys, and how its key list behaves
 * when edited. A key is written as time, value, incoming tangent and outgoing tangent. Between two
 * keys the tangents shape the segment; outside the first and last key the wrap modes decide.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/MathUtils.h"

namespace engine {
namespace {

TEST(AnimationCurve, EmptyGivesZeroAndOneKeyGivesItsValue) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    // The tangents of 1 have no effect with a single key: the value stays 7 on both sides and is
    // not extended along a slope.
    const AnimationCurve single{{2.0f, 7.0f, 1.0f, 1.0f}};
    EXPECT_EQ(single.Evaluate(-10.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(50.0f), 7.0f);
}

TEST(AnimationCurve, HitsItsKeysAndFollowsTangentsBetween) {
    // Flat tangents: the segment is a smooth step.
    const AnimationCurve ease{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 10.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f, 0.0f}};
    EXPECT_EQ(ease.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(ease.Evaluate(2.0f), 10.0f);
    EXPECT_EQ(ease.Evaluate(3.0f), 4.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 5.0f);
    // Time 0.5 is a quarter of the segment from 0 to 2, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625,
    // which gives 1.5625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), SmoothStep(0.0f, 10.0f, 0.25f));
    // Tangents equal to the chord's slope: the segment is a straight line.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    const float times[] = {1.0f, 1.5f, 2.0f, 2.75f, 3.0f};
    for (const float t : times) {
        // The slope is (6 - 2) / (3 - 1) = 2, so time 1.5 gives 3.
        EXPECT_FLOAT_EQ(line.Evaluate(t), 2.0f + (t - 1.0f) * 2.0f) << t;
    }
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 3.0f).Evaluate(0.4f), 3.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, Infinity}, {1.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(5.0f), 2.0f);
    curve.SetPostWrapMode(CurveWrapMode::Loop);
    curve.SetPreWrapMode(CurveWrapMode::PingPong);
    // Values equal times on this curve of length 2. Looping takes 2.5 to 0.5 and 5 to 1; ping-pong
    // mirrors -0.5 to 0.5, and takes -3 to 3 and back to 4 - 3 = 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.5f); // inside the keys wrap modes do nothing
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
    AnimationCurve curve{{3.0f, 30.0f}, {1.0f, 10.0f}};
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 1);
    // The new key lies on the line through its neighbours, so its tangent is their slope: (30 -
    // 10) / (3 - 1) = 10.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 10.0f);
    EXPECT_EQ(curve.AddKey({2.0f, 99.0f}), -1); // same time refused
    // Moving the key from time 1 to 5 takes it past those at 2 and 3, so it gets index 2 and the
    // others move down by one.
    EXPECT_EQ(curve.MoveKey(0, {5.0f, 50.0f}), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_THROW(curve.RemoveKey(2), ArgumentOutOfRangeError);
    EXPECT_THROW(static_cast<void>(curve[-1]), ArgumentOutOfRangeError);
    EXPECT_THROW(curve.MoveKey(5, {}), ArgumentOutOfRangeError);
}

} // namespace
} // namespace engine
