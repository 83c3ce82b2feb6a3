/*
 * Lays a grid over each of the six faces of a sharp box and moves the grid points onto the rounded
 * surface. `FaceLines` chooses the grid lines per axis, and faces that meet use the same lines
 * along their common edge, so their borders coincide. Each face has its own vertices and its own
 * uv from 0 to 1.
 */
#include "engine/render/geometry/shapes/RoundedBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/geometry/GlmBridge.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace engine {

using geometry::FromGlm;

namespace {

constexpr float QuarterTurnHalfDegrees = 45.0f; // each face carries half of a bevel's quarter circle

// Grid lines across one face along an axis of half size `half`: denser inside the bevels, so that the rounded
// surface advances by equal angles.
std::vector<float> FaceLines(float half, float radius, int stepsPerFace) {
    // Without a bevel one quad spans the face.
    if (radius <= 0.0f) {
        return {-half, half};
    }
    std::vector<float> lines;
    for (int k = 0; k <= stepsPerFace; ++k) {
        // The angle falls from 45 degrees at the box's edge to 0 where the flat part starts. The
        // tangent turns equal angles into line positions: half 1, radius 0.2 and two steps give
        // -1, -0.883 and -0.8.
        const float angle = glm::radians(QuarterTurnHalfDegrees * static_cast<float>(stepsPerFace - k) /
                                         static_cast<float>(stepsPerFace));
        lines.push_back(-half + radius - radius * std::tan(angle));
    }
    // Mirrors the lines from the inside out, which keeps them ascending: 0.8, 0.883, 1 in the same
    // example.
    for (int k = stepsPerFace; k >= 0; --k) {
        lines.push_back(-lines[static_cast<std::size_t>(k)]);
    }
    return lines;
}

} // namespace

Mesh RoundedBox::Build() const {
    const glm::vec3 half = glm::abs(glm::vec3(size.x, size.y, size.z)) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // Two faces share a bevel, so each takes half the segments, rounded up: 4 gives 2, and 5 gives
    // 3.
    const int stepsPerFace = std::max(1, (segments + 1) / 2);
    const glm::vec3 inner = half - glm::vec3(r);
    const std::array<std::vector<float>, 3> lines{
        FaceLines(half.x, r, stepsPerFace), FaceLines(half.y, r, stepsPerFace), FaceLines(half.z, r, stepsPerFace)};
    // Finds the nearest point of a box shrunk by the radius and goes out from it by exactly the
    // radius. With half 1 and radius 0.2 the corner (1,1,1) has its core at 0.8 and lands at about
    // 0.915 on each axis; points on the flat part stay put.
    const auto surfacePoint = [&](const glm::vec3& onCube) {
        const glm::vec3 core = glm::clamp(onCube, -inner, inner);
        const glm::vec3 away = onCube - core;
        const float length = glm::length(away);
        return length > 0.0f && r > 0.0f ? core + away * (r / length) : onCube;
    };

    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const auto& linesU = lines[static_cast<std::size_t>(u)];
        const auto& linesV = lines[static_cast<std::size_t>(v)];
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 outward(0.0f);
            outward[axis] = sign;
            const auto first = static_cast<std::uint32_t>(builder.VertexCount());
            for (std::size_t i = 0; i < linesU.size(); ++i) {
                for (std::size_t j = 0; j < linesV.size(); ++j) {
                    glm::vec3 onCube;
                    onCube[axis] = sign * half[axis];
                    onCube[u] = linesU[i];
                    onCube[v] = linesV[j];
                    // The tiny term avoids zero divided by zero when a side has no size.
                    const Vector2 uv{(linesU[i] + half[u]) / (2.0f * half[u] + 1e-9f),
                                     (linesV[j] + half[v]) / (2.0f * half[v] + 1e-9f)};
                    builder.AddVertex(FromGlm(surfacePoint(onCube)), uv);
                }
            }
            const auto at = [&](std::size_t i, std::size_t j) {
                return first + static_cast<std::uint32_t>(i * linesV.size() + j);
            };
            for (std::size_t i = 0; i + 1 < linesU.size(); ++i) {
                for (std::size_t j = 0; j + 1 < linesV.size(); ++j) {
                    // Bevel quads lean away from the face's axis by less than a quarter turn, so
                    // one direction serves the whole face.
                    builder.AddQuadFacing(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), FromGlm(outward));
                }
            }
        }
    }
    return builder.Build("rounded box", creaseDegrees);
}

} // namespace engine
