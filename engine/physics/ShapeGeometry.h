#pragma once

#include <span>

#include "engine/core/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

/// A collider's shape with its object's scale applied, in the frame of the shape: origin at the scaled centre, axes
/// along the object's rotated axes.
struct ScaledShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 offset;                     // the scaled centre, in the object's rotated frame
    Vector3 halfExtents;                // box
    float radius = 0;                   // sphere and capsule
    float halfSegment = 0;              // capsule: half the distance between the centres of its caps
    int axis = 1;                       // capsule: 0, 1 or 2
    Vector3 meshScale = Vector3::One(); // mesh: the signed scale of its vertices
};

/// Closed-form geometry of the primitive shapes, shared by the physics world's queries.
class ShapeGeometry {
public:
    /// `shape` under the object's lossy `scale`: boxes scale per axis, spheres by the largest factor, capsules their
    /// height by the factor along their axis and their radius by the larger of the other two. Negative sizes and
    /// factors count by their absolute value (a mesh keeps its mirroring).
    static ScaledShape Scale(const ColliderShape& shape, const Vector3& scale);

    /// The point of the scaled primitive (box, sphere or capsule) nearest to `local`, both in the shape's frame;
    /// `local` itself when inside.
    static Vector3 ClosestPointOnPrimitive(const ScaledShape& shape, const Vector3& local);

    /// The point of the triangle (a, b, c) nearest to `p`.
    static Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
};

} // namespace engine
