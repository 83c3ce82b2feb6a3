#pragma once

#include "game/characters/navigation/IPathGenerator.h"

namespace stowly {

/// Plans straight over the navigation surface: the agent's own path to the point when one exists.
class SimplePathGenerator final : public IPathGenerator {
public:
    /// Switches the agent on and asks it for a path; none when the planning fails.
    std::optional<engine::NavMeshPath> GeneratePath(engine::NavMeshAgent& agent, const engine::Vector3& point) override;
};

} // namespace stowly
