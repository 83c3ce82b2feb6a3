/*
 * These tests drive the static Physics overlap queries against colliders placed by the shared
 * scene fixture and pin down where contact ends and overlap begins. Box counts mostly go through
 * CountBox, which leaves its hits in the fixture's buffer, so a test can check the count first and
 * then look at which colliders were written. Results are expected in creation order, cut off at
 * the buffer's size, and filtered by layer mask and trigger choice.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

class Overlaps : public testing::PhysicsTest {
protected:
    std::size_t CountBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::Identity()) {
        return Physics::OverlapBox(center, halfExtents, orientation, buffer);
    }

    std::array<Collider*, 8> buffer{};
};

TEST_F(Overlaps, BoxRestingOnAShelfTopIsNoOverlapButSinkingAThousandthIs) {
    // The shelf's top face is the plane y = 1.
    BoxCollider& shelf = Box("Shelf", {0.3f, 0.5f, -0.2f}, {2, 1, 2});
    struct Case {
        float bottom;
        std::size_t expected;
    };
    // The box is 0.5 high, so its centre is bottom + 0.25: a bottom of 0.999 puts the centre at
    // 1.249 and the box 0.001 deep in the shelf. The last case has to be a hit, because the buffer
    // is read after the loop.
    for (const Case& c : {Case{1.0f, 0}, Case{0.999f, 1}, Case{1.01f, 0}, Case{0.5f, 1}}) {
        EXPECT_EQ(CountBox({0.2f, c.bottom + 0.25f, 0.1f}, {0.2f, 0.25f, 0.2f}), c.expected) << "bottom " << c.bottom;
    }
    EXPECT_EQ(buffer[0], &shelf);
}

TEST_F(Overlaps, SphereTouchingIsNoOverlapAndRotatedBoxesAreExact) {
    Box("Block", {0, 0, 0}, {2, 2, 2});
    // The block's top is at y = 1 and the sphere's lowest point at 1.5 - 0.5 = 1, so they only
    // touch; a radius of 0.501 reaches down to 0.999.
    EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.5f, buffer), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.501f, buffer), 1u);
    // A cube turned 45 degrees about Y reaches sqrt(2) * 0.5 from its centre along X.
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    // The turned cube's edge is at 1.70 - 0.707 = 0.993, inside the face at x = 1; from 1.72 it is
    // at 1.013, outside. Its unrotated bounds would miss in both cases.
    EXPECT_EQ(CountBox({1.0f + 0.70f, 0, 0}, {0.5f, 0.5f, 0.5f}, turned), 1u);
    EXPECT_EQ(CountBox({1.0f + 0.72f, 0, 0}, {0.5f, 0.5f, 0.5f}, turned), 0u);
}

TEST_F(Overlaps, ResultsComeInCreationOrderWhateverTheirPlace) {
    // Made in the order C, A, B, so neither sorting by name nor by x could give the expected
    // result by chance.
    BoxCollider& c = Box("C", {2, 0, 0}, {1, 1, 1});
    BoxCollider& a = Box("A", {-2, 0, 0}, {1, 1, 1});
    BoxCollider& b = Box("B", {0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(CountBox({0, 0, 0}, {3, 1, 1}), 3u);
    EXPECT_EQ(buffer[0], &c);
    EXPECT_EQ(buffer[1], &a);
    EXPECT_EQ(buffer[2], &b);

    std::array<Collider*, 2> small{};
    // The return value is the number written, 2, not the 3 colliders that overlap.
    ASSERT_EQ(Physics::OverlapBox({0, 0, 0}, {3, 1, 1}, Quaternion::Identity(), small), 2u);
    EXPECT_EQ(small[0], &c) << "a full buffer keeps the earliest made";
    EXPECT_EQ(small[1], &a);
}

TEST_F(Overlaps, NegativeHalfExtentsCountByTheirSize) {
    Box("Block", {0, 0, 0}, {1, 1, 1});
    // The box spans x from 0.4 to 1.0 and so reaches 0.1 into the block, whose face is at x = 0.5.
    EXPECT_EQ(CountBox({0.7f, 0, 0}, {-0.3f, 0.2f, -0.2f}), 1u);
    // The near side is at 0.81 - 0.3 = 0.51, just past the block's face.
    EXPECT_EQ(CountBox({0.81f, 0, 0}, {-0.3f, -0.2f, 0.2f}), 0u);
}

TEST_F(Overlaps, MaskAndTriggerChoiceFilter) {
    Layers::Define(9, "Furniture");
    Box("Sofa", {0, 0, 0}, {1, 1, 1}, 9);
    Box("Zone", {0, 0, 0}, {1, 1, 1}).SetIsTrigger(true);
    const Quaternion none = Quaternion::Identity();
    EXPECT_EQ(Physics::OverlapBox({}, {0.1f, 0.1f, 0.1f}, none, buffer, Layers::Bit(9)), 1u);
    // Zone is a trigger on layer 0 and still counts, since without an explicit choice the query
    // includes triggers.
    EXPECT_EQ(Physics::OverlapBox({}, {0.1f, 0.1f, 0.1f}, none, buffer, Layers::Bit(0)), 1u);
    EXPECT_EQ(
        Physics::OverlapBox({}, {0.1f, 0.1f, 0.1f}, none, buffer, Physics::AllLayers, QueryTriggerInteraction::Ignore),
        1u);
    EXPECT_EQ(buffer[0]->GetSceneObject().Name(), "Sofa");
    EXPECT_EQ(
        Physics::OverlapBox({}, {0.1f, 0.1f, 0.1f}, none, buffer, Layers::Bit(0), QueryTriggerInteraction::Ignore), 0u);
}

} // namespace
} // namespace engine
