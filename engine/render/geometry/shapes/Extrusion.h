#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {

/// A flat outline in the XY plane (any simple polygon, concave allowed, either winding) pushed out along Z from
/// -depth/2 to depth/2, with a rounded bevel all around both faces. The bevel should stay below half the narrowest
/// part of the outline.
struct Extrusion {
    std::vector<Vector2> outline;
    float depth = 0.1f;
    float bevel = 0.0f;
    int bevelSegments = 3;
    float creaseDegrees = 40.0f; ///< outline corners sharper than this stay hard

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
