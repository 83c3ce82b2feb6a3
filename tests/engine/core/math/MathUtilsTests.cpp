/*
 * Pins the edge behaviour of the scalar helpers: swapped limits, halves, overflow, zero-width
 * ranges, negative times and angles across the 0/360 seam. Most tests are independent calls with
 * literal results. SmoothDamp differs, because it keeps its velocity in a variable of the caller
 * that has to be passed on from frame to frame.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/math/MathUtils.h"

namespace engine {
namespace {

TEST(MathUtils, ClampTestsTheMinimumFirst) {
    // With the limits swapped the order of tests shows: 4 is below the minimum 5, so 5 is returned
    // before the maximum 3 is looked at.
    EXPECT_EQ(Clamp(4.0f, 5.0f, 3.0f), 5.0f);
    EXPECT_EQ(Clamp(10.0f, 5.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(7, 0, 10), 7);
    EXPECT_EQ(Clamp(-1, 0, 10), 0);
    EXPECT_EQ(Clamp(11, 0, 10), 10);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
}

TEST(MathUtils, RoundingTakesHalvesToEven) {
    struct Case {
        float value;
        int rounded;
    };
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
        // Round(-0.5f) may give negative zero, which still compares equal to 0.
        EXPECT_EQ(Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
    EXPECT_EQ(CeilToInt(1.01f), 2);
}

// Casting a float outside the int range is undefined in C++, so the helpers have to catch such
// values, infinity and NaN before the cast.
TEST(MathUtils, ConversionsToIntSaturateInsteadOfOverflowing) {
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathUtils, InterpolationEnds) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    // A range of zero width would divide by zero, so the answer is fixed at 0.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    // The third argument is the fraction, not the value to place between two edges: 3 * 0.25 - 2 *
    // 0.125 = 0.5 of the way to 10.
    EXPECT_EQ(SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

TEST(MathUtils, RepeatAndPingPongWrapNegativeTimes) {
    EXPECT_FLOAT_EQ(Repeat(7.0f, 3.0f), 1.0f);
    // A plain remainder would keep the sign and give -1; wrapping down gives -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(PingPong(4.0f, 3.0f), 2.0f);
    // The full cycle is 6 long, so -1 is the same as 5, which is 2 past the peak at 3 and gives 1.
    EXPECT_FLOAT_EQ(PingPong(-1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(6.0f, 3.0f), 0.0f);
}

TEST(MathUtils, AnglesGoTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result isn't wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step longer than the remaining 20 degrees returns the target as given, 10 rather than 370.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathUtils, SignCountsZeroAsPositive) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.1f), -1.0f);
}

TEST(MathUtils, NextPowerOfTwo) {
    // Values below 1 give 1. Above 2^30 the result stays at 2^30, since 2^31 doesn't fit an int.
    const int cases[][2] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {(1 << 30) + 1, 1 << 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextPowerOfTwo(c[0]), c[1]) << c[0];
    }
}

TEST(MathUtils, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    // A difference of 0.5 passes here because it is tiny next to a million, while 0.001 next to 1
    // fails above.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
}

TEST(MathUtils, SmoothDampReachesTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 120 frames of 1/60 s make 2 seconds, more than six times the smoothing time of 0.3.
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, Infinity, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
}

TEST(MathUtils, SmoothDampOverAZeroStepKeepsStill) {
    float velocity = 3.0f;
    // A zero step has to leave the velocity alone too, or a paused frame would lose the motion.
    EXPECT_EQ(SmoothDamp(1.0f, 10.0f, velocity, 0.3f, Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathUtils, SmoothDampHonoursTheSpeedCap) {
    float velocity = 0.0f;
    // At a top speed of 1, half a second covers at most 0.5, however far the target is.
    const float value = SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.5f);
    EXPECT_LE(value, 0.5f + 1e-4f);
}

} // namespace
} // namespace engine
