/*
 * Delegates planning to the agent and turns its success flag into an optional path.
 */
#include "game/characters/navigation/SimplePathGenerator.h"

#include "engine/navigation/NavMeshAgent.h"

namespace stowly {

std::optional<engine::NavMeshPath> SimplePathGenerator::GeneratePath(engine::NavMeshAgent& agent,
                                                                     const engine::Vector3& point) {
    // The agent stays enabled afterwards, even when no path is found.
    agent.SetEnabled(true);
    engine::NavMeshPath path;
    if (!agent.CalculatePath(point, path)) {
        return std::nullopt;
    }
    return path;
}

} // namespace stowly
