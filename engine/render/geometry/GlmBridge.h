#pragma once

// Conversions between the engine's plain maths types and GLM, for the geometry code's own .cpp files only.

#include <cstring>

#include <glm/glm.hpp>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine::geometry {

inline glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec2 ToGlm(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 FromGlm(const glm::vec2& v) {
    return {v.x, v.y};
}
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 out;
    std::memcpy(&out[0][0], m.m, sizeof m.m); // both column by column
    return out;
}
inline Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 out;
    std::memcpy(out.m, &m[0][0], sizeof out.m);
    return out;
}

/// Normalising zero gives zero, as everywhere in the engine.
inline glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

} // namespace engine::geometry
