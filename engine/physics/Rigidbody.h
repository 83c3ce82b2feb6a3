#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class DynamicsWorld;

/// How `Rigidbody::AddForce` and `AddTorque` read their amount.
enum class ForceMode : std::uint8_t {
    Force,          ///< newtons, spread over the next fixed step (mass counts)
    Impulse,        ///< newton-seconds, at once (mass counts)
    Acceleration,   ///< metres per second squared over the next step (mass ignored)
    VelocityChange, ///< metres per second, at once (mass ignored)
};
void DescribeEnum(EnumBuilder<ForceMode>& type);

/// A body that the fixed physics step moves: gravity, forces, contacts and joints act on it. Its shape is the
/// enabled colliders on its own object (triggers excepted); colliders of objects without a body take no part in the
/// simulation, so a floor that bodies land on carries a kinematic body. A kinematic body follows its transform and
/// pushes simulated ones without being pushed; a simulated body writes its pose to its transform after every fixed
/// step. Bodies sleep when they come to rest and wake when touched or changed. Main thread only.
class Rigidbody final : public Component {
public:
    /// "_mass", "_drag", "_angularDrag", "_useGravity", "_isKinematic", "_friction", "_bounciness".
    static void Describe(TypeBuilder<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms; values at or below zero count as a thousandth.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear and angular damping per second, zero or more.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// The surface of its shape: friction 0 (ice) and up, bounciness 0 (no bounce) to 1.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    /// Switching to kinematic drops the velocities; switching back starts the body from rest where it stands.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    /// World metres per second; zero for a kinematic or disabled body. Setting it wakes the body.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// World radians per second about each axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    /// Applies at the centre of mass; nothing on a kinematic or disabled body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// Stops the body and lets the world skip it until something touches or changes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    /// Forgets the forces and torques gathered for the next step.
    void ClearForces();

    /// Moves the body to where its transform stands now, without waiting for the next fixed step.
    void SyncFromTransform();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class DynamicsWorld;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    float _friction = 0.6f;
    float _bounciness = 0.0f;
    int _slot = -1; // the dynamics world's record of this body while it is enabled
};

} // namespace engine
