#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class ComponentType;

/// Behaviour attached to a scene object, which owns it. The hooks run in the frame order of the engine:
///   HandleCreated   once, when the component first exists on an active object (at once, or at first activation);
///   HandleEnabled   whenever it becomes active and enabled; HandleDisabled whenever it stops being so;
///   HandleStarted   once, at the start of the first frame in which it is active and enabled;
///   HandleUpdate, HandleLateUpdate, HandleFixedUpdate   every frame or fixed step while active and enabled;
///   HandleDestroyed once, at the end of the frame in which it or its object was destroyed (after HandleDisabled).
/// A hook that a class doesn't override costs one call and is then skipped. An exception out of a hook is logged and
/// the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    std::string_view Name() const;

    /// The component's own switch; an object's components all stop when the object is inactive.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Destroy was called on it or its object; it still exists until the end of the frame.
    bool IsDestroying() const { return _destroying; }

    /// The described type of this component, when it was registered (every component that scene files name is).
    const ComponentType* Type() const { return _type; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;

protected:
    Component() = default;

    // The base versions of the per-frame hooks mark themselves as not overridden, so the runtime drops the component
    // from that hook's list after one call.

    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    virtual void HandleStarted() {}
    virtual void HandleUpdate();
    virtual void HandleLateUpdate();
    virtual void HandleFixedUpdate();
    virtual void HandleDisabled() {}
    virtual void HandleDestroyed() {}

private:
    friend class SceneObject;
    friend class SceneRuntime;

    static constexpr unsigned char UpdateHookBit = 1;
    static constexpr unsigned char LateUpdateHookBit = 2;
    static constexpr unsigned char FixedUpdateHookBit = 4;
    static constexpr unsigned char StartHookBit = 8; // only in `_listed`: waits in the list of components to start

    SceneObject* _sceneObject = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _activeAndEnabled = false; // whether HandleEnabled ran without a HandleDisabled since
    bool _destroying = false;
    bool _dying = false;          // its end-of-frame teardown began: it never enables again
    unsigned char _skipHooks = 0; // bits of the per-frame hooks found not overridden
    unsigned char _listed = 0;    // bits of the runtime's hook lists that hold an entry for it
    std::uint64_t _sequence = 0;  // order of creation, which is the order of every hook list
};

} // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _sceneObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    _sceneObject->GetComponentsInChildren<T>(found, includeInactive);
}

} // namespace engine
