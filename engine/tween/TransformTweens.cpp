#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The lambdas keep a plain pointer: a tween never runs past its owner, and the owner is the transform's object.

Tween TransformTweens::Move(Transform& transform, const Vector3& end, float duration) {
    Transform* target = &transform;
    return Tweens::To(
        transform, [target] { return target->Position(); },
        [target](const Vector3& value) { target->SetPosition(value); }, end, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
    Transform* target = &transform;
    return Tweens::To(
        transform, [target] { return target->LocalPosition(); },
        [target](const Vector3& value) { target->SetLocalPosition(value); }, end, duration);
}

Tween TransformTweens::Rotate(Transform& transform, const Quaternion& end, float duration) {
    Transform* target = &transform;
    return Tweens::To(
        transform, [target] { return target->Rotation(); },
        [target](const Quaternion& value) { target->SetRotation(value); }, end, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const Quaternion& end, float duration) {
    Transform* target = &transform;
    return Tweens::To(
        transform, [target] { return target->LocalRotation(); },
        [target](const Quaternion& value) { target->SetLocalRotation(value); }, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, const Vector3& end, float duration) {
    Transform* target = &transform;
    return Tweens::To(
        transform, [target] { return target->LocalScale(); },
        [target](const Vector3& value) { target->SetLocalScale(value); }, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween TransformTweens::Path(Transform& transform, std::span<const Vector3> waypoints, float duration, bool closed) {
    Transform* target = &transform;
    return Tweens::Path(
        transform, [target] { return target->Position(); },
        [target](const Vector3& value) { target->SetPosition(value); }, waypoints, duration, closed);
}

} // namespace engine
