#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

/// The baked walkable surface as plain triangles, for drawing it (a debug view). Each triangle has its own three
/// vertices, so that a triangle can be coloured by its area alone.
struct NavMeshTriangulation {
    /// The area of surface the bake found walkable.
    static constexpr int WalkableArea = 0;
    /// The area of surface marked as not walkable.
    static constexpr int NotWalkableArea = 1;

    std::vector<Vector3> vertices;      // world space
    std::vector<std::uint32_t> indices; // three a triangle, into `vertices`
    std::vector<int> areas;             // one a triangle
};

} // namespace engine
