#pragma once

#include <string_view>

#include "engine/core/math/Vector3.h"

namespace engine {

class Camera;
class ParticleSystem;

/// Draws particle systems as quads that face the viewer, each particle turned by its rotation and tinted by its
/// colour, with the system's material. In the world, a camera's pass takes every enabled system outside a canvas
/// whose layer the camera sees and whose particles reach its view: systems back to front by the distance of their
/// particles' centre, each system's particles back to front, and neighbours in that order that share a material
/// joined into one draw. The buffers grow to the largest frame seen and are then reused, so a steady frame allocates
/// nothing. Uses the view values of the pass in progress. Main thread only; needs the render device.
class ParticlePass {
public:
    /// The material that systems naming none draw with in the world.
    static constexpr std::string_view DefaultMaterial = "particle";

    /// Draws the world's particles for `camera`, into the target already bound, after its transparent geometry.
    static void DrawForCamera(const Camera& camera);
    /// Draws `system`'s particles now as quads spanned by `right` and `up` (world units per particle size), in the
    /// order they live, with its material or else `fallbackMaterial`: for drawers that place systems themselves
    /// (interface canvases).
    static void DrawFacing(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                           std::string_view fallbackMaterial);
    /// Drops the device's buffers (device shutdown); the next draw makes new ones.
    static void Release();
};

} // namespace engine
