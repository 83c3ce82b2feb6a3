#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshTriangulation.h"

namespace engine {

/// The sizes that a bake works to, world units (slope in degrees, tile in cells).
struct NavMeshBuildSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    int tileSize = 64;
};

/// A convex footprint cut out of the surface between two heights.
struct NavMeshCarve {
    std::vector<Vector3> footprint; // world points; only x and z count
    float yMin = 0.0f;
    float yMax = 0.0f;
};

/// An off-mesh link as the bake sees it.
struct NavMeshLinkInput {
    Vector3 start;
    Vector3 end;
    float radius = 0.5f;
    bool biDirectional = true;
};

/// A point on the surface with the polygon it lies in (0: none).
struct NavMeshLocation {
    Vector3 position;
    std::uint64_t polygon = 0;
};

/// A baked surface and its queries; the only place that holds the navigation library's objects. Built from world
/// triangles (counter-clockwise seen from above when walkable) as square tiles, so that a carve rebuilds only the
/// tiles it touches. Main thread only.
class NavMeshSurfaceData {
public:
    NavMeshSurfaceData();
    ~NavMeshSurfaceData();
    NavMeshSurfaceData(const NavMeshSurfaceData&) = delete;
    NavMeshSurfaceData& operator=(const NavMeshSurfaceData&) = delete;

    /// Bakes every tile from the triangles (x, y, z per vertex; three indices per triangle); false when nothing
    /// walkable came out.
    bool Build(const NavMeshBuildSettings& settings, std::vector<float> vertices, std::vector<int> triangles,
               const std::vector<NavMeshCarve>& carves, const std::vector<NavMeshLinkInput>& links);
    /// Bakes again the tiles that the box from `min` to `max` touches (x and z count), with the given carves and links.
    void RebuildTiles(const Vector3& min, const Vector3& max, const std::vector<NavMeshCarve>& carves,
                      const std::vector<NavMeshLinkInput>& links);
    /// Bakes every tile again.
    void RebuildAll(const std::vector<NavMeshCarve>& carves, const std::vector<NavMeshLinkInput>& links);
    bool HasData() const;
    /// Rises with every rebuild, so that walkers know to plan again.
    std::uint64_t Version() const { return _version; }

    /// The surface point nearest to `point` within `halfExtents` per axis.
    std::optional<NavMeshLocation> FindNearest(const Vector3& point, const Vector3& halfExtents) const;
    /// The shortest way from `from` to `to` (each first snapped onto the surface within `halfExtents`).
    bool CalculatePath(const Vector3& from, const Vector3& to, const Vector3& halfExtents, NavMeshPath& path) const;
    /// Slides from `start` (in `polygon`) towards `target` over the surface, stopping at its edges.
    NavMeshLocation MoveAlongSurface(const NavMeshLocation& start, const Vector3& target) const;
    bool IsValid(std::uint64_t polygon) const;
    /// Whether a walker at `from` sees `to` over the surface: the straight line between them leaves it nowhere.
    bool IsVisible(const NavMeshLocation& from, const Vector3& to) const;
    /// Every tile's detailed triangles (off-mesh links left out); empty before a bake.
    NavMeshTriangulation Triangulate() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::uint64_t _version = 0;
};

} // namespace engine
