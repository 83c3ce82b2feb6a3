#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

class ParticleSystem;

/// Draws a particle system's live particles as quads that face the viewer (spanned by `right` and `up`, turned by
/// each particle's rotation), with the system's material (the world sprite material when it names none), through the
/// buffers of the world's particle pass, so drawing allocates nothing once they have grown. Uses the view values of
/// the pass in progress. Main thread only; for the canvas renderer.
class CanvasParticleQuads {
public:
    static void Draw(const ParticleSystem& system, const Vector3& right, const Vector3& up);
    /// Drops the device's buffers (device shutdown).
    static void Release();
};

} // namespace engine
