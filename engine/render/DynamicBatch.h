#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math/Matrix4x4.h"

namespace engine {

class Mesh;
class Renderer;
class Shader;

/// Small meshes drawn together: their vertices moved into world space on the CPU and gathered in one stream buffer,
/// drawn in a single call with identity object matrices. For shaders that read positions and normals only through
/// the object matrices (`#pragma batch on`), the picture is the one the separate draws give. Main thread only.
class DynamicBatch {
public:
    /// `positionsOnly`: the vertices carry their positions alone, for passes that need nothing else (depth).
    explicit DynamicBatch(bool positionsOnly = false) : _positionsOnly(positionsOnly) {}

    /// Meshes up to this many vertices are worth moving on the CPU each frame.
    static constexpr std::size_t MaxMeshVertices = 2048;
    /// What one draw of a batch holds at most.
    static constexpr std::size_t MaxVertices = 32768;

    static bool Accepts(const Mesh& mesh) { return MeshVertices(mesh) <= MaxMeshVertices; }
    bool Empty() const { return _indices.empty(); }
    bool HasRoom(const Mesh& mesh) const { return _vertexCount + MeshVertices(mesh) <= MaxVertices; }

    /// Adds the triangles of indices [`indexStart`, `indexStart` + `indexCount`) of `mesh` as `owner` places it
    /// (`world`). Ranges of one mesh and owner added in a row share its vertices.
    void Add(const Renderer* owner, const Mesh& mesh, const Matrix4x4& world, std::uint32_t indexStart,
             std::uint32_t indexCount);
    /// Draws what was added with `shader` (bound, its state applied) and empties the batch. Binds a vertex array of
    /// its own and leaves identity object matrices set.
    void Flush(Shader& shader);

    /// Frees the stream buffers (device shutdown).
    static void Release();

private:
    static std::size_t MeshVertices(const Mesh& mesh);

    bool _positionsOnly;
    std::vector<float> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _vertexCount = 0;
    const Renderer* _lastOwner = nullptr;
    const Mesh* _lastMesh = nullptr;
    std::uint64_t _lastVersion = 0;
    std::uint32_t _lastBase = 0;
};

} // namespace engine
