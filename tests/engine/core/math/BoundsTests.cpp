/*
 * Checks an axis-aligned box built from a centre and a full size. The first test changes one box
 * step by step, so its expectations depend on the calls above them and their order matters. The
 * other two query constant boxes with points, boxes and a table of rays.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Bounds.h"

namespace engine {
namespace {

TEST(Bounds, CornersSizeAndGrowth) {
    // Extents are half the size, so centre (1, 2, 3) with size (2, 4, 6) spans (0, 0, 0) to (2, 4,
    // 6).
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.Extents(), Vector3(1, 2, 3));
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
    b.Encapsulate(Vector3{-1, 1, 10});
    EXPECT_EQ(b.Min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 4, 10));
    b.Encapsulate(Bounds({0, 0, 0}, {10, 2, 2}));
    EXPECT_EQ(b.Min(), Vector3(-5, -1, -1));
    // Expand adds to the full size: 2 moves each face out by 1, so the minimum x goes from -5 to
    // -6.
    b.Expand(2.0f);
    EXPECT_EQ(b.Min(), Vector3(-6, -2, -2));
    b.SetMinMax({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(b.Center(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b.Size(), Vector3::One());
}

TEST(Bounds, ContainmentOverlapAndDistanceIncludeTheFaces) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
    // The closest point is (1, 1, 0), so offsets of 3 and 4 give 9 + 16 = 25.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
    const Bounds point({3, 3, 3}, Vector3::Zero());
    EXPECT_TRUE(point.Contains({3, 3, 3}));
}

TEST(Bounds, RayHitsGiveTheEntryDistance) {
    const Bounds b({0, 0, 10}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hits;
        float distance;
    };
    const Case cases[] = {
        {Ray({0, 0, 0}, {0, 0, 1}), true, 9.0f},        // straight on
        {Ray({0, 0, 0}, {0, 0, -1}), false, 0.0f},      // pointing away
        {Ray({0, 5, 0}, {0, 0, 1}), false, 0.0f},       // parallel, outside the slab
        {Ray({0, 1, 0}, {0, 0, 1}), true, 9.0f},        // grazing the top face
        {Ray({0, 0, 10}, {1, 0, 0}), true, 0.0f},       // starting inside
        {Ray({-5, 0, 10}, {1, 0, 0}), true, 4.0f},      // from the side
        {Ray({0, 10, 10}, {0, -2, 0}), true, 9.0f},     // direction of any length
        {Ray({0, 0, 0}, {0, 1, 1}), false, 0.0f},       // passing above
        {Ray({0, 0, 0}, Vector3::Zero()), false, 0.0f}, // no direction
    };
    for (const Case& c : cases) {
        // Misses expect 0, so starting at -1 shows that the distance is written even when the call
        // returns false.
        float distance = -1.0f;
        EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hits) << c.ray.Origin().y << " " << c.ray.Direction().z;
        EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
}

} // namespace
} // namespace engine
