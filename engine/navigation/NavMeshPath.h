#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

/// How much of the way to the asked point a path covers.
enum class NavMeshPathStatus : std::uint8_t {
    PathComplete, ///< ends at the point (snapped onto the surface)
    PathPartial,  ///< ends at the reachable spot nearest to the point
    PathInvalid,  ///< no path: the start or the point lies off the surface
};

/// A walkable way on the navigation surface: its corners from the start to the end, with the off-mesh links it
/// takes. Filled by `NavMesh::CalculatePath` and `NavMeshAgent::CalculatePath`; a plain value.
class NavMeshPath {
public:
    NavMeshPathStatus Status() const { return _status; }
    /// Corners in walking order, world units; the first is the start, the last the end. Empty when invalid.
    const std::vector<Vector3>& Corners() const { return _corners; }
    /// Per corner: whether the stretch from it to the next corner is an off-mesh link.
    const std::vector<bool>& LinkStarts() const { return _linkStarts; }
    /// The summed length of the stretches between corners.
    float Length() const;

    /// Forgets the corners; the status becomes invalid.
    void Clear();
    /// For the navigation module: sets the result of a query.
    void Assign(NavMeshPathStatus status, std::vector<Vector3> corners, std::vector<bool> linkStarts);

private:
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;
    std::vector<bool> _linkStarts;
};

} // namespace engine
