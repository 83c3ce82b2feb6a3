/*
 * Creates pooled tweens that move, turn or scale a transform. Each factory picks the accessor for
 * one property and passes it, the end value and the transform's lifetime to the pool, which reads
 * through it at the start and writes through it as the tween plays. Only a handle comes back. The
 * start value isn't read here, so a delayed tween begins from wherever the transform is by then.
 */
#include "engine/tween/TransformTweens.h"

#include <type_traits>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenValue.h"

namespace engine {
namespace {

// What a move touches: the transform, and the list of the object's children just past it, which it marks too.
constexpr std::size_t MoveSpan = sizeof(Transform) + 64;

// Each property of a transform as a pair of plain functions, so that these tweens carry no closure. The target is a
// plain pointer: a tween never runs past its owner, and the owner is the transform's object.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(const T&)>
constexpr TweenAccessor PropertyAccessor{
    // The member pointers are template arguments, so the lambdas capture nothing and convert to
    // the plain function pointers that TweenAccessor holds.
    [](void* target, float* out) { TweenValue<T>::Write((static_cast<Transform*>(target)->*Get)(), out); },
    [](void* target, const float* in) { (static_cast<Transform*>(target)->*Set)(TweenValue<T>::Read(in)); },
    MoveSpan,
};

// Refers to the variable template's own object, which lives as long as the program; the pool
// stores its address, so a temporary would not do.
constexpr const TweenAccessor& PositionAccessor =
    PropertyAccessor<Vector3, &Transform::Position, &Transform::SetPosition>;
constexpr const TweenAccessor& LocalPositionAccessor =
    PropertyAccessor<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
constexpr const TweenAccessor& RotationAccessor =
    PropertyAccessor<Quaternion, &Transform::Rotation, &Transform::SetRotation>;
constexpr const TweenAccessor& LocalRotationAccessor =
    PropertyAccessor<Quaternion, &Transform::LocalRotation, &Transform::SetLocalRotation>;
constexpr const TweenAccessor& LocalScaleAccessor =
    PropertyAccessor<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>;

template <class T>
Tween PropertyTween(Transform& transform, const TweenAccessor& accessor, const T& end, float duration) {
    // Room for a quaternion, the widest value tweened here; Components tells the pool how many of
    // the floats count.
    float values[4] = {};
    TweenValue<T>::Write(end, values);
    // Rotations need their own kind because the pool turns them along the shorter arc with Slerp,
    // while Value blends each component on its own.
    const TweenKind kind = std::is_same_v<T, Quaternion> ? TweenKind::Rotation : TweenKind::Value;
    const std::uint32_t index = TweenPool::AllocateValue(kind, LifetimeId(transform.GetLifetime()), duration, accessor,
                                                         &transform, TweenValue<T>::Components, values);
    return Tween::FromParts(index, TweenPool::At(index).generation);
}

} // namespace

Tween TransformTweens::Move(Transform& transform, const Vector3& end, float duration) {
    return PropertyTween(transform, PositionAccessor, end, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
    return PropertyTween(transform, LocalPositionAccessor, end, duration);
}

Tween TransformTweens::Rotate(Transform& transform, const Quaternion& end, float duration) {
    return PropertyTween(transform, RotationAccessor, end, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const Quaternion& end, float duration) {
    return PropertyTween(transform, LocalRotationAccessor, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, const Vector3& end, float duration) {
    return PropertyTween(transform, LocalScaleAccessor, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween TransformTweens::Path(Transform& transform, std::span<const Vector3> waypoints, float duration, bool closed) {
    // The pool copies the waypoints, so the caller's span need only last for this call. The curve
    // is built when the tween starts, from the position that the transform has then.
    const std::uint32_t index = TweenPool::AllocatePath(LifetimeId(transform.GetLifetime()), duration, PositionAccessor,
                                                        &transform, waypoints, closed);
    return Tween::FromParts(index, TweenPool::At(index).generation);
}

} // namespace engine
