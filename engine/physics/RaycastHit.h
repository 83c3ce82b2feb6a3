#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;

/// Where a ray met a collider. `collider` is valid within the call that produced the hit; keep a `Ref<Collider>`
/// to hold on to it longer.
struct RaycastHit {
    Vector3 point;      // world space, on the collider's surface
    Vector3 normal;     // unit outward normal of the surface at `point`
    float distance = 0; // from the ray's origin to `point`, world units
    Collider* collider = nullptr;
};

} // namespace engine
