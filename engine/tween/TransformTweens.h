#pragma once

#include <span>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// Tweens of a transform's pose. Each is owned by the transform's object: it dies with it, and
/// `Tweens::KillTarget(transform)` stops them all.
class TransformTweens {
public:
    /// World position to `end`.
    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    /// World rotation to `end`, the shortest way.
    static Tween Rotate(Transform& transform, const Quaternion& end, float duration);
    static Tween LocalRotate(Transform& transform, const Quaternion& end, float duration);
    /// Local scale to `end`.
    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    /// Local scale to `end` on every axis.
    static Tween Scale(Transform& transform, float end, float duration);
    /// World position along a Catmull-Rom curve through `waypoints`, at constant speed.
    static Tween Path(Transform& transform, std::span<const Vector3> waypoints, float duration, bool closed = false);
};

} // namespace engine
