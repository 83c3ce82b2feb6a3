#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {

/// A round tube of constant radius along a path of points, straight between them or a Catmull-Rom curve through
/// them. Open ends are closed with flat caps; a closed path joins its end to its start.
struct Tube {
    std::vector<Vector3> path;
    float radius = 0.02f;
    int sides = 10;      ///< around the tube
    int smoothSteps = 1; ///< with more than one, each span between points is a curve of this many steps
    bool closed = false;

    /// The shape as a mesh with normals and uv, one "default" sub-mesh, no colours.
    Mesh Build() const;
};

} // namespace engine
