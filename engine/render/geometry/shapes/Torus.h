#pragma once

#include "engine/render/geometry/Mesh.h"

namespace engine {

/// A ring around the Y axis, centred on the origin. A partial ring sweeps `arc` degrees centred on +X and is closed
/// with flat caps: a mug's handle, which opens towards -X.
struct Torus {
    float majorRadius = 0.5f; ///< from the axis to the tube's centre
    float minorRadius = 0.1f; ///< of the tube
    int segments = 24;        ///< along the ring (for a full turn; a partial arc uses its share)
    int sides = 12;           ///< around the tube
    float arc = 360.0f;       ///< degrees

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
