/*
 * Implements the nodes of the scene tree: activity, hierarchy, component attachment and
 * destruction. Each node is owned by a `unique_ptr` in its parent's child list or its scene's root
 * list, while `_parent` and `_scene` are plain back pointers that must be kept in step with that
 * list. Changes of activity, parent or scene finish by calling `SceneRuntime::RefreshActivity`,
 * once the tree is consistent again. Destruction is handed to `SceneRuntime`, which also counts
 * the live objects and components.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

// Sets the scene pointer but enters the object in no list; whoever constructs it must do that, as
// `SetParent` and `SiblingIndex` look for it there.
SceneObject::SceneObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {
    SceneRuntime::CountObject(1);
}

SceneObject::~SceneObject() {
    // Children go before components. Left to the member order, the components would be destroyed
    // first, as they are declared last.
    _children.clear();
    _components.clear();
    SceneRuntime::CountObject(-1);
}

// Activity ---------------------------------------------------------------------------------------------------------

bool SceneObject::ParentActive() const {
    if (_parent != nullptr) {
        return _parent->_activeInHierarchy;
    }
    return _scene != nullptr && _scene->_loaded;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Under an inactive parent only this flag changes, because the combined flag stays false.
    _activeSelf = active;
    SceneRuntime::RefreshActivity(*this);
}

// Flips the flag down the tree as far as it changes and notes every object that flipped, parents first.
void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && _activeSelf && !_dormant && !_dying;
    // Stopping here is sound because a child's state depends on its ancestors only through this
    // flag. If A is switched off above an already inactive B, A flips, B returns here and B's
    // children aren't visited.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    SceneRuntime::NoteActivityChanged(*this);
    for (const auto& child : _children) {
        child->UpdateActiveInHierarchy(active);
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        throw ArgumentOutOfRangeError(fmt::format("Layer {} lies outside 0 to {}.", layer, Layers::Count - 1));
    }
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    // Runs first, so a layer out of range throws before any object of the subtree has changed.
    SetLayer(layer);
    for (const auto& child : _children) {
        child->SetLayerRecursively(layer);
    }
}

// Hierarchy --------------------------------------------------------------------------------------------------------

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}
const std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

// Updates the pointers of the whole subtree but moves no ownership; the caller moves the
// `unique_ptr` between lists.
void SceneObject::SetScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) {
        child->SetScene(scene);
    }
}

// All checks come before the first change, so a throw leaves the tree as it was. Passing the
// current parent returns early and doesn't move the object to the end.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent) {
        return;
    }
    // `IsChildOf` is also true for the object itself, so this rejects making an object its own
    // parent.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw InvalidOperationError(
            fmt::format("'{}' can't be put under '{}', which lies inside it.", Path(), parent->Path()));
    }
    if (parent != nullptr && parent->_dying) {
        throw InvalidOperationError(
            fmt::format("'{}' can't be put under '{}', which is being destroyed.", Path(), parent->Path()));
    }
    // Read while the old parent is still set, since the world pose is derived through the parent
    // chain.
    const Matrix4x4 world = _transform.LocalToWorldMatrix();
    const Quaternion worldRotation = _transform.Rotation();

    // Must be fetched before `_parent` changes, or it would be the new parent's list.
    auto& siblings = SiblingList();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const std::unique_ptr<SceneObject>& entry) { return entry.get() == this; });
    // Ownership is taken out before the erase; erasing the entry with the pointer still in it
    // would destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    _parent = parent;
    if (parent != nullptr) {
        if (parent->_scene != _scene) {
            SetScene(*parent->_scene);
        }
        // An object that joins a tree already marked for destruction is marked as well, because it
        // will go with its new parent.
        if (parent->_destroying && !_destroying) {
            SceneRuntime::MarkDestroying(*this, false);
        }
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }

    if (keepWorldPose) {
        _transform.SetLocalFromWorld(world, worldRotation);
    } else {
        // The local values stay, but under another parent they give a different world pose.
        _transform.MarkMoved();
    }
    SceneRuntime::RefreshActivity(*this);
}

SceneObject& SceneObject::Child(std::size_t index) const {
    if (index >= _children.size()) {
        throw ArgumentOutOfRangeError(
            fmt::format("Child {} of '{}', which has {} children.", index, _name, _children.size()));
    }
    return *_children[index];
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingList();
    const std::size_t from = SiblingIndex();
    // The list holds at least this object, so the subtraction can't wrap; an index past the end
    // means last place.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        // Rotating shifts the siblings between by one and keeps their order. In A B C D, moving A
        // from 0 to 2 rotates the first three entries and gives B C A D.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        // The mirror case: moving D from 3 to 1 in A B C D gives A D B C.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size() - 1);
}

// Goes down one name per pass and takes the first child that matches, without trying a later
// sibling of the same name. For "Arm/Hand" the first pass finds "Arm" and leaves "Hand"; an empty
// path skips the loop and gives this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto it =
            std::find_if(current->_children.begin(), current->_children.end(),
                         [name](const std::unique_ptr<SceneObject>& child) { return child->_name == name; });
        if (it == current->_children.end()) {
            return nullptr;
        }
        current = it->get();
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (slash != std::string_view::npos && path.empty()) {
            return nullptr; // a trailing "/" names no object
        }
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// Not necessarily unique: siblings may share a name, and looking the path up again gives the first
// match.
std::string SceneObject::Path() const {
    if (_parent == nullptr) {
        return _name;
    }
    return _parent->Path() + "/" + _name;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = SceneRuntime::CreateDormant(std::move(name), this);
    child._dormant = false;
    // Set before the refresh, so that a child created while its parent is being torn down never
    // becomes active.
    child._dying = _dying;
    SceneRuntime::RefreshActivity(child);
    return child;
}

SceneObject& SceneObject::Create(std::string name) {
    // With no other scene loaded, `Active` gives the persistent scene, and the object then
    // survives scene changes.
    return Scenes::Active().CreateObject(std::move(name));
}

// Components -------------------------------------------------------------------------------------------------------

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, const ComponentType* type) {
    if (component == nullptr) {
        throw ArgumentNullError("component");
    }
    if (component->_sceneObject != nullptr) {
        throw InvalidOperationError("The component already belongs to an object.");
    }
    // Taken now because `component` is null after the move below; the attached component itself
    // stays at the same address.
    Component& attached = *component;
    attached._sceneObject = this;
    attached._type = type;
    attached._sequence = SceneRuntime::NextSequence();
    // A component added to an object on its way out takes over both flags, so it counts as going
    // too.
    attached._destroying = _destroying;
    attached._dying = _dying;
    _components.push_back(std::move(component));
    SceneRuntime::CountComponent(1);
    // Comes last because creation hooks can run in here, and they need the owner, the type and the
    // list entry in place.
    SceneRuntime::RefreshComponent(attached);
    return attached;
}

// Life -------------------------------------------------------------------------------------------------------------

void SceneObject::DontDestroyOnLoad() {
    if (_parent != nullptr) {
        throw InvalidOperationError(fmt::format("'{}' is no root object: only roots survive scene changes.", Path()));
    }
    Scene& persistent = Scenes::Persistent();
    if (_scene == &persistent) {
        return;
    }
    // Must be taken before `SetScene`, which redirects `_scene` to the persistent scene.
    auto& roots = _scene->_roots;
    const auto it = std::find_if(roots.begin(), roots.end(),
                                 [this](const std::unique_ptr<SceneObject>& entry) { return entry.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    roots.erase(it);
    SetScene(persistent);
    persistent._roots.push_back(std::move(self));
    // Matters for an object from a scene that is still loading: its new scene is loaded, so it can
    // become active now. The transform needs no update, as a root has no parent before or after
    // the move.
    SceneRuntime::RefreshActivity(*this);
}

void SceneObject::Destroy(SceneObject& object) {
    SceneRuntime::ScheduleDestroy(object);
}
void SceneObject::Destroy(Component& component) {
    SceneRuntime::ScheduleDestroy(component);
}
// Nothing waits for the end of the frame here, so the caller must not use the reference
// afterwards.
void SceneObject::DestroyImmediate(SceneObject& object) {
    SceneRuntime::DestroyObjectNow(object);
}
void SceneObject::DestroyImmediate(Component& component) {
    SceneRuntime::DestroyComponentNow(component);
}

} // namespace engine
