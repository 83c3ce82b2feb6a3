#include "engine/core/math/Plane.h"

#include <cmath>

namespace engine {

namespace {

// Rays whose direction has less than this cosine with the plane count as parallel to it.
constexpr float ParallelCosine = 1e-6f;

} // namespace

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float facing = Vector3::Dot(ray.Direction(), _normal);
    const float along = -Vector3::Dot(ray.Origin(), _normal) - _distance;
    if (std::fabs(facing) < ParallelCosine) {
        enter = 0.0f;
        return false;
    }
    enter = along / facing;
    return enter > 0.0f;
}

} // namespace engine
