#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class NavMeshSurfaceData;

/// What a surface gathers when it bakes.
enum class NavMeshCollectGeometry : std::uint8_t {
    PhysicsColliders, ///< every enabled, non-trigger collider below the surface's object
    MarkedMeshes,     ///< the meshes below objects that carry a `NavMeshModifier` that doesn't ignore them
};
void DescribeEnum(EnumBuilder<NavMeshCollectGeometry>& type);

/// The walkable surface of a scene, baked when it is created (at scene load) from the geometry below its object, for
/// agents of the given size. Carving obstacles and off-mesh links change it while it lives. Only the first enabled
/// surface answers queries. Main thread only.
class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    /// "useGeometry", "layerMask", "agentRadius", "agentHeight", "agentMaxClimb", "agentMaxSlope", "cellSize",
    /// "tileSize".
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    /// Bakes again from the geometry as it stands now (objects that moved, were added or left); obstacles and links
    /// are kept. Errors in the geometry (nothing walkable) leave an empty surface and log a warning.
    void Bake();
    /// Whether the last bake found anything walkable.
    bool HasData() const;

    NavMeshCollectGeometry UseGeometry() const { return _useGeometry; }
    void SetUseGeometry(NavMeshCollectGeometry geometry) { _useGeometry = geometry; }
    /// Layers whose objects take part (`Layers::Bit`); all by default.
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
    /// World units: the agents' size that the surface keeps clear of walls, and the step and slope they climb.
    float AgentRadius() const { return _agentRadius; }
    void SetAgentRadius(float radius) { _agentRadius = radius; }
    float AgentHeight() const { return _agentHeight; }
    void SetAgentHeight(float height) { _agentHeight = height; }
    float AgentMaxClimb() const { return _agentMaxClimb; }
    void SetAgentMaxClimb(float climb) { _agentMaxClimb = climb; }
    /// Degrees.
    float AgentMaxSlope() const { return _agentMaxSlope; }
    void SetAgentMaxSlope(float degrees) { _agentMaxSlope = degrees; }
    /// The horizontal resolution of the bake, world units; finer is slower.
    float CellSize() const { return _cellSize; }
    void SetCellSize(float size) { _cellSize = size; }
    /// Cells per tile side; a carved obstacle rebuilds only the tiles it touches.
    int TileSize() const { return _tileSize; }
    void SetTileSize(int cells) { _tileSize = cells; }

    /// For the navigation module: the baked data, or null before the first bake.
    NavMeshSurfaceData* Data() const { return _data.get(); }

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    NavMeshCollectGeometry _useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    std::uint32_t _layerMask = 0xFFFFFFFFu;
    float _agentRadius = 0.5f;
    float _agentHeight = 2.0f;
    float _agentMaxClimb = 0.4f;
    float _agentMaxSlope = 45.0f;
    float _cellSize = 0.2f;
    int _tileSize = 64;
    std::unique_ptr<NavMeshSurfaceData> _data;
};

} // namespace engine
