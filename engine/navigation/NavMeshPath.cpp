/*
 * Stores the result of a path query and measures its length; an empty or single-corner path has
 * length 0.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < _corners.size(); ++i) {
        length += Vector3::Distance(_corners[i - 1], _corners[i]);
    }
    return length;
}

void NavMeshPath::Clear() {
    _status = NavMeshPathStatus::PathInvalid;
    _corners.clear();
    _linkStarts.clear();
}

void NavMeshPath::Assign(NavMeshPathStatus status, std::vector<Vector3> corners, std::vector<bool> linkStarts) {
    _status = status;
    _corners = std::move(corners);
    _linkStarts = std::move(linkStarts);
    // Keeps one flag per corner, so that callers can index both lists alike; missing flags become
    // false.
    _linkStarts.resize(_corners.size(), false);
}

} // namespace engine
