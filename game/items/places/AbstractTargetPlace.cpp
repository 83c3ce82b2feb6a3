/*
 * Records a place's room and the direction back towards the camera, asking the main camera first
 * and otherwise one callback shared by all places.
 */
#include "game/items/places/AbstractTargetPlace.h"

#include "engine/render/Camera.h"
#include "game/level/Room.h"

namespace stowly {
namespace {

AbstractTargetPlace::CameraForwardSource& Source() {
    // Built on first use, so a source may be installed even during static initialisation
    // elsewhere.
    static AbstractTargetPlace::CameraForwardSource source;
    return source;
}

} // namespace

void AbstractTargetPlace::Describe(engine::TypeBuilder<AbstractTargetPlace>& type) {
    type.Field("ForbiddenByDefault", &AbstractTargetPlace::ForbiddenByDefault);
}

void AbstractTargetPlace::SetCameraForwardSource(CameraForwardSource source) {
    Source() = std::move(source);
}

void AbstractTargetPlace::SaveCurrentRoom() {
    _room = GetSceneObject().GetComponentInParent<Room>(true);
}

void AbstractTargetPlace::SaveCamera() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        _toCameraDirection = -camera->GetTransform().Forward();
        return;
    }
    // When the source is missing or has no answer, the direction recorded earlier stays as it was.
    if (const auto forward = FallbackCameraForward(GetSceneObject())) {
        _toCameraDirection = -*forward;
    }
}

std::optional<engine::Vector3> AbstractTargetPlace::FallbackCameraForward(const engine::SceneObject& object) {
    if (!Source()) {
        return std::nullopt;
    }
    return Source()(object);
}

} // namespace stowly
