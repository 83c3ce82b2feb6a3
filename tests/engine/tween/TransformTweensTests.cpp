/*
 * Drives tweens on a real Transform by running frames by hand, then compares positions, scales and
 * angles with values worked out beforehand. The fixture puts the animated object under a shifted
 * and scaled parent, so a tween that wrote to the wrong space would miss its numbers. Later tests
 * turn to the pool behind the tweens: which ones a kill reaches, the order of steps, and tweens
 * made while others are being stepped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr float Tolerance = 1e-3f;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame(Frame, false);
    }
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetMainThread();
        Time::SetTimeScale(1.0f);
        // A parent that shifts and doubles, so that world and local values differ.
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalScale({2, 2, 2});
    }
    void TearDown() override {
        Tweens::KillAll(); // their callbacks point into the test's locals
        Scenes::Unload(*scene);
        RunFrames(1);
    }

    // These initialisers run in declaration order and each uses the one before, so the order must
    // stay scene, parent, child, transform. They also run before SetUp, which then places the
    // parent.
    Scene* scene = &Scenes::Create("Tweens");
    SceneObject& parent = scene->CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    Transform& transform = child.GetTransform();
};

TEST_F(TransformTweensTest, EachPropertyMovesItsOwnSpaceToTheEnd) {
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // World is 10 + 2 * local on x and 2 * local on y and z. The child starts at world {10, 0, 0},
    // so halfway to {12, 4, 0} is {11, 2, 0}, which is {0.5, 1, 0} in local terms.
    TransformTweens::Move(transform, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    RunFrames(30);
    ExpectNear(transform.Position(), {11, 2, 0});
    ExpectNear(transform.LocalPosition(), {0.5f, 1, 0});
    // 30 + 31 frames is one more than the 60 that make up the second, so rounding in the summed
    // frame times cannot leave the tween just short of its end.
    RunFrames(31);
    ExpectNear(transform.Position(), {12, 4, 0});

    TransformTweens::LocalMove(transform, {0, 0, 3}, 0.5f);
    TransformTweens::Scale(transform, 3.0f, 0.5f);
    TransformTweens::LocalRotate(transform, turn, 0.5f);
    RunFrames(31);
    ExpectNear(transform.LocalPosition(), {0, 0, 3});
    ExpectNear(transform.LocalScale(), {3, 3, 3});
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90.0f, 0.01f);

    // With the parent turned by 30 degrees, a world angle of 180 has to be stored as a local angle
    // of 150. With an unturned parent the two would be equal and prove nothing.
    parent.GetTransform().SetLocalEulerAngles({0, 30, 0});
    TransformTweens::Rotate(transform, Quaternion::Euler(0, 180, 0), 0.5f);
    RunFrames(31);
    EXPECT_NEAR(transform.EulerAngles().y, 180.0f, 0.01f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 150.0f, 0.01f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, PathRunsThroughWorldWaypointsFromWhereTheObjectIs) {
    transform.SetPosition({10, 0, 0});
    const Vector3 waypoints[] = {{14, 0, 0}, {14, 4, 0}};
    // The start is not among the waypoints; the tween takes it from the object. Both legs, {10, 0,
    // 0} to {14, 0, 0} and on to {14, 4, 0}, are 4 long, so half the time falls on the corner.
    TransformTweens::Path(transform, waypoints, 1.0f).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(transform.Position().x, 14.0f, 0.1f);
    EXPECT_NEAR(transform.Position().y, 0.0f, 0.1f);
    RunFrames(31);
    ExpectNear(transform.Position(), {14, 4, 0});
}

TEST_F(TransformTweensTest, TweensEndWithTheirObjectOrOnKillTarget) {
    SceneObject& other = scene->CreateObject("Other");
    Tween moving = TransformTweens::LocalMove(transform, {5, 0, 0}, 1.0f);
    Tween scaling = TransformTweens::Scale(transform, 2.0f, 1.0f);
    Tween turning = TransformTweens::LocalRotate(other.GetTransform(), Quaternion::Euler(0, 90, 0), 1.0f);
    RunFrames(10);
    EXPECT_EQ(Tweens::KillTarget(transform), 2);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_FALSE(scaling.IsActive());
    const Vector3 held = transform.LocalPosition();
    SceneObject::Destroy(other);
    // 10 + 20 frames is only half of the one-second duration, so a tween found inactive here was
    // ended by the kill or by its object's destruction, not by running out.
    RunFrames(20);
    EXPECT_FALSE(turning.IsActive());
    ExpectNear(transform.LocalPosition(), held);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, StepsFollowCreationOrderWhenSlotsAreReused) {
    std::vector<std::string> order;
    auto tracked = [&](const char* name) {
        return TransformTweens::LocalMove(transform, {1, 0, 0}, 1.0f).OnUpdate([&order, name] {
            order.push_back(name);
        });
    };
    tracked("a");
    Tween b = tracked("b");
    tracked("c");
    b.Kill();
    RunFrames(1); // frees b's slot
    tracked("d");
    order.clear();
    RunFrames(1);
    // If steps went by slot, "d" could run before "c" after taking the slot that "b" left. The
    // list is cleared first because the earlier frame already added "a" and "c".
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(TransformTweensTest, TweensCreatedFromACallbackWhileThePoolGrowsWaitForTheNextFrame) {
    constexpr int Spawned = 2000; // several times what the pool holds at first
    std::vector<Tween> spawned;
    int updates = 0;
    Tween spawner = TransformTweens::LocalMove(transform, {1, 0, 0}, 1.0f).OnUpdate([&] {
        ++updates;
        // Only the first update spawns; without this test each later frame would add another 2000.
        if (spawned.empty()) {
            for (int i = 0; i < Spawned; ++i) {
                spawned.push_back(TransformTweens::Scale(transform, 2.0f, 1.0f).SetEase(Ease::Linear));
            }
        }
    });
    spawner.SetEase(Ease::Linear);
    RunFrames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(spawned.size(), static_cast<std::size_t>(Spawned));
    // Still zero, so the frame that created the tween did not step it, even though the pool grew
    // during that very step.
    EXPECT_FLOAT_EQ(spawned.back().Elapsed(), 0.0f);
    ExpectNear(transform.LocalScale(), {1, 1, 1});
    RunFrames(1);
    EXPECT_EQ(updates, 2);
    // First and last show the same single frame, so the batch starts together wherever its records
    // ended up.
    EXPECT_FLOAT_EQ(spawned.front().Elapsed(), static_cast<float>(Frame));
    EXPECT_FLOAT_EQ(spawned.back().Elapsed(), static_cast<float>(Frame));
    RunFrames(70);
    EXPECT_FALSE(spawner.IsActive());
    EXPECT_FALSE(spawned.back().IsActive());
    ExpectNear(transform.LocalScale(), {2, 2, 2});
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
} // namespace engine
