/*
 * Drives scene objects through activation, frames and destruction and compares the exact order of
 * the hooks that run. Recorder components write a line of label and hook name to a shared log; a
 * test acts, runs frames and takes the log, which also empties it. Creation hooks run at once when
 * an object is active, Started waits for the next frame, and ordinary destruction waits for the
 * end of the frame. Several tests change the tree from inside a hook or handler, which is where
 * lists being walked could break.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/engine/scene/HookRecorder.h"

namespace engine {
namespace {

using testing::AddRecorder;
using testing::Lines;
using testing::Recorder;
using testing::RunFrame;
using testing::TakeLog;

// Gives each test its own scene and an empty log. The log and the runtime's lists are shared by
// the whole process, so what one test leaves would show in the next.
class ComponentLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &Scenes::Create("Lifecycle");
        TakeLog();
    }
    void TearDown() override {
        Scenes::Unload(*scene);
        // Runs a frame so that destruction still waiting for the end of a frame is carried out.
        // The TakeLog after it throws away the lines this produces.
        RunFrame();
        TakeLog();
    }

    // Not owned here: Scenes creates it in SetUp and unloads it in TearDown.
    Scene* scene = nullptr;
};

TEST_F(ComponentLifecycle, AddingToAnActiveObjectRunsCreationHooksAtOnceAndStartsNextFrame) {
    SceneObject& object = scene->CreateObject("Lamp");
    AddRecorder(object, "a");
    // Both hooks have run before AddRecorder returns, without a frame in between.
    EXPECT_EQ(TakeLog(), (Lines{"a:Created", "a:Enabled"}));
    RunFrame();
    EXPECT_EQ(TakeLog(), (Lines{"a:Started", "a:Update", "a:LateUpdate"}));
    RunFrame();
    EXPECT_EQ(TakeLog(), (Lines{"a:Update", "a:LateUpdate"}));
}

TEST_F(ComponentLifecycle, InactiveObjectGetsCreationHooksAtFirstActivationParentsFirst) {
    SceneObject& parent = scene->CreateObject("Parent");
    // Switched off before any recorder is added, since adding to an active object would run the
    // creation hooks at once.
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("Child");
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    RunFrame();
    EXPECT_TRUE(TakeLog().empty()) << "nothing runs, not even HandleStarted, while inactive";

    parent.SetActive(true);
    // The parent finishes both of its hooks before the child gets its first.
    EXPECT_EQ(TakeLog(), (Lines{"p:Created", "p:Enabled", "c:Created", "c:Enabled"}));
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), (Lines{"p:Disabled", "c:Disabled"}));
    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (Lines{"p:Enabled", "c:Enabled"})) << "HandleCreated runs once";
    RunFrame();
    // A frame works in phases across the scene: first Started, then Update, then LateUpdate, each
    // in order of creation.
    EXPECT_EQ(TakeLog(), (Lines{"p:Started", "c:Started", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}));
}

TEST_F(ComponentLifecycle, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    SceneObject& object = scene->CreateObject("Object");
    // The object is inactive while the recorder is added and disabled; otherwise Enabled would
    // already have run.
    object.SetActive(false);
    Recorder& recorder = AddRecorder(object, "a");
    recorder.SetEnabled(false);
    object.SetActive(true);
    RunFrame();
    // Created depends on the object being active, while Enabled and Started also need the
    // component itself to be enabled.
    EXPECT_EQ(TakeLog(), (Lines{"a:Created"}));
    recorder.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(TakeLog(), (Lines{"a:Enabled", "a:Started", "a:Update", "a:LateUpdate"}));
}

TEST_F(ComponentLifecycle, DestroyTakesEffectAtTheEndOfTheFrameForTheWholeSubtree) {
    SceneObject& parent = scene->CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    AddRecorder(parent, "p");
    Recorder& childRecorder = AddRecorder(child, "c");
    RunFrame();
    TakeLog();
    const Ref<SceneObject> parentRef(parent);
    const Ref<SceneObject> childRef(child);
    const Ref<Recorder> recorderRef(childRecorder);
    const std::size_t objects = SceneRuntime::ObjectCount();

    SceneObject::Destroy(parent);
    // Destroy just marks the subtree: references still resolve and no hook has run, yet the child
    // and its component already report that they are going.
    EXPECT_TRUE(parentRef && childRef && recorderRef) << "alive until the end of the frame";
    EXPECT_TRUE(child.IsDestroying());
    EXPECT_TRUE(childRecorder.IsDestroying());
    EXPECT_TRUE(TakeLog().empty());

    RunFrame();
    // There is no Update line, so marked objects are passed over in their last frame. Disabled
    // runs through the whole subtree before the first Destroyed, so a Destroyed hook finds the
    // others disabled but not yet told of their destruction.
    EXPECT_EQ(TakeLog(), (Lines{"p:Disabled", "c:Disabled", "p:Destroyed", "c:Destroyed"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // Using a dead reference throws instead of reaching freed memory.
    EXPECT_THROW(recorderRef->Enabled(), ObjectDisposedError);
    // The parent and the child; components don't count as objects.
    EXPECT_EQ(SceneRuntime::ObjectCount(), objects - 2);
    EXPECT_EQ(scene->RootCount(), 0u);
}

TEST_F(ComponentLifecycle, HooksThatChangeTheTreeDuringActivationLeaveNothingHalfDone) {
    SceneObject& parent = scene->CreateObject("Parent");
    parent.SetActive(false);
    SceneObject& hidden = parent.CreateChild("Hidden");
    SceneObject& mover = parent.CreateChild("Mover");
    SceneObject& last = parent.CreateChild("Last");
    SceneObject& elsewhere = scene->CreateObject("Elsewhere");
    // Runs while the activation is under way and before it reaches Hidden, which must then be
    // passed over.
    AddRecorder(parent, "p").onHook = [&](Recorder&, std::string_view hook) {
        if (hook == "Enabled") {
            hidden.SetActive(false);
        }
    };
    // Mover leaves the parent's child list while that list is being walked. A plain index would
    // then step over Last. Elsewhere is active, so the move itself causes no Disabled or second
    // Enabled line.
    AddRecorder(mover, "m").onHook = [&](Recorder& self, std::string_view hook) {
        if (hook == "Enabled") {
            self.GetSceneObject().SetParent(&elsewhere); // shifts its former siblings mid-pass
        }
    };
    AddRecorder(hidden, "h");
    AddRecorder(last, "l");
    parent.SetActive(true);
    // No line from h, and l complete, shows that the pass neither used a stale state nor lost a
    // sibling.
    EXPECT_EQ(TakeLog(), (Lines{"p:Created", "p:Enabled", "m:Created", "m:Enabled", "l:Created", "l:Enabled"}));
    EXPECT_EQ(mover.Parent(), &elsewhere);
    EXPECT_TRUE(last.GetComponent<Recorder>()->IsActiveAndEnabled());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
}

TEST_F(ComponentLifecycle, DestroyAskedByADestructionHookHappensInTheSameFrame) {
    SceneObject& first = scene->CreateObject("First");
    SceneObject& second = scene->CreateObject("Second");
    // Asks for a second destruction while the first is being carried out, so the end of the frame
    // has to go on until no request is left.
    AddRecorder(first, "f").onHook = [&second](Recorder&, std::string_view hook) {
        if (hook == "Destroyed") {
            SceneObject::Destroy(second);
        }
    };
    AddRecorder(second, "s");
    const Ref<SceneObject> secondRef(second);
    TakeLog();
    SceneObject::Destroy(first);
    RunFrame();
    EXPECT_FALSE(secondRef);
    const Lines log = TakeLog();
    // Second wasn't marked when the frame began, so its Started and update lines come first. Just
    // the last four lines matter here.
    EXPECT_EQ(Lines(log.end() - 4, log.end()), (Lines{"f:Disabled", "f:Destroyed", "s:Disabled", "s:Destroyed"}));
}

TEST_F(ComponentLifecycle, DestroyedComponentAloneLeavesItsObject) {
    SceneObject& object = scene->CreateObject("Object");
    Recorder& doomed = AddRecorder(object, "a");
    AddRecorder(object, "b");
    TakeLog();
    SceneObject::Destroy(doomed);
    // A repeated request must have no effect; a:Destroyed appears once in the log.
    SceneObject::Destroy(doomed);
    RunFrame();
    // The remaining component runs its whole frame before the doomed one is taken down at the end.
    EXPECT_EQ(TakeLog(), (Lines{"b:Started", "b:Update", "b:LateUpdate", "a:Disabled", "a:Destroyed"}));
    ASSERT_EQ(object.Components().size(), 1u);
    EXPECT_EQ(object.GetComponent<Recorder>()->label, "b");
}

TEST_F(ComponentLifecycle, ComponentNeverActivatedGetsNoDestructionHook) {
    SceneObject& object = scene->CreateObject("Object");
    object.SetActive(false);
    AddRecorder(object, "a");
    SceneObject::Destroy(object);
    RunFrame();
    // Destruction mirrors creation: a component that never got Created gets neither Disabled nor
    // Destroyed.
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ComponentLifecycle, DestroyInsideOwnUpdateIsSafeAndStopsLaterHooks) {
    SceneObject& object = scene->CreateObject("Self");
    Recorder& recorder = AddRecorder(object, "a");
    // Marks the object and then its component, from inside that component's own hook. The
    // component must still be torn down once, and its LateUpdate must not run.
    recorder.onUpdate = [](Recorder& self) {
        SceneObject::Destroy(self.GetSceneObject());
        SceneObject::Destroy(self);
        self.GetTransform().SetLocalPosition({1, 2, 3}); // still usable within the frame
    };
    const Ref<Recorder> ref(recorder);
    RunFrame();
    EXPECT_EQ(TakeLog(), (Lines{"a:Created", "a:Enabled", "a:Started", "a:Update", "a:Disabled", "a:Destroyed"}));
    EXPECT_FALSE(ref);
}

// Has an event and no hooks, so it adds nothing to the log.
class Emitter : public Component {
public:
    Event<int> Fired;
};

TEST_F(ComponentLifecycle, DestroyInsideAnEventHandlerIsSafe) {
    Emitter& emitter = scene->CreateObject("Emitter").AddComponent<Emitter>();
    Recorder& listener = AddRecorder(scene->CreateObject("Listener"), "l");
    int calls = 0;
    // The listener is the subscription's owner, and its lifetime decides whether handlers are
    // called. The first handler marks the owner during the raise.
    emitter.Fired.Subscribe(listener, [&calls, &listener](int) {
        ++calls;
        SceneObject::Destroy(listener.GetSceneObject());
    });
    emitter.Fired.Subscribe(listener, [&calls](int) { ++calls; });
    emitter.Fired.Raise(1);
    // The second handler is still called, since the owner stays alive until the frame ends.
    EXPECT_EQ(calls, 2);
    RunFrame();
    emitter.Fired.Raise(2); // a raise after the owner died must not reach it
    EXPECT_EQ(calls, 2);
}

TEST_F(ComponentLifecycle, DestroyImmediateDeletesAtOnceAndLeavesTheUpdateListSound) {
    SceneObject& keeper = scene->CreateObject("Keeper");
    Recorder& killer = AddRecorder(keeper, "k");
    SceneObject& fresh = scene->CreateObject("Fresh");
    AddRecorder(fresh, "f");
    const Ref<SceneObject> freshRef(fresh);
    // Deletes an object further down the list that the runtime is walking at that moment, so the
    // entry for it must be dropped or skipped.
    killer.onUpdate = [&fresh](Recorder&) { SceneObject::DestroyImmediate(fresh); };
    RunFrame();
    EXPECT_FALSE(freshRef);
    const Lines log = TakeLog();
    // Counts single lines instead of comparing the whole log, because the earlier hooks of f are
    // not the point here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "f:Update"), 0) << "the object after the killer must not update";
    EXPECT_EQ(std::count(log.begin(), log.end(), "f:Destroyed"), 1);
    // The callback holds a reference to the deleted object, so it must not run in the next frame.
    killer.onUpdate = nullptr;
    RunFrame();
    EXPECT_EQ(TakeLog(), (Lines{"k:Update", "k:LateUpdate"}));
}

TEST_F(ComponentLifecycle, UpdatesRunInOrderOfCreationAlsoAfterReenabling) {
    SceneObject& object = scene->CreateObject("Object");
    Recorder& first = AddRecorder(object, "1");
    AddRecorder(object, "2");
    AddRecorder(scene->CreateObject("Other"), "3");
    RunFrame();
    // Out for one whole frame and then back: the component must return to its place by creation
    // and not to the end of the list.
    first.SetEnabled(false);
    RunFrame(); // the list drops the disabled one
    first.SetEnabled(true);
    TakeLog();
    RunFrame();
    EXPECT_EQ(TakeLog(), (Lines{"1:Update", "2:Update", "3:Update", "1:LateUpdate", "2:LateUpdate", "3:LateUpdate"}));
}

TEST_F(ComponentLifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    SceneObject& object = scene->CreateObject("Object");
    Recorder& spawner = AddRecorder(object, "s");
    // The new component gets its creation hooks inside this Update, but no Started, Update or
    // LateUpdate until the next frame.
    spawner.onUpdate = [](Recorder& self) {
        AddRecorder(self.GetSceneObject(), "n");
        self.onUpdate = nullptr;
    };
    RunFrame();
    EXPECT_EQ(TakeLog(),
              (Lines{"s:Created", "s:Enabled", "s:Started", "s:Update", "n:Created", "n:Enabled", "s:LateUpdate"}));
    RunFrame();
    // n starts before s updates, though s is older: pending starts are finished before the first
    // Update of the frame.
    EXPECT_EQ(TakeLog(), (Lines{"n:Started", "s:Update", "n:Update", "s:LateUpdate", "n:LateUpdate"}));
}

TEST_F(ComponentLifecycle, ThrowingUpdateIsLoggedAndOthersStillUpdate) {
    SceneObject& object = scene->CreateObject("Object");
    Recorder& thrower = AddRecorder(object, "t");
    AddRecorder(object, "o");
    thrower.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    RunFrame();
    // Read after a first frame that has already thrown once, so the comparison below measures
    // exactly one more throw.
    const std::size_t errors = Log::ErrorCount();
    TakeLog();
    RunFrame();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    // Throwing neither disables the component, which still gets LateUpdate, nor keeps the next one
    // from updating.
    EXPECT_EQ(TakeLog(), (Lines{"t:Update", "o:Update", "t:LateUpdate", "o:LateUpdate"}));
}

// Overrides the update hook alone, so it has a reason to stay in the update list and none beyond
// that.
class Counter : public Component {
public:
    int updates = 0;

protected:
    void HandleUpdate() override { ++updates; }
};

TEST_F(ComponentLifecycle, ComponentsWithoutPerFrameHooksLeaveTheLists) {
    SceneObject& object = scene->CreateObject("Object");
    object.AddComponent<testing::Inert>();
    Counter& counter = object.AddComponent<Counter>();
    RunFrame();
    RunFrame();
    EXPECT_EQ(counter.updates, 2);
    // After two frames just the Counter is still listed. The count covers the whole runtime, so it
    // relies on earlier tests having removed their components.
    EXPECT_EQ(SceneRuntime::UpdatingComponentCount(), 1u);
}

// Created on first use and kept for the life of the process, because the listener that writes to
// it is never removed here.
std::vector<std::string>& Deactivated() {
    static std::vector<std::string> names;
    return names;
}

TEST_F(ComponentLifecycle, DeactivationListenerHearsObjectDeactivationAndDestructionButNotDisabling) {
    // The static initialiser registers the listener once, even if the test is repeated in one
    // process; a second copy would double the entries. It captures nothing, so it can't hold on to
    // a test's locals.
    static const bool listening = [] {
        SceneRuntime::AddDeactivationListener([](Component& component) {
            if (auto* recorder = dynamic_cast<Recorder*>(&component)) {
                Deactivated().push_back(recorder->label);
            }
        });
        return true;
    }();
    ASSERT_TRUE(listening);
    // The listener also hears tests that run after it was registered, so names left from those are
    // dropped first.
    Deactivated().clear();
    SceneObject& object = scene->CreateObject("Object");
    Recorder& recorder = AddRecorder(object, "a");
    recorder.SetEnabled(false);
    EXPECT_TRUE(Deactivated().empty());
    recorder.SetEnabled(true);
    object.SetActive(false);
    // Disabling the component gave no entry; deactivating its object gives one.
    EXPECT_EQ(Deactivated(), (Lines{"a"}));
    EXPECT_EQ(TakeLog().back(), "a:Disabled");
    object.SetActive(true);
    SceneObject::Destroy(object);
    RunFrame();
    // The second entry comes from destroying the object while it was active.
    EXPECT_EQ(Deactivated(), (Lines{"a", "a"}));
}

TEST_F(ComponentLifecycle, DormantTreeRunsNoHooksUntilWoken) {
    // A dormant root holds back the hooks of its whole tree, so the tree can be put together
    // before anything in it runs.
    SceneObject& root = SceneRuntime::CreateDormant("Copy", nullptr, scene);
    SceneObject& child = root.CreateChild("Child");
    SceneObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    // Sets the label that the next Recorder constructed will carry, so it must come right before
    // each make_unique.
    testing::NextLabel() = "r";
    SceneRuntime::Attach(root, std::make_unique<Recorder>(), nullptr);
    testing::NextLabel() = "c";
    SceneRuntime::Attach(child, std::make_unique<Recorder>(), nullptr);
    testing::NextLabel() = "h";
    SceneRuntime::Attach(hidden, std::make_unique<Recorder>(), nullptr);
    // Inactive although SetActive was never called on it: being dormant is enough.
    EXPECT_FALSE(root.ActiveInHierarchy());
    EXPECT_TRUE(SceneRuntime::IsDormant(root));
    RunFrame();
    EXPECT_TRUE(TakeLog().empty());

    SceneRuntime::Wake(root);
    // Waking follows the order of an activation, parents first. Hidden was switched off itself, so
    // it stays without hooks.
    EXPECT_EQ(TakeLog(), (Lines{"r:Created", "r:Enabled", "c:Created", "c:Enabled"}));
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
}

} // namespace
} // namespace engine
