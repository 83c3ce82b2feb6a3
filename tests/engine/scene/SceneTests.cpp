/*
 * Checks the life of a scene from loading to unloading, and which scene is persistent or active.
 * TestSource fills the scenes being loaded, and the fixture writes the load and unload
 * notifications into the same log as the component hooks, so one list shows how they interleave.
 * Loading and unloading are only requested by the calls; RunFrame carries them out, so tests check
 * the state both before and after a frame.
 */
#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/engine/scene/HookRecorder.h"

namespace engine {
namespace {

using testing::AddRecorder;
using testing::Lines;
using testing::RunFrame;
using testing::TakeLog;

// "Room": a root with a child, each with a recorder. "Broken": throws halfway.
void TestSource(Scene& scene, std::string_view name) {
    // The name picks the variant, and each one starts with the same two objects. For "Broken" they
    // already exist when the exception is thrown, so the loader has something to clean up.
    SceneObject& root = scene.CreateObject(std::string(name));
    AddRecorder(root, "root");
    AddRecorder(root.CreateChild("Child"), "child");
    if (name == "Broken") {
        throw std::runtime_error("broken scene file");
    }
    if (name == "Keeper") {
        // The first root leaves for the scene that outlives loads while it wakes, as singletons do.
        testing::Recorder& keeper = AddRecorder(root, "keeper");
        // The hook can still be set after AddRecorder, because objects of a loading scene do not
        // wake until the next frame.
        keeper.onHook = [](testing::Recorder& self, std::string_view hook) {
            if (hook == "Created") {
                self.GetSceneObject().DontDestroyOnLoad();
            }
        };
        AddRecorder(scene.CreateObject("Next"), "next");
    }
}

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        TakeLog();
        // Set again for every test, since one of them removes the source.
        Scenes::SetSource(&TestSource);
        Scenes::SceneLoaded().SubscribeFor(
            ApplicationLifetime(), [](Scene& scene) { testing::HookLog().push_back("loaded:" + scene.Name()); });
        Scenes::SceneUnloaded().SubscribeFor(
            ApplicationLifetime(), [](const std::string& name) { testing::HookLog().push_back("unloaded:" + name); });
    }
    void TearDown() override {
        // The subscriptions last as long as the application, not the fixture. Without Clear the
        // next SetUp would add a second pair, and each notification would be logged twice.
        Scenes::SceneLoaded().Clear();
        Scenes::SceneUnloaded().Clear();
        for (Scene* scene : Scenes::All()) {
            // Unloading the persistent scene throws, so it is skipped.
            if (scene != &Scenes::Persistent()) {
                Scenes::Unload(*scene);
            }
        }
        // Completes the unloads. Their disable and destroy hooks still write to the log, so it is
        // emptied afterwards.
        RunFrame();
        TakeLog();
    }
};

// Keeps the list in a local so that both iterators belong to the same container. Scenes are
// compared by address, since names may repeat.
bool IsListed(const Scene& scene) {
    const auto all = Scenes::All();
    return std::find(all.begin(), all.end(), &scene) != all.end();
}

TEST_F(Loading, LoadedObjectsWaitForStepTwoThenTheNotificationThenStart) {
    Scene& scene = Scenes::LoadAdditive("Room");
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_FALSE(IsListed(scene));
    // The objects exist as soon as LoadAdditive returns, but stay inactive until the scene is
    // finished.
    EXPECT_FALSE(scene.Root(0).ActiveInHierarchy());
    EXPECT_TRUE(TakeLog().empty());
    RunFrame();
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_TRUE(IsListed(scene));
    // Each object is created and enabled before its child is. Start waits until the whole scene is
    // awake and announced, then every object starts before the first update.
    EXPECT_EQ(TakeLog(),
              (Lines{"root:Created", "root:Enabled", "child:Created", "child:Enabled", "loaded:Room", "root:Started",
                     "child:Started", "root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate"}));
}

TEST_F(Loading, ARootThatLeavesWhileWakingDoesNotMakeTheNextOneSleep) {
    Scene& scene = Scenes::LoadAdditive("Keeper");
    RunFrame();
    const Lines log = TakeLog();
    // When the first root leaves, the roots behind it move up one place; a walk by plain index
    // would then step over "Next".
    EXPECT_NE(std::find(log.begin(), log.end(), "next:Created"), log.end());
    EXPECT_TRUE(scene.Find("Next")->ActiveInHierarchy());
}

TEST_F(Loading, TwoLoadsOfOneNameAreTwoScenes) {
    Scene& first = Scenes::LoadAdditive("Room");
    Scene& second = Scenes::LoadAdditive("Room");
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.Handle(), second.Handle());
    RunFrame();
    // With two scenes of one name, Find gives the one loaded first, and the second once that is
    // gone.
    EXPECT_EQ(Scenes::Find("Room"), &first);
    const Lines log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "loaded:Room"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "root:Created"), 2);

    Scenes::Unload(first);
    RunFrame();
    EXPECT_EQ(Scenes::Find("Room"), &second);
}

TEST_F(Loading, UnloadDestroysAtTheEndOfTheFrameAndThenNotifies) {
    Scene& scene = Scenes::LoadAdditive("Room");
    RunFrame();
    TakeLog();
    const Ref<SceneObject> root(scene.Root(0));
    // Taken while the scene is still there, so its two objects are counted.
    const std::size_t objects = SceneRuntime::ObjectCount();
    Scenes::Unload(scene);
    // A second request is harmless: the log below holds a single "unloaded:Room".
    Scenes::Unload(scene);
    EXPECT_TRUE(root);
    RunFrame();
    // The scene still gets its full update in this frame. After that all its objects are disabled
    // before the first is destroyed, and the notification comes last.
    EXPECT_EQ(TakeLog(), (Lines{"root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate", "root:Disabled",
                                "child:Disabled", "root:Destroyed", "child:Destroyed", "unloaded:Room"}));
    EXPECT_FALSE(root);
    EXPECT_EQ(Scenes::Find("Room"), nullptr);
    EXPECT_EQ(SceneRuntime::ObjectCount(), objects - 2);
}

TEST_F(Loading, SceneUnloadedBeforeItsLoadFinishedRunsNoHooks) {
    Scene& scene = Scenes::LoadAdditive("Room");
    Scenes::Unload(scene);
    RunFrame();
    // The objects never woke, so there is nothing to disable or destroy, yet the unload is still
    // announced.
    EXPECT_EQ(TakeLog(), (Lines{"unloaded:Room"}));
}

TEST_F(Loading, FailedLoadLeavesNothingBehind) {
    const std::size_t objects = SceneRuntime::ObjectCount();
    const std::size_t scenes = Scenes::All().size();
    EXPECT_THROW(Scenes::LoadAdditive("Broken"), std::runtime_error);
    // Checked before any frame runs: the objects must be gone as soon as the exception arrives.
    EXPECT_EQ(SceneRuntime::ObjectCount(), objects);
    RunFrame();
    EXPECT_EQ(Scenes::All().size(), scenes);
    EXPECT_TRUE(TakeLog().empty());

    Scenes::SetSource(nullptr);
    EXPECT_THROW(Scenes::LoadAdditive("Room"), InvalidOperationError);
}

TEST_F(Loading, PersistentRootsSurviveTheirSceneAndThePersistentSceneStays) {
    Scene& scene = Scenes::Create("Level");
    SceneObject& keeper = scene.CreateObject("Keeper");
    SceneObject& child = keeper.CreateChild("Child");
    // Only a root can be made persistent; its children go with it.
    EXPECT_THROW(child.DontDestroyOnLoad(), InvalidOperationError);
    keeper.DontDestroyOnLoad();
    EXPECT_EQ(keeper.GetScene(), &Scenes::Persistent());
    EXPECT_EQ(child.GetScene(), &Scenes::Persistent());
    EXPECT_EQ(Scenes::Persistent().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(Scenes::All().front(), &Scenes::Persistent());
    const Ref<SceneObject> ref(keeper);
    Scenes::Unload(scene);
    RunFrame();
    EXPECT_TRUE(ref);
    EXPECT_THROW(Scenes::Unload(Scenes::Persistent()), InvalidOperationError);
    // TearDown leaves the persistent scene alone, so this object would otherwise live on into
    // later tests.
    SceneObject::Destroy(keeper);
    RunFrame();
}

TEST_F(Loading, NewObjectsGoToTheActiveScene) {
    Scene& first = Scenes::Create("First");
    Scene& second = Scenes::Create("Second");
    EXPECT_EQ(&Scenes::Active(), &first) << "the first loaded scene until one is chosen";
    Scenes::SetActive(second);
    EXPECT_EQ(SceneObject::Create("Made").GetScene(), &second);
    Scene& loading = Scenes::LoadAdditive("Room");
    // A scene that is still loading cannot be made active.
    EXPECT_THROW(Scenes::SetActive(loading), InvalidOperationError);
    Scenes::Unload(loading);
    Scenes::Unload(second);
    // No frame has run yet: the active scene changes at the Unload call, not when the objects are
    // destroyed.
    EXPECT_EQ(&Scenes::Active(), &first) << "an unloading scene is active no more";
}

} // namespace
} // namespace engine
