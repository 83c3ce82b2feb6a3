/*
 * Holds the tunable settings of a simulated body and hands all simulation work to `DynamicsWorld`.
 * Enabling enters the body into that world; disabling or destroying it takes it out. Setters store
 * the value first and then call `Configure`, which receives just the body and so has to find the
 * new value already in its member. Velocities, forces and sleep state have no member here, so
 * those calls go straight through to the world.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/DynamicsWorld.h"

namespace engine {

void DescribeEnum(EnumBuilder<ForceMode>& type) {
    type.Value("Force", ForceMode::Force);
    type.Value("Impulse", ForceMode::Impulse);
    type.Value("Acceleration", ForceMode::Acceleration);
    type.Value("VelocityChange", ForceMode::VelocityChange);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("_mass", &Rigidbody::_mass);
    type.Field("_drag", &Rigidbody::_drag);
    type.Field("_angularDrag", &Rigidbody::_angularDrag);
    type.Field("_useGravity", &Rigidbody::_useGravity);
    // Writes go through `SetIsKinematic`, so a changed flag also reaches `Configure`.
    type.Property(
        "_isKinematic", [](const Rigidbody& body) { return body._isKinematic; },
        [](Rigidbody& body, bool kinematic) { body.SetIsKinematic(kinematic); });
    type.Field("_friction", &Rigidbody::_friction);
    type.Field("_bounciness", &Rigidbody::_bounciness);
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Runs whether or not the body was enabled, so `Leave` has to accept a body that never entered
    // or has already left.
    DynamicsWorld::Leave(*this);
}

void Rigidbody::HandleEnabled() {
    DynamicsWorld::Enter(*this);
}

void Rigidbody::HandleDisabled() {
    DynamicsWorld::Leave(*this);
}

void Rigidbody::SetMass(float mass) {
    // Stored unclamped, unlike drag, friction and bounciness, so `Mass()` returns exactly what was
    // passed in.
    _mass = mass;
    DynamicsWorld::Configure(*this);
}

void Rigidbody::SetDrag(float drag) {
    // Negative drag becomes zero: -0.5 is stored as 0.
    _drag = std::max(drag, 0.0f);
    DynamicsWorld::Configure(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    DynamicsWorld::Configure(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    DynamicsWorld::Configure(*this);
}

void Rigidbody::SetFriction(float friction) {
    _friction = std::max(friction, 0.0f);
    DynamicsWorld::Configure(*this);
}

void Rigidbody::SetBounciness(float bounciness) {
    // Limited at both ends: 1.4 is stored as 1 and -0.2 as 0.
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    DynamicsWorld::Configure(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the current value again returns before `Configure`; the other setters call it even
    // for an unchanged value.
    if (_isKinematic == isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    DynamicsWorld::Configure(*this);
}

Vector3 Rigidbody::Velocity() const {
    return DynamicsWorld::Velocity(*this);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    DynamicsWorld::SetVelocity(*this, velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
    return DynamicsWorld::AngularVelocity(*this);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    DynamicsWorld::SetAngularVelocity(*this, velocity);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // The mode is passed on unchanged, so the world does any scaling by mass or time step.
    DynamicsWorld::AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    DynamicsWorld::AddTorque(*this, torque, mode);
}

void Rigidbody::Sleep() {
    DynamicsWorld::Sleep(*this);
}

void Rigidbody::WakeUp() {
    DynamicsWorld::WakeUp(*this);
}

bool Rigidbody::IsSleeping() const {
    return DynamicsWorld::IsSleeping(*this);
}

void Rigidbody::ClearForces() {
    DynamicsWorld::ClearForces(*this);
}

void Rigidbody::SyncFromTransform() {
    DynamicsWorld::SyncFromTransform(*this);
}

} // namespace engine
