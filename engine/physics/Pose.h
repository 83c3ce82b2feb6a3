#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// A world position and rotation at which a query places a collider's object instead of where it stands.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

} // namespace engine
