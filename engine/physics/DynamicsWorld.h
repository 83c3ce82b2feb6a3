#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class CharacterJoint;

/// The simulation behind `Rigidbody` and `CharacterJoint`: one record per enabled body (its shape made of the
/// colliders on its object) and per joint, stepped once per fixed step before the collision world picks up the
/// moved objects. Main thread only.
class DynamicsWorld {
public:
    static constexpr float Gravity = -9.81f; // metres per second squared, along world Y

    static void Enter(Rigidbody& body);
    static void Leave(Rigidbody& body);
    /// The body's mass, damping, gravity, surface or kinematic flag changed.
    static void Configure(Rigidbody& body);
    static void Enter(CharacterJoint& joint);
    static void Leave(CharacterJoint& joint);
    /// The joint's bodies, anchors or limits changed: it is made again at the next step.
    static void Reconfigure(CharacterJoint& joint);

    static Vector3 Velocity(const Rigidbody& body);
    static void SetVelocity(Rigidbody& body, const Vector3& velocity);
    static Vector3 AngularVelocity(const Rigidbody& body);
    static void SetAngularVelocity(Rigidbody& body, const Vector3& velocity);
    static void AddForce(Rigidbody& body, const Vector3& force, ForceMode mode);
    static void AddTorque(Rigidbody& body, const Vector3& torque, ForceMode mode);
    static void Sleep(Rigidbody& body);
    static void WakeUp(Rigidbody& body);
    static bool IsSleeping(const Rigidbody& body);
    static void ClearForces(Rigidbody& body);
    static void SyncFromTransform(Rigidbody& body);

    /// Runs one fixed step of `seconds` now; the frame loop calls it at every fixed step.
    static void Step(float seconds);
};

} // namespace engine
