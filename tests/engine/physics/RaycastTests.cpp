/*
 * These tests cast rays through a small scene and check which collider is reported, at what
 * distance and with what normal. They cover the nearest-hit query, the query that fills a caller's
 * array, and the query on a single collider, over box, sphere, capsule and mesh shapes. Layer
 * masks, trigger handling, distance limits and ties are checked as well. Most rays start at the
 * origin and run along +Z, so expected distances are the centre's z less the shape's reach.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Layers.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using testing::Near;

class Raycasts : public testing::PhysicsTest {};

TEST_F(Raycasts, RayDownOntoABoxHitsItsTopWithTheDistanceAndUpNormal) {
    // The top face is at 0.5 + 0.5 = 1, so a ray from y = 5 travels 4 units; the 3.9 limit below
    // falls just short of that.
    BoxCollider& table = Box("Table", {1, 0.5f, 2}, {2, 1, 2});
    const auto hit = Physics::Raycast(Ray({1.3f, 5, 2.2f}, Vector3::Down()));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &table);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    EXPECT_TRUE(Near(hit->point, {1.3f, 1, 2.2f}));
    EXPECT_TRUE(Near(hit->normal, Vector3::Up()));
    EXPECT_FALSE(Physics::Raycast(Ray({1.3f, 5, 2.2f}, Vector3::Down()), 3.9f)) << "the top lies past the limit";
    EXPECT_FALSE(Physics::Raycast(Ray({1.3f, 5, 2.2f}, Vector3::Up()))) << "the box lies behind the ray";
}

TEST_F(Raycasts, NearestHitWinsAndRaycastAllListsEveryColliderNearestFirst) {
    // The far box is made first, so returning the earliest collider instead of the nearest would
    // fail here.
    BoxCollider& far = Box("Far", {0, 0, 10}, {1, 1, 1});
    SphereCollider& near = Sphere("Near", {0, 0, 4}, 0.5f);
    const Ray ray({0, 0, 0}, Vector3::Forward());
    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // The sphere's surface is at 4 - 0.5 = 3.5, and the far box's face at 10 - 0.5 = 9.5.
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
    EXPECT_TRUE(Near(hit->normal, Vector3::Back()));

    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastAll(ray, hits), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_EQ(hits[1].collider, &far);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4f);
    std::array<RaycastHit, 1> one;
    // With room for one, the call returns 1 although two colliders lie on the ray.
    ASSERT_EQ(Physics::RaycastAll(ray, one), 1u);
    EXPECT_EQ(one[0].collider, &near) << "a full buffer keeps the nearest";
}

TEST_F(Raycasts, LayerMaskAndTriggerChoiceDecideWhatIsHit) {
    Layers::Define(8, "Shelf");
    Box("Shelf", {0, 0, 5}, {1, 1, 1}, 8);
    BoxCollider& trigger = Box("Trigger", {0, 0, 3}, {1, 1, 1});
    trigger.SetIsTrigger(true);
    const Ray ray({0, 0, 0}, Vector3::Forward());

    // The exclusive or flips bit 8 in the full mask, which takes out the shelf's layer and leaves
    // the others on.
    EXPECT_FALSE(
        Physics::Raycast(ray, Physics::Unlimited, Layers::Bit(8) ^ Physics::AllLayers, QueryTriggerInteraction::Ignore))
        << "the shelf is masked out and the trigger skipped";
    const auto solid = Physics::Raycast(ray, Physics::Unlimited, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider->GetSceneObject().Name(), "Shelf");
    const auto withTriggers =
        Physics::Raycast(ray, Physics::Unlimited, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, &trigger);

    EXPECT_TRUE(Physics::QueriesHitTriggers());
    // With no choice given, the query follows the global setting, so the same call gives the
    // trigger here and the shelf once the setting is off.
    EXPECT_EQ(Physics::Raycast(ray)->collider, &trigger);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider->GetSceneObject().Name(), "Shelf");
    // The setting is static and outlives the test's scene, so it is put back for the tests that
    // follow. The checks above use EXPECT, which does not return early and skip this.
    Physics::SetQueriesHitTriggers(true);
}

TEST_F(Raycasts, EqualDistancesGoToTheEarlierMadeCollider) {
    BoxCollider& first = Box("First", {0, 0, 5}, {1, 1, 1});
    Box("Second", {0, 0, 5}, {1, 1, 1});
    // Repeating the cast shows that the choice between equal distances is stable, not merely right
    // once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, Vector3::Forward()))->collider, &first);
    }
}

TEST_F(Raycasts, SingleColliderRaycastIgnoresOthersAndStopsWhenDisabled) {
    // The blocker's face is at z = 1.5, well before the capsule, so a scene-wide query would
    // report it first.
    Box("Blocker", {0, 0, 2}, {1, 1, 1});
    CapsuleCollider& capsule = scene->CreateObject("Capsule").AddComponent<CapsuleCollider>();
    capsule.GetTransform().SetPosition({0, 0, 6});
    capsule.SetDirection(CapsuleDirection::Z);
    capsule.SetRadius(0.5f);
    // The height includes both caps, so the capsule reaches 1.5 each way from z = 6 and starts at
    // 4.5. That is also why a limit of 4 misses.
    capsule.SetHeight(3);
    const Ray ray({0, 0, 0}, Vector3::Forward());
    const auto hit = capsule.Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f) << "the cap's tip lies 1.5 before the centre";
    EXPECT_FALSE(capsule.Raycast(ray, 4));
    capsule.SetEnabled(false);
    EXPECT_FALSE(capsule.Raycast(ray, 100));
}

TEST_F(Raycasts, MeshColliderIsHitOnItsTriangles) {
    auto quad = std::make_shared<Mesh>("Floor");
    quad->SetPositions({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
    // This winding makes both triangles face up: for 0, 2, 1 the edges (2, 0, 2) and (2, 0, 0)
    // have the cross product (0, 4, 0). The normal check below relies on it.
    quad->SetTriangles({0, 2, 1, 0, 3, 2});
    SceneObject& floor = scene->CreateObject("Floor");
    floor.GetTransform().SetPosition({0, 2, 0});
    floor.GetTransform().SetLocalScale({3, 1, 3});
    floor.AddComponent<MeshCollider>().SetSharedMesh(quad);

    // x = 2.5 lies outside the unscaled quad, which ends at 1, but inside the scaled one, which
    // ends at 3. The distance is 10 - 2 = 8.
    const auto hit = Physics::Raycast(Ray({2.5f, 10, -2.5f}, Vector3::Down()));
    ASSERT_TRUE(hit) << "the scale widens the quad to 6 by 6";
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    EXPECT_TRUE(Near(hit->normal, Vector3::Up()));
    EXPECT_FALSE(Physics::Raycast(Ray({3.5f, 10, 0}, Vector3::Down())));
}

} // namespace
} // namespace engine
