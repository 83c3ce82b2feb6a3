#pragma once

// Matrix work of the renderer's own .cpp files, on GLM.

#include <array>
#include <cmath>
#include <cstring>

#include <glm/glm.hpp>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"

namespace engine::render {

inline glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 out;
    std::memcpy(&out[0][0], m.m, sizeof m.m);
    return out;
}
inline Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 out;
    std::memcpy(out.m, &m[0][0], sizeof out.m);
    return out;
}
inline void CopyTo(const glm::mat4& m, float (&out)[16]) {
    std::memcpy(out, &m[0][0], sizeof out);
}

/// Left-handed view space (looking down +Z) to GL clip space: depth `zNear` to -1 and `zFar` to +1.
inline glm::mat4 Orthographic(float halfWidth, float halfHeight, float zNear, float zFar) {
    glm::mat4 m(1.0f);
    m[0][0] = 1.0f / halfWidth;
    m[1][1] = 1.0f / halfHeight;
    m[2][2] = 2.0f / (zFar - zNear);
    m[3][2] = -(zFar + zNear) / (zFar - zNear);
    return m;
}

/// The same for a perspective of vertical angle `fovDegrees`.
inline glm::mat4 Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
    const float f = 1.0f / std::tan(fovDegrees * DegreesToRadians * 0.5f);
    glm::mat4 m(0.0f);
    m[0][0] = f / aspect;
    m[1][1] = f;
    m[2][2] = (zFar + zNear) / (zFar - zNear);
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * zFar * zNear / (zFar - zNear);
    return m;
}

/// The six planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside) of a world-to-clip matrix.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 t = glm::transpose(viewProjection);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }

    /// Whether any of the box lies inside (conservative: some boxes near corners pass though outside).
    bool Overlaps(const Bounds& bounds) const {
        const glm::vec3 min = ToGlm(bounds.Min());
        const glm::vec3 max = ToGlm(bounds.Max());
        const glm::vec3 center = (min + max) * 0.5f;
        const glm::vec3 extents = (max - min) * 0.5f;
        for (const glm::vec4& plane : planes) {
            const float reach =
                extents.x * std::abs(plane.x) + extents.y * std::abs(plane.y) + extents.z * std::abs(plane.z);
            if (glm::dot(glm::vec3(plane), center) + plane.w + reach < 0.0f) {
                return false;
            }
        }
        return true;
    }
};

/// The world box around `local` carried by `matrix`.
inline Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix) {
    const glm::vec3 min = ToGlm(local.Min());
    const glm::vec3 max = ToGlm(local.Max());
    const glm::vec3 center = glm::vec3(matrix * glm::vec4((min + max) * 0.5f, 1.0f));
    const glm::vec3 extents = (max - min) * 0.5f;
    const glm::mat3 basis(matrix);
    const glm::vec3 reach =
        glm::abs(basis[0]) * extents.x + glm::abs(basis[1]) * extents.y + glm::abs(basis[2]) * extents.z;
    return Bounds(FromGlm(center), FromGlm(reach * 2.0f));
}

} // namespace engine::render
