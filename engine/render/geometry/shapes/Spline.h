#pragma once

#include <span>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

/// Points along a uniform Catmull-Rom curve through `points`, `steps` per span, the given points
/// included. A closed curve also runs from the last point back to the first (which is not repeated at the end). Fewer
/// than two points, or `steps` under two, give the points unchanged.
std::vector<Vector3> SampleCatmullRom(std::span<const Vector3> points, int steps, bool closed);

} // namespace engine
