#pragma once

namespace engine {
class Rigidbody;
}

namespace stowly {

/// Small operations on rigid bodies.
class RigidbodyExtensions {
public:
    /// Drops the forces gathered for the next step: the body sleeps and wakes again, keeping its velocity.
    static void ResetAllForces(engine::Rigidbody& body);
    /// The same, and the body stops: velocity and spin become zero.
    static void ResetAllForcesAndMovement(engine::Rigidbody& body);
};

} // namespace stowly
