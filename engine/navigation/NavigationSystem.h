#pragma once

#include <vector>

#include "engine/navigation/NavMeshSurfaceData.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class OffMeshLink;

/// The navigation module's bookkeeping: the enabled surfaces, obstacles, links and agents, in the order they were
/// enabled. Once a frame (Update, order 500) it rebuilds the tiles under obstacles and links that moved, changed
/// shape or were switched since the last look, then walks the agents. Main thread only.
class NavigationSystem {
public:
    static constexpr int UpdateOrder = 500;

    static void AddSurface(NavMeshSurface& surface);
    static void RemoveSurface(NavMeshSurface& surface);
    /// The first enabled surface that holds baked data, or null.
    static NavMeshSurface* ActiveSurface();
    static NavMeshSurfaceData* ActiveData();

    static void AddObstacle(NavMeshObstacle& obstacle);
    static void RemoveObstacle(NavMeshObstacle& obstacle);
    static void AddLink(OffMeshLink& link);
    static void RemoveLink(OffMeshLink& link);

    static void AddAgent(NavMeshAgent& agent);
    static void RemoveAgent(NavMeshAgent& agent);
    /// The enabled agents, in enabling order (holes skipped).
    static std::vector<NavMeshAgent*> Agents();

    /// The carves of the enabled carving obstacles and the enabled links, as they stand now.
    static std::vector<NavMeshCarve> CurrentCarves();
    static std::vector<NavMeshLinkInput> CurrentLinks();
    /// Notes that the surfaces were just baked with everything as it stands, so nothing is rebuilt for it.
    static void MarkBaked();
    /// Rebuilds the tiles under obstacles and links that changed since the last bake or rebuild.
    static void ApplyChanges();
};

} // namespace engine
