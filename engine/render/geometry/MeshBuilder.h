#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {

/// Collects the vertices and triangles of a generated shape, then computes its normals: smooth where neighbouring
/// faces meet at less than the crease angle, split into separate vertices where they meet at more. Vertices at the
/// same place (within a hundred-thousandth of a unit) count as joined, so that a shape may emit its patches
/// separately and still shade smoothly across their seams.
class MeshBuilder {
public:
    /// Faces meeting at more than this (degrees) keep a hard edge unless a shape asks otherwise.
    static constexpr float DefaultCreaseDegrees = 40.0f;

    /// Adds a vertex and returns its index.
    std::uint32_t AddVertex(const Vector3& position, const Vector2& uv = {});
    const Vector3& Position(std::uint32_t vertex) const { return _positions[vertex]; }
    std::size_t VertexCount() const { return _positions.size(); }

    /// Adds a triangle whose front faces the side `outward` points to, whatever order the corners come in.
    void AddTriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward);
    /// Adds the quad a-b-c-d (corners in order around it) as two triangles facing `outward`.
    void AddQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Vector3& outward);

    /// The finished mesh, one "default" sub-mesh, no colours. Triangles of no area are dropped.
    Mesh Build(std::string name, float creaseDegrees = DefaultCreaseDegrees) const;

private:
    std::vector<Vector3> _positions;
    std::vector<Vector2> _uv;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
