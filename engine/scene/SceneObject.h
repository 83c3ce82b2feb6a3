#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class ComponentType;
class Scene;

/// A node of a scene: a name, a transform, components and children, all owned by it. Roots are owned by their scene.
/// Create objects with `Scene::CreateObject` or `SceneObject::CreateChild`; destroy them with `Destroy`, which takes
/// effect at the end of the frame.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// Null while the object is being torn down with its scene.
    Scene* GetScene() const { return _scene; }

    // Activity ---------------------------------------------------------------------------------------------------
    bool ActiveSelf() const { return _activeSelf; }
    /// Active, and every ancestor active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the enable or disable hooks of every component that this changes, at once, parents before children.
    void SetActive(bool active);

    /// Layer index 0 to 31; see `Layers` for names.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Hierarchy --------------------------------------------------------------------------------------------------
    SceneObject* Parent() const { return _parent; }
    /// Moves the object under `parent` (null: to the root of the parent's scene, or its own) as last child. With
    /// `keepWorldPose` its world position, rotation and scale stay; otherwise its local pose does. A parent inside the
    /// object's own subtree throws `InvalidOperationError`. Activity hooks run as the move changes them.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const;
    /// Index among its siblings (roots: among the scene's roots).
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at a path of names separated by "/" ("" is this object); null when absent. Inactive objects
    /// are found too.
    SceneObject* Find(std::string_view path) const;
    /// Whether this object is `ancestor` or lies below it.
    bool IsChildOf(const SceneObject& ancestor) const;
    /// Names of the ancestors from the scene root down to this object, joined by "/".
    std::string Path() const;

    /// A new child, active, at the parent's origin.
    SceneObject& CreateChild(std::string name);
    /// A new root object, active, in the active scene (see `Scenes::Active`).
    static SceneObject& Create(std::string name);

    // Components -------------------------------------------------------------------------------------------------
    /// Adds a component; its creation hooks run at once when the object is active in the hierarchy, else at its
    /// first activation.
    template <class T>
        requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    T& AddComponent() {
        return static_cast<T&>(AttachComponent(std::make_unique<T>(), nullptr));
    }
    /// Adds a component of a registered type, by its description.
    Component& AddComponent(const ComponentType& type);

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = Cast<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* cast = Cast<T>(component.get())) {
                found.push_back(cast);
            }
        }
    }
    /// Depth-first in sibling order, starting with this object; inactive objects are skipped unless asked for
    /// (this object itself is always searched).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&found](const SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        VisitDepthFirst(includeInactive, [&found](const SceneObject& object) {
            object.GetComponents<T>(found);
            return true;
        });
    }
    /// This object and then its ancestors; inactive ones are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
            if (includeInactive || object->_activeInHierarchy) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Life -------------------------------------------------------------------------------------------------------
    /// Whether `Destroy` was called on it or an ancestor.
    bool IsDestroying() const { return _destroying; }
    /// Keeps the object (a root) when its scene unloads, moving it to the scene that lives for the whole run.
    void DontDestroyOnLoad();

    /// Destroys the object with its children and components at the end of the frame (step 8): first every
    /// component's HandleDisabled, then HandleDestroyed, then the memory; `Ref`s to them read false from then on.
    /// Until then the object stays in its tree, but its components get no more per-frame hooks. Safe from inside any
    /// hook or handler, its own included; a second call does nothing.
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    /// Destroys at once, running the disabling and destruction hooks first: only for fresh copies that nothing refers
    /// to yet, never for an object whose hook is running.
    static void DestroyImmediate(SceneObject& object);
    static void DestroyImmediate(Component& component);

    /// A deep copy of `original` and its subtree under `parent` (null: a root of `parent`'s scene, or of the
    /// original's), with every `Ref` and reference field inside the copy that pointed into the original's subtree
    /// remapped to the copy. The copy's creation hooks run at once when it ends up active.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    /// Visits this object and its descendants depth-first until `visit` returns false. Inactive subtrees are skipped
    /// unless `includeInactive` (this object is always visited).
    template <class F>
    bool VisitDepthFirst(bool includeInactive, F&& visit) const {
        if (!visit(*this)) {
            return false;
        }
        for (const auto& child : _children) {
            if ((includeInactive || child->_activeInHierarchy) && !child->VisitDepthFirst(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

private:
    friend class Scene;
    friend class SceneRuntime;
    friend class Transform;

    SceneObject(Scene& scene, std::string name);

    // C is always Component; a template parameter so that this compiles before Component is complete.
    template <class T, class C>
    static T* Cast(C* component) {
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    Component& AttachComponent(std::unique_ptr<Component> component, const ComponentType* type);
    void UpdateActiveInHierarchy(bool parentActive);
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    const std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;
    bool ParentActive() const;
    void SetScene(Scene& scene);

    std::string _name;
    Transform _transform{*this};
    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _dormant = false; // built but not woken yet (see `SceneRuntime`): inactive in the hierarchy
    bool _dying = false;   // its end-of-frame teardown began
};

} // namespace engine

#include "engine/scene/Component.h"
