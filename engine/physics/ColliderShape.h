#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"

namespace engine {

class Mesh;

/// The kinds of shape a collider can take.
enum class ColliderShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

/// The local axis along which a capsule stands.
enum class CapsuleDirection : std::uint8_t { X = 0, Y = 1, Z = 2 };
void DescribeEnum(EnumBuilder<CapsuleDirection>& type);

/// A collider's shape in its object's local space, before the object's scale applies. Only the members of its
/// `kind` are read.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 center;                // offset from the object's origin, local units
    Vector3 size = Vector3::One(); // box: full size per axis
    float radius = 0.5f;           // sphere and capsule
    float height = 2.0f;           // capsule: full height, both caps included
    CapsuleDirection direction = CapsuleDirection::Y;
    std::shared_ptr<const Mesh> mesh; // mesh: its triangles (or their hull, when `convex`)
    bool convex = false;
};

} // namespace engine
