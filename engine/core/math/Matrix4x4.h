#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine {

/// A 4x4 matrix stored column by column (m[column * 4 + row]), ready for the GPU; transforms column vectors, so
/// (a * b) applies b first.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() {
        Matrix4x4 zero;
        for (float& value : zero.m) {
            value = 0.0f;
        }
        return zero;
    }

    constexpr Vector4 GetColumn(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int column, const Vector4& v) {
        m[column * 4] = v.x;
        m[column * 4 + 1] = v.y;
        m[column * 4 + 2] = v.z;
        m[column * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, const Vector4& v) {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 product = Zero();
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    sum += (*this)(row, k) * o(k, column);
                }
                product(row, column) = sum;
            }
        }
        return product;
    }
    constexpr Vector4 operator*(const Vector4& v) const {
        return {Vector4::Dot(GetRow(0), v), Vector4::Dot(GetRow(1), v), Vector4::Dot(GetRow(2), v),
                Vector4::Dot(GetRow(3), v)};
    }

    /// A point through the full matrix, divided by the resulting w (projections); a w of 0 leaves it undivided.
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        const Vector4 h = *this * Vector4(p, 1.0f);
        return h.w == 0.0f ? h.XYZ() : h.XYZ() / h.w;
    }
    /// A point through an affine matrix (the bottom row ignored): faster, for transforms.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// A direction: rotation and scale, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 t;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                t(row, column) = (*this)(column, row);
            }
        }
        return t;
    }
    float Determinant() const;
    /// The inverse; a singular matrix (determinant 0) gives the zero matrix.
    Matrix4x4 Inverse() const;

    /// The translation column.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// The rotation of a translate-rotate-scale matrix (positive scale assumed; shear ignored).
    Quaternion Rotation() const;
    /// The lengths of the basis columns; a mirrored matrix reads as positive scale.
    Vector3 LossyScale() const;

    static constexpr Matrix4x4 Translate(const Vector3& t) {
        Matrix4x4 r;
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(const Vector3& s) {
        Matrix4x4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    static constexpr Matrix4x4 Rotate(const Quaternion& q) { return TRS({}, q, Vector3::One()); }
    /// Scales, then rotates, then translates.
    static constexpr Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 r;
        r.m[0] = (1.0f - 2.0f * (yy + zz)) * s.x;
        r.m[1] = 2.0f * (xy + wz) * s.x;
        r.m[2] = 2.0f * (xz - wy) * s.x;
        r.m[4] = 2.0f * (xy - wz) * s.y;
        r.m[5] = (1.0f - 2.0f * (xx + zz)) * s.y;
        r.m[6] = 2.0f * (yz + wx) * s.y;
        r.m[8] = 2.0f * (xz + wy) * s.z;
        r.m[9] = 2.0f * (yz - wx) * s.z;
        r.m[10] = (1.0f - 2.0f * (xx + yy)) * s.z;
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }

    /// Projection for a camera looking down +Z (left-handed view space) into OpenGL clip space: the view box maps
    /// onto x and y in [-1, 1] and depth `zNear` to -1, `zFar` to +1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Perspective for a camera looking down +Z into OpenGL clip space: `fovDegrees` is the full vertical angle,
    /// `aspect` width over height; depth `zNear` maps to -1 and `zFar` to +1 after the divide.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    /// The pose of an object standing at `from` with its Forward towards `to` and its Up near `up`; its inverse is
    /// the view matrix of a camera placed so.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

} // namespace engine
