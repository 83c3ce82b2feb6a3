#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/UIVertex.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"

namespace engine {

class Graphic;
class ICanvasTexture;
class ICanvasMaterial;
class ICanvasEmbeddedRenderer;
class GlyphAtlas;

/// What one batch of a canvas does when drawn.
enum class CanvasBatchKind : std::uint8_t {
    Graphics,    // triangles, stencil-tested at `stencilDepth`
    StencilPush, // a mask's triangles, raising the stencil from `stencilDepth` - 1 to `stencilDepth`
    StencilPop,  // the same triangles again, lowering it back
    Embedded,    // a 3D model or particles: depth-tested and lit, drawn at this place
};

/// One draw of a canvas: a run of triangles that share texture, material and clipping, or one embedded renderer.
/// `firstIndex`/`indexCount` point into the list's index buffer.
struct CanvasBatch {
    CanvasBatchKind kind = CanvasBatchKind::Graphics;
    const ICanvasTexture* texture = nullptr; // null: white
    const GlyphAtlas* atlas = nullptr;       // text: the atlas and page whose distance field is sampled
    int atlasPage = -1;
    const ICanvasMaterial* material = nullptr; // null: the canvas's default material
    bool clipped = false;
    Rect clipRect;        // canvas units, when `clipped`
    int stencilDepth = 0; // masks around it
    bool showMask = true; // for stencil pushes: whether the mask's own graphic shows
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    ICanvasEmbeddedRenderer* embedded = nullptr;

    /// Whether two runs of triangles may share one draw.
    bool SharesStateWith(const CanvasBatch& other) const {
        return kind == CanvasBatchKind::Graphics && other.kind == CanvasBatchKind::Graphics &&
               texture == other.texture && atlas == other.atlas && atlasPage == other.atlasPage &&
               material == other.material && clipped == other.clipped && (!clipped || clipRect == other.clipRect) &&
               stencilDepth == other.stencilDepth;
    }
};

/// A canvas's drawing, rebuilt only when something in it changed: vertices in the canvas's local space (canvas
/// units), indices, and the batches in drawing order. `graphics` lists the drawn graphics in the same order, for
/// pointer hits (the last one is on top).
struct CanvasDrawList {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<CanvasBatch> batches;
    std::vector<Ref<Graphic>> graphics; // held across frames: a graphic may be destroyed before the next rebuild

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        graphics.clear();
    }
};

} // namespace engine
