/*
 * Keeps the registry of scenes, in which one list owns them and a second names those that count as
 * loaded. `Create` enters a scene in both lists at once, while `LoadAdditive` only makes it owned,
 * has the source fill it and queues it until `MarkLoaded` lists it. Unloading also has two stages:
 * `Unload` flags and queues the scene, and `Drop` later unlists and frees it. The persistent scene
 * is made on first need, before any other.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

struct ScenesState {
    std::vector<std::unique_ptr<Scene>> owned; // every scene, those still loading included
    std::vector<Scene*> loaded;                // in load order, the persistent scene first
    Scene* persistent = nullptr;
    Scene* active = nullptr; // as set; null falls back to the first loaded scene
    SceneSource source = nullptr;
    int nextHandle = 0;
    Event<Scene&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
};

ScenesState& State() {
    static ScenesState* state = new ScenesState(); // never torn down: objects may still die during static destruction
    return *state;
}

// Needs both the flag and the list entry, because `LoadAdditive` owns a scene well before
// `MarkLoaded` lists it.
bool IsUsable(const Scene& scene) {
    return scene.IsLoaded() && std::ranges::find(State().loaded, &scene) != State().loaded.end();
}

// Clears the raw pointers to the scene, so it has to run before the owning entry is erased.
void ForgetScene(const Scene& scene) {
    ScenesState& state = State();
    std::erase(state.loaded, &scene);
    if (state.active == &scene) {
        state.active = nullptr;
    }
}

} // namespace

// Scene ------------------------------------------------------------------------------------------------------------

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

// Objects may outlive their scene's usable state for a moment, so every one, inactive included,
// loses its scene pointer before the first is destroyed. Code that runs during the teardown then
// reads null from `GetScene`.
Scene::~Scene() {
    for (const auto& root : _roots) {
        root->VisitDepthFirst(true, [](const SceneObject& object) {
            const_cast<SceneObject&>(object)._scene = nullptr;
            return true;
        });
    }
    _roots.clear();
}

SceneObject& Scene::CreateObject(std::string name) {
    SceneObject& object = SceneRuntime::CreateDormant(std::move(name), nullptr, this);
    object._dormant = false;
    // A root of a scene that isn't loaded yet stays inactive here, since `ParentActive` is false
    // for it. That keeps objects built by a scene source asleep until the load finishes.
    SceneRuntime::RefreshActivity(object);
    return object;
}

SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // Only the first root of that name is searched. For "Root/Child" the slash is at 4, so "Root"
    // is matched here and "Child" goes on to `SceneObject::Find`.
    for (const auto& root : _roots) {
        if (root->Name() == rootName) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// Scenes -----------------------------------------------------------------------------------------------------------

Scene& Scenes::Persistent() {
    ScenesState& state = State();
    if (state.persistent == nullptr) {
        SceneRuntime::Install();
        state.owned.push_back(std::unique_ptr<Scene>(new Scene(PersistentSceneName, state.nextHandle++)));
        state.persistent = state.owned.back().get();
        state.persistent->_loaded = true;
        state.loaded.insert(state.loaded.begin(), state.persistent);
    }
    return *state.persistent;
}

Scene& Scenes::Create(std::string name) {
    Persistent();
    ScenesState& state = State();
    state.owned.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), state.nextHandle++)));
    Scene& scene = *state.owned.back();
    scene._loaded = true;
    state.loaded.push_back(&scene);
    return scene;
}

Scene& Scenes::LoadAdditive(std::string_view name) {
    Persistent();
    ScenesState& state = State();
    if (state.source == nullptr) {
        throw InvalidOperationError(fmt::format("Scene '{}' can't be loaded: no scene source is installed.", name));
    }
    state.owned.push_back(std::unique_ptr<Scene>(new Scene(std::string(name), state.nextHandle++)));
    // The reference stays valid when `owned` grows, because the vector holds pointers and the
    // scene itself doesn't move.
    Scene& scene = *state.owned.back();
    try {
        state.source(scene, name);
    } catch (...) {
        // Searches by address instead of removing the last entry, since the source may have
        // created further scenes before it threw. Erasing the entry also destroys the objects
        // built so far.
        std::erase_if(state.owned, [&scene](const std::unique_ptr<Scene>& owned) { return owned.get() == &scene; });
        throw;
    }
    SceneRuntime::QueueLoad(scene);
    return scene;
}

void Scenes::Unload(Scene& scene) {
    if (&scene == &Persistent()) {
        throw InvalidOperationError("The persistent scene can't be unloaded.");
    }
    if (scene._unloading) {
        return;
    }
    // From here on `Active` passes over the scene and `SetActive` refuses it, but `Find` and `All`
    // still return it until `Drop`.
    scene._unloading = true;
    SceneRuntime::QueueUnload(scene);
}

Scene* Scenes::Find(std::string_view name) {
    Persistent();
    for (Scene* scene : State().loaded) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

// The span views the live list, so creating, finishing or dropping a scene can invalidate it; copy
// it before doing so in a loop.
std::span<Scene* const> Scenes::All() {
    Persistent();
    return State().loaded;
}

Scene& Scenes::Active() {
    Scene& persistent = Persistent();
    ScenesState& state = State();
    if (state.active != nullptr && !state.active->_unloading) {
        return *state.active;
    }
    // The fallback is worked out on each call and not stored. With persistent, A and B loaded,
    // none set and A unloading, the result is B; once B unloads too, it is the persistent scene.
    for (Scene* scene : state.loaded) {
        if (scene != &persistent && !scene->_unloading) {
            return *scene;
        }
    }
    return persistent;
}

void Scenes::SetActive(Scene& scene) {
    if (!IsUsable(scene) || scene._unloading) {
        throw InvalidOperationError(
            fmt::format("Scene '{}' is not loaded, so it can't be the active one.", scene.Name()));
    }
    State().active = &scene;
}

// Null removes the source, after which `LoadAdditive` throws.
void Scenes::SetSource(SceneSource source) {
    State().source = source;
}

Event<Scene&>& Scenes::SceneLoaded() {
    return State().sceneLoaded;
}
Event<const std::string&>& Scenes::SceneUnloaded() {
    return State().sceneUnloaded;
}

// Only adds the list entry; `_loaded` is not set here, though `SetActive` requires both.
void Scenes::MarkLoaded(Scene& scene) {
    State().loaded.push_back(&scene);
}

std::string Scenes::Drop(Scene& scene) {
    ScenesState& state = State();
    ForgetScene(scene);
    // Copied because the name lives inside the scene, which the next line destroys.
    std::string name = scene.Name();
    std::erase_if(state.owned, [&scene](const std::unique_ptr<Scene>& owned) { return owned.get() == &scene; });
    return name;
}

} // namespace engine
