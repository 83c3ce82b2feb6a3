#pragma once

#include "engine/render/geometry/Mesh.h"

namespace engine {

/// A sphere centred on the origin, optionally squashed along Y.
struct Sphere {
    float radius = 0.5f;
    int rings = 12;      ///< latitude steps from pole to pole
    int segments = 24;   ///< longitude steps
    float squash = 1.0f; ///< scale of the Y axis

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
