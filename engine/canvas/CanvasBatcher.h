#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"

namespace engine {

/// Walks a canvas's tree in hierarchy order and turns what it shows into batches: graphics' meshes moved into the
/// canvas's space, faded by their groups, clipped by rectangle masks, stencilled by masks, with embedded 3D
/// renderers at their place. Also writes the cheap signature that tells whether a rebuild is needed. Nested
/// canvases that sort on their own are left to themselves.
class CanvasBatcher {
public:
    /// What the canvas would draw, as identities and versions; no mesh is touched.
    static void WriteSignature(const Canvas& canvas, std::vector<Canvas::SignatureEntry>& signature);
    /// Refills the canvas's draw list.
    static void Build(Canvas& canvas, CanvasDrawList& list);
};

} // namespace engine
