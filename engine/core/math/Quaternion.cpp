/*
 * Builds, reads back and blends rotations held as quaternions. Since q and -q are the same
 * rotation, the blends and Angle compare or flip signs to take the shorter way, while ToAngleAxis
 * keeps the sign it is given. Trigonometry runs in double and is narrowed to float at the end.
 * Directions or quaternions too short to normalise yield the default quaternion instead of a
 * division by zero.
 */
#include "engine/core/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
constexpr double RadiansToDegrees = 180.0 / 3.14159265358979323846;
// A bound on plain length in Normalize and ToAngleAxis, but on squared length in FromToRotation,
// where it means an axis shorter than 0.001.
constexpr float MinLength = 1e-6f;
// Read-back angles this close to a whole degree are snapped to it, so that set values read back as they were set.
constexpr double EulerSnapDegrees = 1e-3;
// Below this cosine of X the Y and Z turns share one axis (gimbal lock); Z is then reported as 0.
constexpr double GimbalCosine = 1e-6;
// Below this the directions are taken as opposite in `FromToRotation`.
constexpr float OppositeDot = -1.0f + 1e-6f;

// Result is in [0, 360). fmod keeps the sign, so -90 becomes 270. Snapping can produce 360 itself,
// as for 359.9995, and the last line turns that into 0.
double WrapAndSnapDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const double whole = std::round(degrees);
    if (std::fabs(degrees - whole) < EulerSnapDegrees) {
        degrees = whole;
    }
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// Expects unit columns at right angles to each other. Each branch derives one component from the
// diagonal, with `s` four times that component, and divides by `s` for the rest; the choice keeps
// `s` well away from zero. A half turn about Y has diagonal (-1, 1, -1) and trace -1: the first
// formula would give s = 0, while the Y branch gives s = 4 and q = (0, 1, 0, 0).
Quaternion FromRotationColumns(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < MinLength) {
        return {};
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * DegreesToRadians * 0.5;
    const double hy = yDegrees * DegreesToRadians * 0.5;
    const double hz = zDegrees * DegreesToRadians * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Y * X * Z, expanded, so that Z turns first.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    // An all-zero quaternion then goes on as the identity matrix and reads as three zero angles.
    if (length == 0.0) {
        length = 1.0;
    }
    const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // This is the magnitude of the cosine of X, never negative, so X comes out between -90 and 90
    // before wrapping. Angles set outside that range read back as an equivalent triple: (100, 0,
    // 0) becomes (80, 180, 180).
    const double cosX = std::hypot(m10, m11);
    const double ax = std::atan2(-m12, cosX);
    double ay = 0.0;
    double az = 0.0;
    if (cosX > GimbalCosine) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // The entries used above are all close to zero here, so the combined turn is taken from
        // the first column. With X at 90 that is Y minus Z: (90, 30, 10) reads back as (90, 20,
        // 0), the same rotation.
        ay = std::atan2(-m20, m00);
    }
    return {static_cast<float>(WrapAndSnapDegrees(ax * RadiansToDegrees)),
            static_cast<float>(WrapAndSnapDegrees(ay * RadiansToDegrees)),
            static_cast<float>(WrapAndSnapDegrees(az * RadiansToDegrees))};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return {};
    }
    const double half = degrees * DegreesToRadians * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

// The angle lies in [0, 360] and is not reduced to the short way: w = -0.5 gives 240 degrees,
// where Angle would report 120 from identity. With almost no turn the axis is undefined, so Right
// is reported.
void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const Vector3 vector{q.x, q.y, q.z};
    const float sinHalf = vector.Magnitude();
    if (sinHalf < MinLength) {
        degrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    degrees = static_cast<float>(2.0 * std::atan2(sinHalf, q.w) * RadiansToDegrees);
    axis = vector / sinHalf;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return {};
    }
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    // `up` is parallel to the view direction or zero, so it cannot fix the roll; the direct turn
    // from Forward is used.
    if (right == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), f);
    }
    return FromRotationColumns(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f == Vector3::Zero() || t == Vector3::Zero()) {
        return {};
    }
    const float d = Vector3::Dot(f, t);
    // For opposite directions both the cross product and 1 + d vanish, leaving nothing to
    // normalise. Any perpendicular axis serves for the half turn; Up replaces Right when `f` lies
    // along Right.
    if (d < OppositeDot) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < MinLength) {
            axis = Vector3::Cross(Vector3::Up(), f);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(angle) and sin(angle) / (1 + cos(angle)) is tan(angle / 2),
    // so normalising yields the half-angle form without trigonometry. At 90 degrees the parts 1
    // and 1 become 0.707 each, a half angle of 45.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double d = Dot(a, b);
    const double sign = d < 0.0 ? -1.0 : 1.0;
    d *= sign;
    // Must come before the division by sinTheta, which approaches zero for nearly equal rotations.
    // LerpUnclamped does its own sign flip, so `b` is passed unchanged.
    if (d > SameRotationDot) {
        return LerpUnclamped(a, b, t);
    }
    const double theta = std::acos(d);
    const double sinTheta = std::sin(theta);
    const double wa = std::sin((1.0 - t) * theta) / sinTheta;
    const double wb = std::sin(t * theta) / sinTheta * sign;
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Blends along the straight chord and renormalises, so the turning speed is uneven: a quarter of
// the way through a half turn it has covered about 36.9 degrees, where SlerpUnclamped has covered
// 45.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test also prevents 0 / 0 below when `maxDegrees` is negative. A negative step gives
    // a negative fraction, which turns away from `to`.
    if (angle == 0.0f || maxDegrees >= angle) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

// The absolute value of w picks the shorter of the two equivalent turns, so the result stays
// within [0, 180]. atan2 depends on the ratio alone, so a common scale in `delta` cancels out.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion delta = Inverse(a) * b;
    const float sinHalf = Vector3{delta.x, delta.y, delta.z}.Magnitude();
    return static_cast<float>(2.0 * std::atan2(sinHalf, std::fabs(delta.w)) * RadiansToDegrees);
}

} // namespace engine
