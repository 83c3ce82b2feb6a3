/*
 * Checks the shape arithmetic of colliders against values worked out by hand: penetration, closest
 * points and bounds under rotation and scale. Some queries are given a pose and ignore where the
 * collider stands, while others read the collider's own transform. Bounds are read straight after
 * a change, without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/geometry/Mesh.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using testing::Near;

class ColliderGeometry : public testing::PhysicsTest {};

TEST_F(ColliderGeometry, PenetrationOfBoxesOverlappingByATenthIsATenthAlongTheAxis) {
    // Both boxes stand at the origin in the scene, but the poses passed to each query decide where
    // they are tested.
    BoxCollider& a = Box("A", {}, {1, 1, 1});
    BoxCollider& b = Box("B", {}, {1, 1, 1});
    const Quaternion none = Quaternion::Identity();
    // The overlaps are 0.1 along x, 0.8 along y and 0.9 along z. The smallest one wins, and the
    // direction moves the first collider out of the second, so a goes left.
    const auto fromLeft = Physics::ComputePenetration(a, {{0, 0, 0}, none}, b, {{0.9f, 0.2f, 0.1f}, none});
    ASSERT_TRUE(fromLeft);
    EXPECT_NEAR(fromLeft->distance, 0.1f, 1e-4f);
    EXPECT_TRUE(Near(fromLeft->direction, Vector3::Left()));

    // With b as the first collider, the answer is the way to move b, which lies above a and so
    // goes up.
    const auto fromBelow = Physics::ComputePenetration(b, {{0.1f, 0.9f, 0}, none}, a, {{0, 0, 0}, none});
    ASSERT_TRUE(fromBelow);
    EXPECT_NEAR(fromBelow->distance, 0.1f, 1e-4f);
    EXPECT_TRUE(Near(fromBelow->direction, Vector3::Up()));

    EXPECT_FALSE(Physics::ComputePenetration(a, {{0, 0, 0}, none}, b, {{1.0f, 0, 0}, none})) << "touching";
    EXPECT_FALSE(Physics::ComputePenetration(a, {{0, 0, 0}, none}, b, {{1.5f, 0, 0}, none}));
}

TEST_F(ColliderGeometry, ClosestPointOnABoxAndASphere) {
    BoxCollider& box = Box("Box", {1, 0, 0}, {2, 2, 2});
    box.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    box.SetCenter({0, 0, 1}); // turned 90 degrees, the local +Z offset points along world +X
    // The box's centre is now at x = 2 and its faces at x = 1 and 3, so the point is clamped to x
    // = 3 and y = 1.
    EXPECT_TRUE(Near(box.ClosestPoint({5, 3, 0}), {3, 1, 0}));
    EXPECT_TRUE(Near(box.ClosestPoint({2, 0.5f, 0.2f}), {2, 0.5f, 0.2f})) << "a point inside is its own answer";

    SphereCollider& sphere = Sphere("Sphere", {0, 5, 0}, 1);
    EXPECT_TRUE(Near(sphere.ClosestPoint({0, 5, 4}), {0, 5, 1}));
    EXPECT_TRUE(Near(sphere.ClosestPoint({0, 5.5f, 0}), {0, 5.5f, 0}));
    // The pose puts the sphere at the origin although its object stands at y = 5, and the answer
    // follows the pose.
    EXPECT_TRUE(Near(Physics::ClosestPoint({3, 0, 0}, sphere, {{0, 0, 0}, Quaternion::Identity()}), {1, 0, 0}));
}

TEST_F(ColliderGeometry, ClosestPointOnCapsuleAndMeshes) {
    CapsuleCollider& capsule = scene->CreateObject("Capsule").AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // The height includes the caps: half of 3 less the radius of 0.5 puts their centres at 1, and
    // the tip at 1.5.
    capsule.SetHeight(3); // cap centres at y = +-1
    EXPECT_TRUE(Near(capsule.ClosestPoint({2, 0.3f, 0}), {0.5f, 0.3f, 0}));
    EXPECT_TRUE(Near(capsule.ClosestPoint({0, 4, 0}), {0, 1.5f, 0}));

    auto tetra = std::make_shared<Mesh>("Tetra");
    tetra->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    tetra->SetTriangles({0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2});
    // For points outside a convex solid, the hull and the bare triangles must give the same
    // answer.
    for (bool convex : {true, false}) {
        SceneObject& object = scene->CreateObject(convex ? "Hull" : "Surface");
        object.GetTransform().SetPosition({10, 0, 0});
        MeshCollider& mesh = object.AddComponent<MeshCollider>();
        mesh.SetSharedMesh(tetra);
        mesh.SetConvex(convex);
        // Relative to the object the point is (0.2, 0.2, -3), straight in front of the face at z =
        // 0. The next point lies beyond the corner at (1, 0, 0), so that corner is nearest.
        EXPECT_TRUE(Near(mesh.ClosestPoint({10.2f, 0.2f, -3}), {10.2f, 0.2f, 0})) << convex;
        EXPECT_TRUE(Near(mesh.ClosestPoint({12, -1, 0}), {11, 0, 0})) << convex;
    }
}

TEST_F(ColliderGeometry, ScaledParentsScaleColliders) {
    SceneObject& parent = scene->CreateObject("Parent");
    parent.GetTransform().SetLocalScale({2, 3, 2});
    SceneObject& child = parent.CreateChild("Child");
    child.GetTransform().SetLocalPosition({1, 0, 0});
    BoxCollider& box = child.AddComponent<BoxCollider>();
    // The parent's scale of (2, 3, 2) applies to offsets too: the child's x of 1 becomes 2 and
    // this 0.5 becomes 1.5.
    box.SetCenter({0, 0.5f, 0});
    const Bounds bounds = box.GetBounds();
    EXPECT_TRUE(Near(bounds.Center(), {2, 1.5f, 0}));
    EXPECT_TRUE(Near(bounds.Size(), {2, 3, 2}));

    SphereCollider& sphere = child.AddComponent<SphereCollider>();
    // The diameter of 1 is multiplied by 3, the y factor, on all axes, since a sphere can't be
    // stretched.
    EXPECT_TRUE(Near(sphere.GetBounds().Size(), {3, 3, 3})) << "a sphere takes the largest factor";

    parent.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Near(box.GetBounds().Size(), {1, 1, 1}));
    // The child is back at x = 1, so the ray comes down there. It meets both colliders and must
    // report the higher surface.
    const auto hit = Physics::Raycast(Ray({1, 10, 0}, Vector3::Down()), Physics::Unlimited, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f) << "box top at 0.5 + 0.5; the unit sphere reaches 0.5";
}

TEST_F(ColliderGeometry, CapsuleBoundsFollowItsAxisAndScale) {
    SceneObject& object = scene->CreateObject("Rail");
    object.GetTransform().SetLocalScale({1, 2, 3});
    CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleDirection::X);
    capsule.SetRadius(0.1f);
    capsule.SetHeight(4);
    // The length along x is 4 * 1. The radius becomes 0.1 * 3 = 0.3, so the capsule is 0.6 thick.
    EXPECT_TRUE(Near(capsule.GetBounds().Size(), {4, 0.6f, 0.6f})) << "radius by the larger of y and z";
}

} // namespace
} // namespace engine
