#pragma once

#include "engine/render/geometry/Mesh.h"

namespace engine {

/// A box centred on the origin with every edge and corner rounded. A radius of zero gives sharp edges; a radius
/// is capped at half the smallest side.
struct RoundedBox {
    Vector3 size{1, 1, 1};
    float radius = 0.0f;         ///< of the bevel on every edge
    int segments = 4;            ///< steps across one bevel's quarter circle (rounded up to even)
    float creaseDegrees = 40.0f; ///< faces meeting at more than this stay hard

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
