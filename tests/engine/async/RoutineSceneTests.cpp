/*
 * Checks what happens to routines and tweens when their scene object is deactivated or destroyed,
 * by running frames of a fixed 1/60 second through the frame loop. Deactivation ends a routine but
 * lets a tween run on; destruction ends the tween.
 */
#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame(Frame, false);
    }
}

class Ticker final : public Component {};

Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Routines::NextFrame();
    }
}

class RoutineSceneTest : public ::testing::Test {
protected:
    void SetUp() override { SceneRuntime::Install(); }
    Scene& scene = Scenes::Create("Test");
};

TEST_F(RoutineSceneTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
    SceneObject& object = scene.CreateObject("Ticker");
    Ticker& ticker = object.AddComponent<Ticker>();
    int frames = 0;
    const RoutineHandle handle = Routines::Start(ticker, CountFrames(&frames));
    RunFrames(3);
    // One count from Start itself plus one for each of the three frames gives 4.
    EXPECT_EQ(frames, 4);
    object.SetActive(false);
    EXPECT_FALSE(Routines::IsRunning(handle));
    object.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineSceneTest, TweensRunOnInactiveObjectsAndDieWithThem) {
    SceneObject& object = scene.CreateObject("Mover");
    object.SetActive(false);
    float value = 0.0f;
    Tweens::To(object, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
    // Thirty frames are half of the one-second tween, so it is still under way when the object is
    // destroyed.
    RunFrames(30);
    EXPECT_GT(value, 0.0f);
    SceneObject::Destroy(object);
    // One frame passes before the value is sampled, so that the destruction has taken effect.
    RunFrames(1);
    const float frozen = value;
    RunFrames(30);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
} // namespace engine
