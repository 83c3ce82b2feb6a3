/*
 * Checks a float rectangle given by a corner and a size, where a negative size means it extends
 * the other way from that corner.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, EdgesCentreAndMinMax) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.Min(), Vector2(10, 20));
    EXPECT_EQ(r.Max(), Vector2(40, 60));
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    // Starting at (40, 60) with size (-30, -40) covers the same area as r, so Min and Max must
    // sort the edges.
    const Rect flipped(40, 60, -30, -40);
    EXPECT_EQ(flipped.Min(), r.Min());
    EXPECT_EQ(flipped.Max(), r.Max());
    Rect moved = r;
    moved.SetCenter({0, 0});
    EXPECT_EQ(moved, Rect(-15, -20, 30, 40));
}

TEST(Rect, ContainsClaimsTheLowEdgesOnly) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 5}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, -0.01f}));
    EXPECT_TRUE(Rect(10, 10, -10, -10).Contains({5, 5}));
}

TEST(Rect, OverlapNeedsSharedInterior) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    // This one starts at x = 10, where r ends; a shared edge has no area and doesn't count.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(0, 11, 5, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10)));
}

} // namespace
} // namespace engine
