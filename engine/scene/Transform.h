#pragma once

#include <cstdint>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Lifetime;
class SceneObject;

/// The pose of a scene object relative to its parent, and the world pose that follows from it. Each scene object
/// has exactly one, which lives and dies with it. World values are computed on demand and cached until the object or
/// an ancestor moves. Hierarchy changes go through `SceneObject`.
class Transform {
public:
    SceneObject& GetSceneObject() const { return *_owner; }
    const Lifetime& GetLifetime() const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    /// Degrees, applied Z, X, then Y; read back in [0, 360) with near-integers snapped.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// The world scale, ignoring the shear that rotated parents with uneven scales cause.
    Vector3 LossyScale() const;

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& offset, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns the forward axis towards `target`, the up axis as close to `worldUp` as it allows.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());

    /// Increases whenever the world pose of this object changes (its own move or an ancestor's); renderers,
    /// colliders and the canvas compare it to what they saw last.
    std::uint64_t PoseVersion() const;

    Transform* Parent() const;

private:
    friend class SceneObject;
    explicit Transform(SceneObject& owner) : _owner(&owner) {}

    /// Marks the world pose of this object and its subtree as changed.
    void MarkMoved();
    void Refresh() const;
    /// Sets the local pose that gives this world pose under the current parent (after a reparenting).
    void SetLocalFromWorld(const Matrix4x4& world, const Quaternion& worldRotation);

    SceneObject* _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable bool _worldDirty = true;
    mutable std::uint64_t _poseVersion = 1;
};

} // namespace engine
