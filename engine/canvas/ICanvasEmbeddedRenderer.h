#pragma once

#include <cstdint>

namespace engine {

/// A 3D model or particle effect that lives inside a canvas and is drawn at its place in the canvas's order:
/// after the graphics before it in the hierarchy and under those after it, depth-tested and lit. The renderer's
/// mesh renderers and particle systems implement it; the canvas only records where in its batches it goes.
class ICanvasEmbeddedRenderer {
public:
    virtual ~ICanvasEmbeddedRenderer() = default;
    /// Whether it shows anything this frame (enabled, has a mesh or live particles).
    virtual bool IsVisibleInCanvas() const = 0;
    /// Grows whenever what it draws changes in a way the canvas's order depends on (not for animation).
    virtual std::uint64_t CanvasVersion() const { return 0; }
};

} // namespace engine
