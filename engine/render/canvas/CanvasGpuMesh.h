#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/CanvasDrawList.h"
#include "engine/core/Lifetime.h"

namespace engine {

class Canvas;

/// One canvas's drawing on the device: its vertices and indices as of its last batch rebuild, and the draws they
/// make once neighbouring batches are joined. Made and kept by the canvas renderer. Main thread only.
class CanvasGpuMesh {
public:
    explicit CanvasGpuMesh(const Canvas& canvas);
    ~CanvasGpuMesh();
    CanvasGpuMesh(const CanvasGpuMesh&) = delete;
    CanvasGpuMesh& operator=(const CanvasGpuMesh&) = delete;

    bool IsFor(const Canvas& canvas) const;
    bool CanvasAlive() const { return _canvasId.IsAlive(); }
    /// Uploads the canvas's draw list when it was rebuilt since the last upload (or the device changed); true when
    /// it uploaded.
    bool Sync(const Canvas& canvas);

    unsigned VertexArray() const { return _vertexArray; }
    /// The draws: batches joined where one draw can do them, in the canvas's order.
    const std::vector<CanvasBatch>& Draws() const { return _draws; }
    bool UsesStencil() const { return _usesStencil; }

    std::uint64_t lastUsedFrame = 0;

private:
    void CreateBuffers();
    void ReleaseBuffers();
    void Upload(const CanvasDrawList& list);
    void JoinBatches(const CanvasDrawList& list);

    const Canvas* _canvas;
    LifetimeId _canvasId;
    std::uint64_t _uploadedBuild = 0;
    std::uint64_t _generation = 0;
    unsigned _vertexArray = 0;
    unsigned _buffers[2] = {0, 0};
    std::vector<CanvasBatch> _draws;
    bool _usesStencil = false;
};

} // namespace engine
