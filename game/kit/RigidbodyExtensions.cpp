/*
 * Clears a body's pending forces between Sleep and WakeUp, so it ends awake; the second variant
 * also zeroes linear and angular velocity before waking it.
 */
#include "game/kit/RigidbodyExtensions.h"

#include "engine/physics/Rigidbody.h"

namespace stowly {

void RigidbodyExtensions::ResetAllForces(engine::Rigidbody& body) {
    body.Sleep();
    body.ClearForces();
    body.WakeUp();
}

void RigidbodyExtensions::ResetAllForcesAndMovement(engine::Rigidbody& body) {
    body.Sleep();
    body.ClearForces();
    body.SetVelocity(engine::Vector3());
    body.SetAngularVelocity(engine::Vector3());
    body.WakeUp();
}

} // namespace stowly
