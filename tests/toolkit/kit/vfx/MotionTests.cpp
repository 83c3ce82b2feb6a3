/*
 * Checks three motion components by stepping frames and reading the transform: a rotator, a
 * one-time sweep and a floating drift. Angles and positions are worked out from speed and elapsed
 * time where the motion is exact, and bounded where only its extent matters. Components with
 * serialised fields are configured while their object is inactive, so that activation sees the
 * final values.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/core/types/Json.h"
#include "engine/tween/Tweens.h"
#include "toolkit/kit/KitFixture.h"
#include "toolkit/vfx/Rotator3D.h"
#include "toolkit/vfx/Sparkable.h"
#include "toolkit/vfx/UiFloater.h"

namespace quillora {
namespace {

using testing::KitTest;

float YawOf(const engine::Transform& transform) {
    return transform.LocalRotation().EulerAngles().y;
}

TEST_F(KitTest, RotatorSpinsOnceHoweverOftenItIsStartedAndStopsBackAtItsDefault) {
    engine::SceneObject& object = scene.CreateObject("Fan");
    object.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 10, 0));
    Rotator3D& rotator = object.AddComponent<Rotator3D>();
    rotator.SetAngularSpeed(60.0f);
    Step(); // a frame behind, so that the step made at the start is a frame's worth
    rotator.StartRotation();
    // The repeated start must not add a second rotation, which would turn the object further per
    // frame.
    rotator.StartRotation();
    Step(29); // with the step made at the start, 30 frames of 1/60 s at 60 degrees a second
    // Each frame turns 60 / 60 = 1 degree, so 30 frames on top of the initial 10 give 40.
    EXPECT_NEAR(YawOf(object.GetTransform()), 40.0f, 0.01f);
    rotator.StopRotation(true);
    EXPECT_FALSE(rotator.IsRotating());
    // SetAsDefault was not called, so the default is the rotation the object had before it started
    // to spin.
    EXPECT_NEAR(YawOf(object.GetTransform()), 10.0f, 0.01f);
    Step(10);
    EXPECT_NEAR(YawOf(object.GetTransform()), 10.0f, 0.01f);
}

TEST_F(KitTest, RotatorRestoresTheLastRotationSetAsDefaultAndTurnsOnUnscaledTime) {
    engine::SceneObject& object = scene.CreateObject("Fan");
    Rotator3D& rotator = object.AddComponent<Rotator3D>();
    object.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    rotator.SetAsDefault();
    // A zero scale stops scaled time; the turn seen below can come only from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    rotator.StartRotation();
    Step(30);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_GT(std::abs(YawOf(object.GetTransform()) - 90.0f), 10.0f);
    // Passing false stops the rotation where it is, without going back to the default.
    rotator.StopRotation(false);
    const float stoppedAt = YawOf(object.GetTransform());
    rotator.StopRotation(true); // not rotating: nothing
    EXPECT_EQ(YawOf(object.GetTransform()), stoppedAt);
    // Unlike StopRotation(true), this restores the default even when nothing is rotating.
    rotator.ResetToDefault();
    EXPECT_NEAR(YawOf(object.GetTransform()), 90.0f, 0.01f);
}

TEST_F(KitTest, SparkableStartsAtItsFromAndSweepsToItsToOnce) {
    engine::SceneObject& object = scene.CreateObject("Glint");
    // Inactive while the fields are read, because activation moves the object to its start
    // position.
    object.SetActive(false);
    Sparkable& glint = object.AddComponent<Sparkable>();
    engine::Json::Read(nlohmann::json::parse(R"({"_from": -50, "_to": 50, "_duration": 0.5})"), glint);
    object.GetTransform().SetLocalPosition({3, 4, 0});
    object.SetActive(true);
    // Only x is replaced, from 3 to -50; y keeps the 4 set before activation.
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vector3{-50, 4, 0}));
    int done = 0;
    glint.Sparkle([&done] { ++done; });
    StepSeconds(0.25);
    const float halfway = object.GetTransform().LocalPosition().x;
    // The exact middle is 0; the wide band leaves the easing free.
    EXPECT_GT(halfway, -10.0f);
    EXPECT_LT(halfway, 10.0f);
    // In total 0.55 s, just past the 0.5 s sweep, so the end position is exact and the callback
    // has run.
    StepSeconds(0.3);
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vector3{50, 4, 0}));
    EXPECT_EQ(done, 1);
    Step(30);
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 50.0f);
    // Puts the object back at its start within the call, with no frame stepped.
    glint.SimulatePlay();
    EXPECT_EQ(object.GetTransform().LocalPosition().x, -50.0f);
}

TEST_F(KitTest, FloaterDriftsWithinItsRadiusWithYStartingAFifthOfAPeriodLater) {
    engine::SceneObject& object = scene.CreateObject("Badge");
    object.SetActive(false);
    UiFloater& floater = object.AddComponent<UiFloater>();
    engine::Json::Read(nlohmann::json::parse(R"({"_radius": 10, "_time": 1})"), floater);
    object.SetActive(true);
    // With a period of 1 s the y motion starts at 0.2 s, so at 0.15 s only x has moved.
    StepSeconds(0.15);
    EXPECT_NE(object.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, 0.0f);
    float largest = 0.0f;
    // 300 frames are 5 s, or five periods, enough to see both axes well under way.
    for (int i = 0; i < 300; ++i) {
        Step();
        const engine::Vector3 at = object.GetTransform().LocalPosition();
        largest = std::max({largest, std::abs(at.x), std::abs(at.y)});
    }
    EXPECT_NE(object.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_LE(largest, 10.0f + 1e-4f);
    // The lower bound keeps a floater that hardly moves from passing the radius check.
    EXPECT_GT(largest, 1.0f);
}

TEST_F(KitTest, FloaterDisabledBeforeItsYStartNeverMovesY) {
    engine::SceneObject& object = scene.CreateObject("Badge");
    object.AddComponent<UiFloater>();
    StepSeconds(0.2); // the y loop waits 0.4 s
    object.SetActive(false);
    // Disabling must end the waiting y loop as well as the running x loop.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    // The x loop has already moved the object; from zero, any leftover tween would show up in the
    // 2 s that follow.
    object.GetTransform().SetLocalPosition({0, 0, 0});
    Step(120);
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
}

} // namespace
} // namespace quillora
