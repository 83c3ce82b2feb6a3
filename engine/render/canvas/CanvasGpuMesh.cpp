/*
 * Turns a canvas's draw list into one vertex buffer, one index buffer and a list of draws that is
 * often shorter than the batches. Sync drives it: it returns early while the canvas's build count
 * and the device are the same, and otherwise creates buffers if needed, uploads, then joins
 * batches. What a vertex samples is stored in the vertex itself, so that one draw can mix plain
 * colour, a picture and glyphs. Joining leaves the indices untouched and only widens index ranges.
 */
#include "engine/render/canvas/CanvasGpuMesh.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/canvas/Canvas.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// What a vertex samples; the canvas shader reads it from the vertex's second text value.
constexpr float SamplesNothing = 0.0f;
constexpr float SamplesPicture = 1.0f;
constexpr float SamplesGlyph = 2.0f;

// Attribute slots of the canvas shader (the first three are those every program binds).
constexpr unsigned PositionSlot = 0;
constexpr unsigned ColorSlot = 2;
constexpr unsigned UvSlot = 3;
constexpr unsigned TextSlot = 5;

struct GpuVertex {
    float position[3];
    Color32 color;
    float uv[2];
    float text[2]; // distance-field edge, what it samples
};
static_assert(sizeof(GpuVertex) == 32, "the vertex layout below expects tight packing");

// Shared by all meshes and kept for its capacity, so that later uploads can reuse the memory; the
// contents matter only within one Upload.
std::vector<GpuVertex>& Staging() {
    static std::vector<GpuVertex>& staging = *new std::vector<GpuVertex>;
    return staging;
}

float SampleKind(const CanvasBatch& batch) {
    if (batch.atlas != nullptr) {
        return SamplesGlyph;
    }
    return batch.texture != nullptr ? SamplesPicture : SamplesNothing;
}

// The rectangles are compared only when both batches clip, since an unclipped batch's rectangle
// has no effect.
bool SameClipAndStencil(const CanvasBatch& a, const CanvasBatch& b) {
    return a.material == b.material && a.clipped == b.clipped && (!a.clipped || a.clipRect == b.clipRect) &&
           a.stencilDepth == b.stencilDepth;
}

// A run takes one picture and one glyph page; plain-colour graphics go with anything.
bool CanJoin(const CanvasBatch& run, const CanvasBatch& next) {
    // Index ranges must touch: a run over indices 0 to 5 can take a batch that starts at 6, but
    // not one that starts at 9.
    if (run.kind != CanvasBatchKind::Graphics || next.kind != CanvasBatchKind::Graphics ||
        !SameClipAndStencil(run, next) || run.firstIndex + run.indexCount != next.firstIndex) {
        return false;
    }
    if (next.atlas != nullptr) {
        // A run without glyphs so far accepts the page, even if it already holds a picture.
        return run.atlas == nullptr || (run.atlas == next.atlas && run.atlasPage == next.atlasPage);
    }
    return next.texture == nullptr || run.texture == nullptr || run.texture == next.texture;
}

void Join(CanvasBatch& run, const CanvasBatch& next) {
    if (next.atlas != nullptr) {
        run.atlas = next.atlas;
        run.atlasPage = next.atlasPage;
    } else if (next.texture != nullptr) {
        run.texture = next.texture;
    }
    run.indexCount += next.indexCount;
}

} // namespace

CanvasGpuMesh::CanvasGpuMesh(const Canvas& canvas) : _canvas(&canvas), _canvasId(canvas.GetLifetime()) {}

CanvasGpuMesh::~CanvasGpuMesh() {
    ReleaseBuffers();
}

bool CanvasGpuMesh::IsFor(const Canvas& canvas) const {
    // The address alone could match a new canvas placed where a dead one was; the lifetime tells
    // them apart.
    return _canvas == &canvas && _canvasId.IsAlive();
}

bool CanvasGpuMesh::Sync(const Canvas& canvas) {
    const bool current = _vertexArray != 0 && RenderDevice::IsCurrent(_generation);
    if (current && _uploadedBuild == canvas.BatchBuildCount()) {
        return false;
    }
    if (!current) {
        CreateBuffers();
    }
    Upload(canvas.DrawList());
    JoinBatches(canvas.DrawList());
    _uploadedBuild = canvas.BatchBuildCount();
    return true;
}

void CanvasGpuMesh::CreateBuffers() {
    _vertexArray = 0;
    _generation = RenderDevice::Generation();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers);
    GraphicsState::BindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array records this index buffer binding, which is why Upload binds the array
    // first and then fills the index buffer without naming it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(PositionSlot);
    glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(ColorSlot);
    // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(UvSlot);
    glVertexAttribPointer(UvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(TextSlot);
    glVertexAttribPointer(TextSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, text)));
}

void CanvasGpuMesh::ReleaseBuffers() {
    // Names from an earlier device are just forgotten: on the current one they could belong to
    // other objects.
    if (_vertexArray != 0 && RenderDevice::IsCurrent(_generation)) {
        GraphicsState::Invalidate();
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(2, _buffers);
    }
    _vertexArray = 0;
    _buffers[0] = _buffers[1] = 0;
}

void CanvasGpuMesh::Upload(const CanvasDrawList& list) {
    std::vector<GpuVertex>& staging = Staging();
    staging.resize(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        const UIVertex& vertex = list.vertices[i];
        staging[i] = {{vertex.position.x, vertex.position.y, vertex.position.z},
                      vertex.color,
                      {vertex.uv.x, vertex.uv.y},
                      {vertex.sdfEdge, SamplesNothing}};
    }
    for (const CanvasBatch& batch : list.batches) {
        const float kind = SampleKind(batch);
        // The kind is set through the indices, so a vertex shared by two batches keeps the kind of
        // the later one.
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            staging[list.indices[i]].text[1] = kind;
        }
    }
    GraphicsState::BindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(GpuVertex)), staging.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STATIC_DRAW);
}

void CanvasGpuMesh::JoinBatches(const CanvasDrawList& list) {
    _draws.clear();
    _usesStencil = false;
    for (const CanvasBatch& batch : list.batches) {
        _usesStencil = _usesStencil || batch.stencilDepth > 0;
        // Only the last run is tried, so the drawing order is kept. Batches with pictures A, B, A
        // stay three draws.
        if (!_draws.empty() && CanJoin(_draws.back(), batch)) {
            Join(_draws.back(), batch);
        } else {
            _draws.push_back(batch);
        }
    }
}

} // namespace engine
