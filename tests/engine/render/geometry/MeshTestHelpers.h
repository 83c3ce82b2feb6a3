#pragma once

#include <glm/glm.hpp>

#include "engine/render/geometry/Mesh.h"

namespace engine::testing {

inline glm::vec3 G(const Vector3& v) {
    return {v.x, v.y, v.z};
}

/// The enclosed volume, positive when every front faces outwards (divergence theorem over the triangles).
inline float SignedVolume(const Mesh& mesh) {
    const auto& p = mesh.Positions();
    const auto& idx = mesh.Indices();
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 a = G(p[idx[i]]), b = G(p[idx[i + 1]]), c = G(p[idx[i + 2]]);
        volume += glm::dot(a, glm::cross(c - a, b - a)) / 6.0;
    }
    return static_cast<float>(volume);
}

/// Triangles whose winding disagrees with their vertices' normals.
inline int WindingDisagreements(const Mesh& mesh) {
    const auto& p = mesh.Positions();
    const auto& n = mesh.Normals();
    const auto& idx = mesh.Indices();
    int wrong = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 a = G(p[idx[i]]), b = G(p[idx[i + 1]]), c = G(p[idx[i + 2]]);
        const glm::vec3 face = glm::cross(c - a, b - a);
        const glm::vec3 vertices = G(n[idx[i]]) + G(n[idx[i + 1]]) + G(n[idx[i + 2]]);
        wrong += glm::dot(face, vertices) <= 0.0f ? 1 : 0;
    }
    return wrong;
}

/// Sum over vertices of dot(normal, position - centre of the bounds): positive when normals point away from the middle.
inline float OutwardScore(const Mesh& mesh) {
    const glm::vec3 centre = G(mesh.GetBounds().Center());
    float score = 0.0f;
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        score += glm::dot(G(mesh.Normals()[i]), G(mesh.Positions()[i]) - centre);
    }
    return score;
}

} // namespace engine::testing
