/*
 * Turns a collider's shape and its object's scale into absolute sizes, then finds nearest points
 * on the result. Scale comes first: its ScaledShape is the input of ClosestPointOnPrimitive, which
 * works around the origin and never reads the offset, so callers must move points into the shape's
 * frame. Triangles go through ClosestPointOnTriangle, which needs no scaled shape. No state is
 * kept between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float NonNegative(float value) {
    return std::max(0.0f, value);
}

Vector3 ClosestOnSphere(const Vector3& local, const Vector3& centre, float radius) {
    const Vector3 away = local - centre;
    const float distance = away.Magnitude();
    // A radius of 0 or more makes this test catch a distance of 0 too, so the division below never
    // sees it.
    if (distance <= radius) {
        return local;
    }
    return centre + away * (radius / distance);
}

} // namespace

ScaledShape ShapeGeometry::Scale(const ColliderShape& shape, const Vector3& scale) {
    const Vector3 factor = Abs(scale);
    ScaledShape scaled;
    scaled.kind = shape.kind;
    // The centre takes the signed scale, so a mirrored object moves it to the other side, while
    // the sizes below use absolute factors.
    scaled.offset = Vector3::Scale(shape.center, scale);
    switch (shape.kind) {
    case ColliderShapeKind::Box:
        scaled.halfExtents = Abs(Vector3::Scale(shape.size, factor)) * 0.5f;
        break;
    case ColliderShapeKind::Sphere:
        scaled.radius = NonNegative(shape.radius) * std::max({factor.x, factor.y, factor.z});
        break;
    case ColliderShapeKind::Capsule: {
        const int axis = static_cast<int>(shape.direction);
        // The two axes across the capsule: for axis 1 these are 2 and 0.
        const float radial = std::max(factor[(axis + 1) % 3], factor[(axis + 2) % 3]);
        scaled.axis = axis;
        scaled.radius = NonNegative(shape.radius) * radial;
        // Height includes both caps. Height 2, radius 0.5 and scale (1, 3, 1) along axis 1 give 2
        // * 3 * 0.5 - 0.5 = 2.5. A height shorter than the caps gives 0, which leaves a sphere.
        scaled.halfSegment = NonNegative(NonNegative(shape.height) * factor[axis] * 0.5f - scaled.radius);
        break;
    }
    case ColliderShapeKind::Mesh:
        scaled.meshScale = scale;
        break;
    }
    return scaled;
}

Vector3 ShapeGeometry::ClosestPointOnPrimitive(const ScaledShape& shape, const Vector3& local) {
    switch (shape.kind) {
    case ColliderShapeKind::Box:
        return Vector3::Min(Vector3::Max(local, -shape.halfExtents), shape.halfExtents);
    case ColliderShapeKind::Sphere:
        return ClosestOnSphere(local, Vector3::Zero(), shape.radius);
    case ColliderShapeKind::Capsule: {
        Vector3 onSegment;
        // std::clamp needs its lower bound not above the upper one, which holds as Scale never
        // yields a negative halfSegment.
        onSegment[shape.axis] = std::clamp(local[shape.axis], -shape.halfSegment, shape.halfSegment);
        return ClosestOnSphere(local, onSegment, shape.radius);
    }
    case ColliderShapeKind::Mesh:
        break;
    }
    return local;
}

// The region tests of the classic construction: vertex regions first, then edges, then the face.
Vector3 ShapeGeometry::ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    // With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -1, 0), d1 = 4, d2 = -4, d3 =
    // -12 and d4 = -4, so vc = -64: p lies beyond edge ab, and 4 / (4 + 12) = 0.25 gives (1, 0,
    // 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return a + ab * (d1 / (d1 - d3));
    }
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float denominator = va + vb + vc;
    if (denominator == 0.0f) {
        return a; // a degenerate triangle whose corners coincide
    }
    // The weights of b and c; the rest, va / denominator, falls to a.
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

} // namespace engine
