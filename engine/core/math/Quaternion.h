#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

/// A unit rotation. Identity is (0, 0, 0, 1). A positive angle about an axis turns the way that, about Up, takes
/// Forward to Right. Products compose right to left: (a * b) * v turns v by b, then by a.
struct Quaternion {
    /// Cosine above which two rotations count as the same in `Angle`, `Slerp` and `RotateTowards`.
    static constexpr float SameRotationDot = 1.0f - 1e-6f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// Exact comparison; two rotations that look alike may differ in sign, see `Angle`.
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {}; }

    /// Hamilton product: the rotation `o` followed by this one.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }

    /// Turns `v` by this rotation (which should be of unit length).
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 axis{x, y, z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The reverse rotation; for a non-unit quaternion the true inverse, and identity for zero.
    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float sqrLength = Dot(q, q);
        if (sqrLength == 0.0f) {
            return {};
        }
        return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
    }
    /// Unit length; identity when the length is (nearly) zero.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }

    /// Degrees about the world axes, applied Z first, then X, then Y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// The angles that `Euler` takes back to this rotation: each in [0, 360), with values within a thousandth of a
    /// degree of a whole number snapped to it (359.9999 reads 0). At X = 90 or 270 only Y is kept, Z reads 0.
    Vector3 EulerAngles() const;

    /// `degrees` about `axis` (any length; a zero axis gives identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// The angle in degrees and the unit axis of this rotation; identity gives 0 about Right.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    /// The rotation that turns Forward onto `forward` and Up as close to `up` as it allows (Right then lies along
    /// Cross(up, forward)). Identity for a zero `forward`; when `up` is parallel to `forward` the shortest turn from
    /// Forward is taken.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    /// The shortest rotation that turns direction `from` onto direction `to`; identity when either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// Along the great arc, `t` clamped to [0, 1]; always the short way round.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised straight-line blend, the short way round; cheaper than `Slerp`, uneven in speed. `t` clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns `from` towards `to` by at most `maxDegrees`, landing exactly on `to` when closer.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    /// The angle in degrees, [0, 180], of the turn between two rotations; sign-blind (q and -q are the same).
    static float Angle(const Quaternion& a, const Quaternion& b);
};

} // namespace engine
