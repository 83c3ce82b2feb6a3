#pragma once

#include "engine/render/geometry/Mesh.h"

namespace engine {

/// An upright cylinder standing on the origin, from y = 0 to `height`, with rounded rims. A hollow one is a cup:
/// open at the top, with a rounded lip, a wall of `wall` and a floor of `bottom` thickness.
struct Cylinder {
    float radius = 0.5f;
    float topRadius = -1.0f; ///< negative: the same as `radius` (a taper otherwise, as for a flowerpot)
    float height = 1.0f;
    float bevel = 0.0f;    ///< radius of the rounding at both outer rims
    int segments = 24;     ///< around the axis
    int bevelSegments = 3; ///< steps across each rim's quarter circle
    bool hollow = false;
    float wall = 0.02f;          ///< hollow only
    float bottom = -1.0f;        ///< hollow only; negative: the same as `wall`
    float creaseDegrees = 40.0f; ///< faces meeting at more than this stay hard

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
