#pragma once

#include <cstdint>

namespace engine {

class Mesh;

/// A mesh as the device holds it: one vertex array over an interleaved vertex buffer and a 32-bit index buffer.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::uint64_t version = 0;
    std::uint64_t generation = 0;
    std::uint64_t lastUsedFrame = 0;
};

/// The uploaded copies of meshes, keyed by mesh and refreshed whenever the mesh's version moved on. Copies unused for
/// a while are freed, which also drops those of meshes that no longer exist. Main thread only.
class GpuMeshCache {
public:
    /// The current copy of `mesh`, uploaded now when it is missing or stale. Null without device.
    static const GpuMesh* Get(const Mesh& mesh);
    /// Frees copies not drawn in the last `UnusedFrames` frames; the renderer calls it once a frame.
    static void EndFrame();
    /// Frees every copy (device shutdown).
    static void Clear();
    static std::size_t Count();

    /// Floats per vertex: position 3, normal 3, colour 4, texture coordinates 2, outline normal 3.
    static constexpr int FloatsPerVertex = 15;
    static constexpr std::uint64_t UnusedFrames = 600;
};

} // namespace engine
