/*
 * Turns loosely collected vertices and facing-corrected triangles into an indexed mesh with
 * computed normals. `Build` drops triangles without area, lists the corners of the rest, groups
 * the corners by rounded position, and averages face normals inside each group under the crease
 * limit. It then walks the corners in triangle order again to emit vertices, splitting a source
 * vertex where its corners ended up with different normals. Adding only gathers data and `Build`
 * is const, so a builder can be built more than once, with other crease angles too.
 */
#include "engine/render/geometry/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/render/geometry/GlmBridge.h"

namespace engine {

using geometry::FromGlm;
using geometry::SafeNormalize;
using geometry::ToGlm;

namespace {

constexpr float WeldStep = 1e-5f;       // positions closer than this are one point
constexpr float MinDoubleArea = 1e-12f; // below this a triangle has no usable normal
constexpr float SameNormalDot = 0.9999f;

using PositionKey = std::array<long long, 3>;

// Rounds each axis to a whole number of weld steps, so keys compare exactly and can be sorted; x =
// 0.00002 gives 2.
PositionKey KeyOf(const Vector3& p) {
    return {std::llround(p.x / WeldStep), std::llround(p.y / WeldStep), std::llround(p.z / WeldStep)};
}

// The result's length is twice the triangle's area. For a = (0,0,0), b = (1,0,0), c = (0,1,0) it
// is (0,0,-1), of length 1 for an area of one half.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return glm::cross(c - a, b - a); // the front winds counter-clockwise seen from outside
}

float CornerAngle(const glm::vec3& corner, const glm::vec3& next, const glm::vec3& previous) {
    const glm::vec3 u = SafeNormalize(next - corner);
    const glm::vec3 v = SafeNormalize(previous - corner);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would give
    // NaN.
    return std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
}

// One corner of a kept triangle. `triangle` counts kept triangles, not offsets into `_indices`;
// `vertex` is the source vertex.
struct Corner {
    PositionKey key;
    std::uint32_t triangle;
    std::uint32_t vertex;
    float angle;
};

} // namespace

std::uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector2& uv) {
    _positions.push_back(position);
    _uv.push_back(uv);
    return static_cast<std::uint32_t>(_positions.size() - 1);
}

// The indices must come from earlier `AddVertex` calls, since the positions are read here.
// Swapping two corners turns the normal around; a dot product of exactly zero leaves the order as
// given.
void MeshBuilder::AddTriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
    const glm::vec3 normal = FaceNormal(ToGlm(_positions[a]), ToGlm(_positions[b]), ToGlm(_positions[c]));
    if (glm::dot(normal, ToGlm(outward)) < 0.0f) {
        std::swap(b, c);
    }
    _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::AddQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                const Vector3& outward) {
    // The quad is cut along a-c, and each half is turned towards `outward` on its own.
    AddTriangleFacing(a, b, c, outward);
    AddTriangleFacing(a, c, d, outward);
}

Mesh MeshBuilder::Build(std::string name, float creaseDegrees) const {
    std::vector<std::uint32_t> triangles; // kept triangles, as offsets into _indices
    std::vector<glm::vec3> faceNormals;
    for (std::uint32_t i = 0; i + 2 < _indices.size(); i += 3) {
        const glm::vec3 n = FaceNormal(ToGlm(_positions[_indices[i]]), ToGlm(_positions[_indices[i + 1]]),
                                       ToGlm(_positions[_indices[i + 2]]));
        // Normalising a zero-length normal would give NaN, which would spread to all corners
        // sharing the position.
        if (glm::length(n) > MinDoubleArea) {
            triangles.push_back(i);
            // Stays parallel to `triangles`: the same position in both lists means the same
            // triangle.
            faceNormals.push_back(glm::normalize(n));
        }
    }

    std::vector<Corner> corners;
    corners.reserve(triangles.size() * 3);
    for (std::uint32_t t = 0; t < triangles.size(); ++t) {
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t v = _indices[triangles[t] + k];
            const glm::vec3 next = ToGlm(_positions[_indices[triangles[t] + (k + 1) % 3]]);
            const glm::vec3 previous = ToGlm(_positions[_indices[triangles[t] + (k + 2) % 3]]);
            corners.push_back({KeyOf(_positions[v]), t, v, CornerAngle(ToGlm(_positions[v]), next, previous)});
        }
    }
    // Sorts indices rather than the corners, because the final index buffer relies on corner 3 * t
    // + k being corner k of kept triangle t. Ties go by index, which keeps the order of summing
    // fixed.
    std::vector<std::uint32_t> order(corners.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return corners[a].key != corners[b].key ? corners[a].key < corners[b].key : a < b;
    });

    // At 40 degrees this is about 0.766; faces whose normals have at least this dot product are
    // smoothed together.
    const float creaseCos = std::cos(glm::radians(creaseDegrees));
    std::vector<glm::vec3> cornerNormals(corners.size());
    for (std::size_t begin = 0; begin < order.size();) {
        std::size_t end = begin + 1;
        while (end < order.size() && corners[order[end]].key == corners[order[begin]].key) {
            ++end;
        }
        // Each corner compares the group's faces with its own face, so smoothing does not chain.
        // With faces turned 0, 30 and 60 degrees and a crease of 40, the middle one averages all
        // three and the outer ones two each.
        for (std::size_t i = begin; i < end; ++i) {
            const glm::vec3& own = faceNormals[corners[order[i]].triangle];
            glm::vec3 sum(0.0f);
            for (std::size_t j = begin; j < end; ++j) {
                const glm::vec3& other = faceNormals[corners[order[j]].triangle];
                if (glm::dot(own, other) >= creaseCos) {
                    // Weighting by angle makes the result independent of how a flat face is cut:
                    // two triangles with 45 degrees each at a point count as much as one with 90.
                    sum += other * corners[order[j]].angle;
                }
            }
            const glm::vec3 n = SafeNormalize(sum);
            // Normals that cancel out leave no direction, so the corner falls back to its face's
            // normal.
            cornerNormals[order[i]] = glm::length(n) > 0.0f ? n : own;
        }
        begin = end;
    }

    // A source vertex becomes one output vertex per distinct normal among its corners.
    std::vector<std::vector<std::pair<glm::vec3, std::uint32_t>>> variants(_positions.size());
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices(corners.size());
    for (std::size_t c = 0; c < corners.size(); ++c) {
        auto& known = variants[corners[c].vertex];
        const auto match = std::find_if(known.begin(), known.end(), [&](const auto& entry) {
            // A dot product of 0.9999 is about 0.8 degrees, so rounding differences do not split a
            // vertex.
            return glm::dot(entry.first, cornerNormals[c]) >= SameNormalDot;
        });
        if (match != known.end()) {
            indices[c] = match->second;
            continue;
        }
        const auto index = static_cast<std::uint32_t>(positions.size());
        // Vertices are copied as corners need them, so a source vertex used by no kept triangle
        // does not reach the mesh.
        positions.push_back(_positions[corners[c].vertex]);
        normals.push_back(FromGlm(cornerNormals[c]));
        uv.push_back(_uv[corners[c].vertex]);
        known.emplace_back(cornerNormals[c], index);
        indices[c] = index;
    }

    Mesh mesh(std::move(name));
    // Positions go first: they set the vertex count the other channels and the indices are checked
    // against, and a new count would drop channels set earlier.
    mesh.SetPositions(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUv(std::move(uv));
    mesh.SetTriangles(std::move(indices));
    return mesh;
}

} // namespace engine
