#pragma once

#include <optional>

#include "engine/core/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshTriangulation.h"

namespace engine {

/// Queries on the walkable surface that the enabled `NavMeshSurface`s baked (the first baked one answers). Agents
/// ask the same surface. Main thread only.
class NavMesh {
public:
    /// The surface point nearest to `point` within `maxDistance` (world units, measured in each axis); none when
    /// nothing walkable lies that near or nothing is baked.
    static std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);
    /// The shortest way over the surface from `from` to `to`, taking off-mesh links and avoiding carved obstacles;
    /// false (and an invalid path) when either end lies off the surface.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
    /// Whether a surface has been baked and is enabled.
    static bool HasSurface();
    /// The triangles of the surface that answers queries; empty when nothing is baked.
    static NavMeshTriangulation CalculateTriangulation();
};

} // namespace engine
