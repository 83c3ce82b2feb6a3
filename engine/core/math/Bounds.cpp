/*
 * Tests a ray against the box by narrowing one interval of ray distances, axis by axis, to the
 * part that lies between both faces.
 */
#include "engine/core/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    if (ray.Direction() == Vector3::Zero()) {
        return false;
    }
    const Vector3 min = Min();
    const Vector3 max = Max();
    float entry = 0.0f;
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin()[axis];
        const float direction = ray.Direction()[axis];
        if (direction == 0.0f) {
            if (origin < min[axis] || origin > max[axis]) {
                return false; // parallel to this slab and outside it
            }
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        if (near > far) {
            std::swap(near, far);
        }
        // `entry` starts at 0, so a box behind the ray fails with a negative `exit`. Faces at 2
        // and 4 seen from 0 along +1 give entry 2, exit 4.
        entry = std::fmax(entry, near);
        exit = std::fmin(exit, far);
        if (entry > exit) {
            return false;
        }
    }
    distance = entry;
    return true;
}

} // namespace engine
