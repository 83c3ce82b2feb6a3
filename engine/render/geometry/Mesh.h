#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Mesh;

/// A run of the index buffer drawn with one material slot. Ranges tile the buffer in order, without gaps.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
    std::string material = "default";
};

/// How `Mesh::Append` files the source's sub-meshes.
enum class SubMeshJoin {
    ByMaterial, ///< into the destination's sub-mesh of the same material slot, made when missing
    Separate,   ///< each as a new sub-mesh at the end
};

/// One piece handed to `Mesh::Combine`: a sub-mesh of a source mesh and where it goes.
struct MeshCombineEntry {
    const Mesh* mesh = nullptr;
    std::uint32_t subMeshIndex = 0;
    Matrix4x4 transform;
};

/// Makes a coarser build of a mesh, to draw in its place where the mesh shows so small that the difference is lost:
/// one whose surface strays from the mesh's by at most `budget` model units, or null where none would be coarser.
using MeshCoarsener = std::function<std::shared_ptr<const Mesh>(float budget)>;

/// Triangles with readable vertex channels, built and read on the processor; the renderer uploads a copy whenever
/// `Version()` moved on.
///
/// Conventions. Positions are in the left-handed, Y-up model space. Every three indices make a triangle whose front
/// winds counter-clockwise as seen from outside; in components, the outward face normal of a triangle (a, b, c) is
/// cross(c - a, b - a). Normals and outline normals are unit vectors. Colours are linear RGBA.
///
/// Channels. Positions define the vertex count; every other channel is either empty (absent) or exactly that long.
/// Outline normals are the normals averaged over coincident positions, so that an outline pushed out along them does
/// not crack at hard edges.
///
/// Not thread-safe: one thread edits a mesh at a time. Reading a const mesh from several threads is fine.
class Mesh {
public:
    explicit Mesh(std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::size_t VertexCount() const { return _positions.size(); }
    std::size_t TriangleCount() const { return _indices.size() / 3; }

    const std::vector<Vector3>& Positions() const { return _positions; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<Vector2>& Uv() const { return _uv; }
    const std::vector<Vector2>& Uv2() const { return _uv2; }
    const std::vector<Vector3>& OutlineNormals() const { return _outlineNormals; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }

    /// Replaces the positions and recomputes the bounds. A new vertex count drops every other channel and all
    /// triangles, which no longer fit.
    void SetPositions(std::vector<Vector3> positions);
    /// Each replaces one channel; throws `ArgumentOutOfRangeError` unless the array is empty or `VertexCount()` long.
    void SetNormals(std::vector<Vector3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUv(std::vector<Vector2> uv);
    void SetUv2(std::vector<Vector2> uv2);
    void SetOutlineNormals(std::vector<Vector3> outlineNormals);

    /// Replaces all triangles with one sub-mesh. Throws `ArgumentOutOfRangeError` when the count is not a multiple of
    /// three or an index is not below `VertexCount()`.
    void SetTriangles(std::vector<std::uint32_t> indices, std::string material = "default");
    /// Appends a sub-mesh after the others, with the same checks as `SetTriangles`.
    void AddSubMesh(std::span<const std::uint32_t> indices, std::string material = "default");
    /// The index of the first sub-mesh drawn with `material`, or -1.
    int FindSubMesh(std::string_view material) const;

    /// Empties every channel and the triangles; the name stays.
    void Clear();

    /// The box around all positions, as of the last change or `RecalculateBounds()`.
    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();

    /// Unique across all meshes of the process and raised by every change, so a renderer can compare it to what it
    /// uploaded last.
    std::uint64_t Version() const { return _version; }

    /// How coarser builds of this mesh are made; none by default. Copies share it and the builds made. Any change to
    /// the mesh drops both, since they no longer stand for it.
    void SetCoarsener(MeshCoarsener coarsener);
    bool HasCoarsener() const { return _coarser != nullptr; }
    /// A build of this mesh that strays from it by at most `tolerance` model units: the coarsener's for the largest
    /// step of a quarter octave (2^(k/4) for a whole k) within the tolerance, made at its first use and kept. This
    /// mesh itself where there is no coarser build. Main thread only; a build that fails is logged, and its step keeps
    /// this mesh.
    const Mesh& LevelWithin(float tolerance) const;

    /// Appends all of `source`'s vertices and triangles, moved by `transform`. Normals follow the inverse transpose; a
    /// mirroring transform (negative determinant) reverses the winding so the fronts still face outwards. A channel
    /// present on one side only is filled with defaults (white colours, zero otherwise) on the other.
    void Append(const Mesh& source, const Matrix4x4& transform = Matrix4x4::Identity(),
                SubMeshJoin join = SubMeshJoin::ByMaterial);

    /// A new mesh made of the entries in order, each contributing only the vertices its sub-mesh uses. With
    /// `mergeSubMeshes` the result has a single sub-mesh (the first entry's material), else one per entry. Without
    /// `useMatrices` the entries' transforms are ignored. Throws `ArgumentNullError` for an entry without mesh and
    /// `ArgumentOutOfRangeError` for a sub-mesh index past its mesh's.
    static Mesh Combine(std::span<const MeshCombineEntry> entries, bool mergeSubMeshes, bool useMatrices,
                        std::string name = {});

    /// Fills the outline-normal channel from the current positions and normals (see `SmoothNormals`).
    void RecalculateOutlineNormals();

    /// Throws `InvalidOperationError` naming the first broken invariant (channel lengths, index range, sub-mesh
    /// tiling).
    void Validate() const;

private:
    void Touch();
    void CheckChannel(std::size_t size, const char* channel) const;
    void CheckIndices(std::span<const std::uint32_t> indices) const;
    std::size_t SubMeshFor(const std::string& material, SubMeshJoin join);
    void InsertIntoSubMesh(std::size_t subMesh, std::span<const std::uint32_t> indices);
    std::uint32_t CopyVertices(const Mesh& source, const Matrix4x4& transform, std::span<const std::uint32_t> pick);

    std::string _name;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<Vector2> _uv2;
    std::vector<Vector3> _outlineNormals;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    std::uint64_t _version = 0;
    struct Coarser {
        MeshCoarsener make;
        std::map<int, std::shared_ptr<const Mesh>> builds; // by step; null: this mesh
    };
    std::shared_ptr<Coarser> _coarser;
};

/// For each vertex, the normalised sum of the normals of all vertices at exactly the same position (component-wise
/// equality, no tolerance); a vertex whose position is shared by no other keeps its normal. Reads only its arguments
/// and returns a new array, so it may run on a worker thread on copies of a mesh's channels. Empty arrays give an
/// empty result; arrays of different lengths throw `ArgumentOutOfRangeError`.
std::vector<Vector3> SmoothNormals(std::span<const Vector3> positions, std::span<const Vector3> normals);

} // namespace engine
