#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;

/// A set of root objects loaded and unloaded together. Several scenes are loaded at once; the same scene file can be
/// loaded twice, as two scenes with one name. Scenes are made and dropped through `Scenes`.
class Scene final : public Object {
public:
    ~Scene() override;

    const std::string& Name() const { return _name; }
    /// Distinguishes two loads of one scene file.
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }

    std::size_t RootCount() const { return _roots.size(); }
    SceneObject& Root(std::size_t index) const { return *_roots[index]; }

    /// A new root object, active.
    SceneObject& CreateObject(std::string name);
    /// The object at a path of names from a root ("Root/Child"), inactive ones included; null when absent.
    SceneObject* Find(std::string_view path) const;

    /// Visits every object depth-first, roots in order, until `visit` returns false.
    template <class F>
    void VisitDepthFirst(bool includeInactive, F&& visit) const;

    /// Every component that is a T, depth-first.
    template <class T>
    void FindComponents(std::vector<T*>& found, bool includeInactive = false) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;

private:
    friend class Scenes;
    friend class SceneObject;
    friend class SceneRuntime;

    Scene(std::string name, int handle);

    std::string _name;
    int _handle;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// Fills a fresh scene with objects; the asset layer provides one that reads scene files by name.
using SceneSource = void (*)(Scene& scene, std::string_view name);

/// The loaded scenes. One scene, "DontDestroyOnLoad", exists for the whole run and holds the objects that survive
/// scene changes.
class Scenes {
public:
    /// Loads the scene of that name next to those already loaded. Its objects are built at once but stay inactive to
    /// the game: their creation and enabling hooks run at step 2 of the next frame, followed by `SceneLoaded`. Throws
    /// what the source throws (a missing or broken scene file), and then nothing is loaded.
    static Scene& LoadAdditive(std::string_view name);
    /// An empty scene that counts as loaded at once (tests, generated content).
    static Scene& Create(std::string name);
    /// Destroys every object of the scene at the end of the frame, then drops the scene and raises `SceneUnloaded`.
    static void Unload(Scene& scene);
    /// The first loaded scene of that name, or null.
    static Scene* Find(std::string_view name);
    /// Loaded scenes in load order (the persistent scene first).
    static std::span<Scene* const> All();

    static Scene& Active();
    static void SetActive(Scene& scene);
    static Scene& Persistent();

    static void SetSource(SceneSource source);

    /// Raised at step 2 of the frame after a load, once the loaded scene's objects ran their creation hooks.
    static Event<Scene&>& SceneLoaded();
    /// Raised at the end of the frame of an `Unload`, with the scene's name, once its objects are gone.
    static Event<const std::string&>& SceneUnloaded();

private:
    friend class SceneRuntime;

    /// Counts a scene whose load finished as loaded (in `All`, a candidate to be active).
    static void MarkLoaded(Scene& scene);
    /// Drops an unloaded scene with whatever objects it still holds; returns its name.
    static std::string Drop(Scene& scene);
};

} // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class F>
void Scene::VisitDepthFirst(bool includeInactive, F&& visit) const {
    for (const auto& root : _roots) {
        if ((includeInactive || root->ActiveInHierarchy()) && !root->VisitDepthFirst(includeInactive, visit)) {
            return;
        }
    }
}

template <class T>
void Scene::FindComponents(std::vector<T*>& found, bool includeInactive) const {
    VisitDepthFirst(includeInactive, [&found](const SceneObject& object) {
        object.GetComponents<T>(found);
        return true;
    });
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&found](const SceneObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

} // namespace engine
