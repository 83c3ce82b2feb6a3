#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// One live particle, as the renderer draws it: a camera-facing quad of `size` at `position` (in the system's
/// simulation space, see `ParticleSystem::ToWorld`), turned by `rotation` degrees about the view axis, tinted
/// `color`.
struct Particle {
    Vector3 position;
    Vector3 velocity;      // units per second, in simulation space
    float rotation = 0.0f; // degrees
    float size = 1.0f;
    Color color = Color::White();
    float startSize = 1.0f;
    Color startColor = Color::White();
    float lifetime = 1.0f;          // seconds it lives in all
    float remainingLifetime = 1.0f; // seconds left
};

} // namespace engine
