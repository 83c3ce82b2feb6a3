/*
 * Answers navigation queries by passing them to the surface data that NavigationSystem holds
 * active, which is looked up anew on each call, and gives an empty or false result when there is
 * none.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {
namespace {

// How far off the surface a path's ends may lie and still be snapped onto it, world units.
constexpr Vector3 PathEndReach{2.0f, 4.0f, 2.0f};

} // namespace

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance) {
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (data == nullptr || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const std::optional<NavMeshLocation> found =
        data->FindNearest(point, Vector3(maxDistance, maxDistance, maxDistance));
    if (!found) {
        return std::nullopt;
    }
    return found->position;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    if (data == nullptr) {
        // Cleared so that the caller is not left with the route of an earlier query.
        path.Clear();
        return false;
    }
    return data->CalculatePath(from, to, PathEndReach, path);
}

bool NavMesh::HasSurface() {
    return NavigationSystem::ActiveData() != nullptr;
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    return data != nullptr ? data->Triangulate() : NavMeshTriangulation();
}

} // namespace engine
