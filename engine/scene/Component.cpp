/*
 * Keeps the scene runtime informed when a component is switched or destroyed, and lets the base
 * per-frame hooks mark themselves as skippable. `GetTransform` and `Name` go through the owner, so
 * they need an attached component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

Component::~Component() {
    if (_sceneObject == nullptr) {
        return;
    }
    if (_listed != 0) {
        SceneRuntime::Unlist(*this);
    }
    SceneRuntime::CountComponent(-1);
}

Transform& Component::GetTransform() const {
    return _sceneObject->GetTransform();
}

std::string_view Component::Name() const {
    return _sceneObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Before attachment only the flag changes.
    if (_sceneObject != nullptr) {
        SceneRuntime::RefreshComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _sceneObject != nullptr && _sceneObject->ActiveInHierarchy();
}

void Component::HandleUpdate() {
    // An override that calls this base version sets the bit too, and so loses its later calls.
    _skipHooks |= UpdateHookBit;
}
void Component::HandleLateUpdate() {
    _skipHooks |= LateUpdateHookBit;
}
void Component::HandleFixedUpdate() {
    _skipHooks |= FixedUpdateHookBit;
}

} // namespace engine
