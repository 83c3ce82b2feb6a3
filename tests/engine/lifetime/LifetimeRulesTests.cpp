// The lifetime rules across modules: whatever holds on to an object (an event, a tween, a delayed call, a routine,
// a task) may outlive it, and the object may destroy itself from inside any of them.

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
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

/// A component that counts what reaches it and can destroy its own object.
class Crate final : public Component {
public:
    int hits = 0;
    float lid = 0.0f;
    void Hit() { ++hits; }
    void Break() { SceneObject::Destroy(GetSceneObject()); }
};

Routine BreakAfterAFrame(Ref<Crate> crate) {
    co_await Routines::NextFrame();
    crate->Break();
    co_await Routines::NextFrame();
    ADD_FAILURE() << "a routine outlived its destroyed object";
}

Task<void> TouchAfter(Ref<Crate> crate, float seconds, bool* sawItGone) {
    co_await Tasks::Delay(seconds);
    *sawItGone = !crate;
}

class LifetimeRules : public ::testing::Test {
protected:
    void SetUp() override { SceneRuntime::Install(); }

    Crate& MakeCrate(Scene& scene) { return scene.CreateObject("Crate").AddComponent<Crate>(); }

    Scene& scene = Scenes::Create("Room");
};

TEST_F(LifetimeRules, AnObjectDestroyedInsideItsOwnEventIsGoneAtTheEndOfTheFrame) {
    Event<> knocked;
    Crate& crate = MakeCrate(scene);
    Ref<Crate> ref(crate);
    knocked.Subscribe(crate, &Crate::Break);
    knocked.Subscribe(crate, &Crate::Hit); // still runs: destruction waits for the end of the frame
    knocked.Raise();
    EXPECT_TRUE(ref);
    EXPECT_EQ(crate.hits, 1);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(knocked.Count(), 0u);
    knocked.Raise();
}

TEST_F(LifetimeRules, AnObjectDestroyedInsideItsOwnTweenStopsItsOtherTweens) {
    Crate& crate = MakeCrate(scene);
    Ref<Crate> ref(crate);
    Tweens::To(
        crate, [ref] { return ref->lid; }, [ref](float v) { ref->lid = v; }, 1.0f, 0.1f)
        .OnComplete([ref] { ref->Break(); });
    Tweens::To(crate, [ref] { return ref->lid; }, [ref](float v) { ref->lid = v; }, 5.0f, 10.0f).SetLoops(-1);
    RunFrames(20);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(LifetimeRules, AnObjectDestroyedInsideItsOwnRoutineEndsTheRoutine) {
    Crate& crate = MakeCrate(scene);
    const RoutineHandle handle = Routines::Start(crate, BreakAfterAFrame(Ref<Crate>(crate)));
    RunFrames(5);
    EXPECT_FALSE(Routines::IsRunning(handle));
    EXPECT_EQ(Routines::LiveCount(), 0u);
}

TEST_F(LifetimeRules, UnloadingASceneUnderTimersTweensAndTasksLeavesNothingDangling) {
    Crate& crate = MakeCrate(scene);
    Ref<Crate> ref(crate);
    bool delayedRan = false;
    Tweens::Delay(crate, 1.0f, [&delayedRan] { delayedRan = true; });
    Tweens::To(crate, [ref] { return ref->lid; }, [ref](float v) { ref->lid = v; }, 1.0f, 2.0f);
    Routines::Start(crate, BreakAfterAFrame(ref));
    bool sawItGone = false;
    const Task<void> task = TouchAfter(ref, 0.5f, &sawItGone);

    Scenes::Unload(scene);
    RunFrames(60);

    EXPECT_FALSE(ref);
    EXPECT_FALSE(delayedRan);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(Routines::LiveCount(), 0u);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(sawItGone);
}

TEST_F(LifetimeRules, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    Event<> knocked;
    Crate& crate = MakeCrate(scene);
    knocked.Subscribe(crate, [] { throw std::runtime_error("a handler failed"); });
    knocked.Subscribe(crate, &Crate::Hit);
    Tweens::Delay(crate, 0.01f, [] { throw std::logic_error("a delayed call failed"); });
    const std::size_t errors = Log::ErrorCount();
    knocked.Raise();
    RunFrames(2);
    EXPECT_EQ(crate.hits, 1);
    EXPECT_GE(Log::ErrorCount(), errors + 2);
}

} // namespace
} // namespace engine
