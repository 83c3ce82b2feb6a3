/*
 * Turns a screen point into a physics ray through the camera on the same object and appends one
 * world result per collider hit. Enabling and disabling add and remove it at EventSystem, which
 * supplies the results list.
 */
#include "engine/canvas/PhysicsRaycaster.h"

#include <cmath>

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

void PhysicsRaycaster::Describe(TypeBuilder<PhysicsRaycaster>& type) {
    type.Field("_eventMask", &PhysicsRaycaster::_eventMask);
    type.Field("_maxRayDistance", &PhysicsRaycaster::_maxRayDistance);
}

void PhysicsRaycaster::HandleEnabled() {
    EventSystem::AddWorldRaycaster(*this);
}

void PhysicsRaycaster::HandleDisabled() {
    EventSystem::RemoveWorldRaycaster(*this);
}

void PhysicsRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    const ICanvasCamera* camera = GetComponent<ICanvasCamera>();
    if (camera == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Zero, negative, infinite and NaN distances all become Physics::Unlimited.
    const float reach = _maxRayDistance > 0.0f && std::isfinite(_maxRayDistance) ? _maxRayDistance : Physics::Unlimited;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::size_t count = Physics::RaycastAll(ray, _hits, reach, _eventMask);
    // The hit buffer is reused between calls, so entries from `count` on may be left from an
    // earlier ray.
    for (std::size_t i = 0; i < count; ++i) {
        const RaycastHit& hit = _hits[i];
        RaycastResult result;
        result.object = Ref<SceneObject>(hit.collider->GetSceneObject());
        // For the World layer IsAbove compares distance alone, so sorting order and depth can keep
        // their defaults.
        result.layer = RaycastLayer::World;
        result.distance = hit.distance;
        result.worldPosition = hit.point;
        result.screenPosition = screenPoint;
        results.push_back(result);
    }
}

} // namespace engine
