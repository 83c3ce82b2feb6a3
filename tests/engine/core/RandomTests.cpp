/*
 * Checks the seeded random generator and the global stream that works like it: repeatable
 * sequences, the limits of each range, and shapes that stay inside their bounds. Fixed seeds make
 * every run draw the same numbers, so the statistical checks cannot fail by chance from one run to
 * the next.
 */
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"

namespace engine {
namespace {

constexpr int Draws = 20000;

TEST(Random, SameSeedSameSequence) {
    RandomGenerator a(1234);
    RandomGenerator b(1234);
    RandomGenerator c(1235);
    // Neighbouring seeds may still agree on a draw by coincidence, so a few equal values out of
    // 100 are tolerated.
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differences += x != c.NextUInt() ? 1 : 0;
    }
    EXPECT_GT(differences, 90);
}

TEST(Random, SequenceIsFixedAcrossPlatforms) {
    // Pinned values: a change here breaks replays recorded with the same seed.
    RandomGenerator stream(42);
    const std::uint32_t expected[] = {0xa91e1cacu, 0x207b36e9u, 0x1c987ffau, 0xd09fde9eu};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(stream.NextUInt(), value);
    }
    RandomGenerator zero(0);
    EXPECT_NE(zero.NextUInt(), 0u); // seed 0 is as good as any other
}

TEST(Random, IntRangeExcludesMaxAndReachesMin) {
    RandomGenerator stream(7);
    std::set<int> seen;
    for (int i = 0; i < Draws; ++i) {
        const int value = stream.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed integer range gives its first argument and does not fail. The float
    // version differs: with reversed ends it draws between them.
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, 1), 5);
    // The span of this range is 2^32 - 1, which does not fit in an int, so it shows whether the
    // width is worked out without overflow.
    const int wide = stream.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    RandomGenerator stream(9);
    // The two start at the opposite ends, so that the draws have to pull each of them across the
    // whole range.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < Draws; ++i) {
        const float value = stream.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
        // Neither 0.1 nor 0.3 has an exact float form, so a result rounded past an end would show
        // up here.
        const float ranged = stream.Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
        const float reversed = stream.Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(stream.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ShapesStayInsideOrOnTheirSurface) {
    RandomGenerator stream(11);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(stream.InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_LE(stream.InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(stream.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        // The dot product of a quaternion with itself is its squared length, which is 1 for a pure
        // rotation.
        const Quaternion q = stream.RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Random, GlobalStreamStateSavesAndRestores) {
    Random::SetSeed(99);
    const RandomState saved = Random::State();
    const float a = Random::Value();
    const int b = Random::Range(0, 1000);
    // Each draw advances the state, so after restoring it the draws have to be repeated in the
    // same order, float first and integer second.
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
    Random::SetSeed(99);
    EXPECT_EQ(Random::Value(), a);
    RandomGenerator own(99);
    EXPECT_EQ(own.Value(), a); // the global stream draws exactly as a generator does
}

} // namespace
} // namespace engine
