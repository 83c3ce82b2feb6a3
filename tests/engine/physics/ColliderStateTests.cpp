/*
 * Checks when a change to a collider shows up in physics queries: moving, enabling, activating,
 * changing layer, reshaping, destroying and loading from data. Most tests change something and
 * then cast a ray straight down to see which collider it meets. By default a query picks up moved
 * transforms by itself, and one test switches that off to show the difference. Destruction is the
 * case here that needs a frame to pass.
 */
#include <array>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using testing::Near;

class ColliderState : public testing::PhysicsTest {
protected:
    // Returns null for a miss, so a test can compare the result directly with a collider's address
    // or with nullptr. The ray starts at y = 10, above the boxes.
    Collider* HitDownAt(float x) {
        const auto hit = Physics::Raycast(Ray({x, 10, 0}, Vector3::Down()));
        return hit ? hit->collider : nullptr;
    }
};

TEST_F(ColliderState, MovedColliderIsFoundAtItsNewPlaceAndItsBoundsFollowAtOnce) {
    BoxCollider& box = Box("Crate", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(HitDownAt(0), &box);
    box.GetTransform().SetPosition({5, 0, 0});
    // Read before any query has run, so the bounds must come from the current transform and not
    // from the last synchronisation.
    EXPECT_TRUE(Near(box.GetBounds().Center(), {5, 0, 0}));
    EXPECT_EQ(HitDownAt(0), nullptr);
    EXPECT_EQ(HitDownAt(5), &box);
}

TEST_F(ColliderState, WithoutAutoSyncQueriesWaitForSyncTransforms) {
    BoxCollider& box = Box("Crate", {0, 0, 0}, {1, 1, 1});
    Physics::SetAutoSyncTransforms(false);
    box.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(HitDownAt(0), &box) << "still where it was synchronised";
    Physics::SyncTransforms();
    EXPECT_EQ(HitDownAt(0), nullptr);
    EXPECT_EQ(HitDownAt(5), &box);
    // The setting is static and belongs to no scene, so the test puts it back itself.
    Physics::SetAutoSyncTransforms(true);
}

TEST_F(ColliderState, DisabledOrInactiveCollidersAreNotFoundAndEnablingIsImmediate) {
    BoxCollider& box = Box("Crate", {0, 0, 0}, {1, 1, 1});
    // The query writes into this array of the caller's and returns how many entries it filled.
    std::array<Collider*, 4> found{};
    box.SetEnabled(false);
    EXPECT_EQ(HitDownAt(0), nullptr);
    EXPECT_EQ(Physics::OverlapSphere({}, 1, found), 0u);
    // Moving it now shows that enabling registers the current place and not the one it had when it
    // was switched off.
    box.GetTransform().SetPosition({2, 0, 0}); // moved while disabled
    box.SetEnabled(true);
    EXPECT_EQ(HitDownAt(2), &box) << "queryable in the same frame, where it stands now";

    box.GetSceneObject().SetActive(false);
    EXPECT_EQ(HitDownAt(2), nullptr);
    box.GetSceneObject().SetActive(true);
    EXPECT_EQ(HitDownAt(2), &box);
}

TEST_F(ColliderState, ColliderAddedToAnInactiveObjectWaitsForItsActivation) {
    SceneObject& object = scene->CreateObject("Hidden");
    object.SetActive(false);
    object.AddComponent<BoxCollider>();
    EXPECT_EQ(HitDownAt(0), nullptr);
    object.SetActive(true);
    EXPECT_NE(HitDownAt(0), nullptr);
}

TEST_F(ColliderState, LayerChangesAndReshapingCountAtTheNextQuery) {
    Layers::Define(10, "Stuff");
    BoxCollider& box = Box("Mug", {0, 0, 0}, {1, 1, 1});
    // Casts a new ray on each call and sees layer 10 alone, so each check reflects the collider's
    // state at that moment.
    const auto stuffOnly = [&] {
        return Physics::Raycast(Ray({0, 10, 0}, Vector3::Down()), Physics::Unlimited, Layers::Bit(10));
    };
    EXPECT_FALSE(stuffOnly());
    box.GetSceneObject().SetLayer(10);
    ASSERT_TRUE(stuffOnly());
    box.SetSize({1, 4, 1});
    // A height of 4 puts the top at y = 2, and a ray from y = 10 meets it after 8.
    EXPECT_NEAR(stuffOnly()->distance, 8.0f, 1e-4f);
}

TEST_F(ColliderState, DestroyedColliderLeavesTheWorldAtTheEndOfTheFrame) {
    BoxCollider& box = Box("Crate", {0, 0, 0}, {1, 1, 1});
    SceneObject::Destroy(box.GetSceneObject());
    // Destroy takes effect when the frame ends, so the reference to the box isn't used after this.
    RunFrame();
    EXPECT_EQ(HitDownAt(0), nullptr);
    BoxCollider& other = Box("Other", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(HitDownAt(0), &other) << "the freed record is reused cleanly";
}

TEST_F(ColliderState, FieldsReadFromSceneDataReshapeTheCollider) {
    CapsuleCollider& rail = scene->CreateObject("Rail").AddComponent<CapsuleCollider>();
    Json::Read(nlohmann::json::parse(R"({"isTrigger": true, "radius": 0.25, "height": 3, "direction": "X",
                                         "center": {"x": 1, "y": 0, "z": 0}})"),
               rail);
    EXPECT_TRUE(rail.IsTrigger());
    EXPECT_EQ(rail.Direction(), CapsuleDirection::X);
    // Lying along x, the capsule is 3 long and twice 0.25 thick.
    EXPECT_TRUE(Near(rail.GetBounds().Size(), {3, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(rail.GetBounds().Center(), {1, 0, 0}));
    // The direction is written back as the name it was read from, not as a number.
    EXPECT_EQ(Json::Write(rail)["direction"], "X");
}

} // namespace
} // namespace engine
