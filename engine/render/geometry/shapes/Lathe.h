#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {

/// A profile revolved once around the Y axis. The profile runs in (radius, height) pairs; walking along it, the
/// outside lies to the right (so a closed solid runs from its bottom on the axis, out, up, and back to the axis).
/// Points on the axis close the surface there.
struct Lathe {
    std::vector<Vector2> profile;
    int segments = 24;           ///< around the axis
    int smoothSteps = 1;         ///< with more than one, the profile is a Catmull-Rom curve through its points
    float creaseDegrees = 40.0f; ///< profile corners sharper than this stay hard

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
