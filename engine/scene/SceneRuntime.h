#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Component;
class ComponentType;
class Scene;
class SceneObject;

/// The machinery behind scene objects and components: the hook lists that run in frame order, the end-of-frame
/// destruction, and the building of object trees without hooks. Main thread only.
///
/// The frame steps it runs, each at order 0 of its step: `SceneLoads` (scenes whose load finished: creation and
/// enabling hooks of their objects, then `Scenes::SceneLoaded`), `Start` (HandleStarted of components enabled since
/// the last frame), `FixedUpdate`, `Update` and `LateUpdate` (the per-frame hooks, in order of creation), and
/// `EndOfFrame` (what was destroyed or unloaded).
///
/// Building without hooks, for scene files and copies of templates:
///   1. `CreateDormant` makes the root of the new tree; `SceneObject::CreateChild` below it makes the rest, and
///      `SetActive`, `SetEnabled`, poses, layers and tags can be set freely: a dormant tree counts as inactive in
///      the hierarchy, so nothing runs.
///   2. `Attach` adds components made by a factory (a `ComponentType`) and records their type; fields may then be
///      written directly.
///   3. `Wake` ends the dormancy: every component that ends up active in the hierarchy gets HandleCreated, then
///      (when enabled) HandleEnabled, parents before children, as if the whole tree had been added at once. The
///      rest get theirs at their first activation.
/// A dormant tree can be destroyed like any other (with `SceneObject::DestroyImmediate` when the build failed).
class SceneRuntime {
public:
    /// Plugs the runtime into the frame loop; later calls do nothing. The application calls it at start, before any
    /// other system is added at order 0, so that the components run first; creating a scene or an object calls it
    /// too.
    static void Install();

    /// A new object that runs no hooks until `Wake`: a child of `parent` (last sibling) when given, else a root of
    /// `scene`, else of the active scene.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent = nullptr, Scene* scene = nullptr);
    /// Adds `component` (not null) to `object` with its described type (may be null). Its creation hooks run at once
    /// when the object is active in the hierarchy, else at the object's first activation.
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component, const ComponentType* type);
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T& Attach(SceneObject& object, std::unique_ptr<T> component, const ComponentType* type) {
        return static_cast<T&>(Attach(object, std::unique_ptr<Component>(std::move(component)), type));
    }
    /// Ends the dormancy of `object` (one made by `CreateDormant`) and runs the hooks that its tree is due; nothing
    /// for an object that is not dormant.
    static void Wake(SceneObject& object);
    static bool IsDormant(const SceneObject& object);

    /// Live scene objects and components (for the driver's statistics and leak tests).
    static std::size_t ObjectCount();
    static std::size_t ComponentCount();
    /// Components whose HandleUpdate runs each frame (those enabled since the last end of frame included).
    static std::size_t UpdatingComponentCount();

    /// Registers `listener`, called after a component's HandleDisabled whenever its object stopped being active in
    /// the hierarchy, and for every component that is destroyed (after its HandleDisabled, also when it was not
    /// enabled). Listeners live for the whole run and run in registration order.
    static void AddDeactivationListener(void (*listener)(Component&));

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;
    friend class Scenes;

    struct State;
    class HookList;
    class System;

    static State& GetState();
    static std::uint64_t NextSequence();

    // Activity.
    static void RefreshActivity(SceneObject& object);
    static void NoteActivityChanged(SceneObject& object);
    static void RefreshComponent(Component& component);
    static void NotifyDeactivation(Component& component);
    static void ListEnabled(Component& component);
    static void Unlist(Component& component);

    // Life.
    static void CountObject(int delta);
    static void CountComponent(int delta);
    static void ScheduleDestroy(SceneObject& object);
    static void ScheduleDestroy(Component& component);
    static void DestroyObjectNow(SceneObject& object);
    static void DestroyComponentNow(Component& component);
    static void MarkDestroying(SceneObject& object, bool dying);
    static void TearDown(SceneObject& object);
    static void TearDown(Component& component);
    static void FinishTearDown(SceneObject& object);
    static void TearDown(Scene& scene);
    static void Delete(SceneObject& object);
    static void Delete(Component& component);
    static void CompactLists();
    static void QueueLoad(Scene& scene);
    static void QueueUnload(Scene& scene);

    // Frame steps.
    static void RunSceneLoads();
    static void RunStart();
    static void RunHook(HookList& list, void (Component::*hook)(), unsigned char bit);
    static void RunEndOfFrame();
    static void CallHook(Component& component, void (Component::*hook)());
};

} // namespace engine
