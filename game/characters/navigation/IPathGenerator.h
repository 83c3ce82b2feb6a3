#pragma once

#include <optional>

#include "engine/core/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {
class NavMeshAgent;
}

namespace stowly {

/// Plans the way that a walking character takes.
class IPathGenerator {
public:
    virtual ~IPathGenerator() = default;
    /// A path from where `agent` stands to `point` (world), or none when the point can't be reached.
    virtual std::optional<engine::NavMeshPath> GeneratePath(engine::NavMeshAgent& agent,
                                                            const engine::Vector3& point) = 0;
};

} // namespace stowly
