#pragma once

namespace engine {

class ICanvasTexture;

/// A material that an interface graphic draws with instead of the canvas's default one. Graphics with different
/// materials never share a batch. The renderer's materials implement it.
class ICanvasMaterial {
public:
    virtual ~ICanvasMaterial() = default;
    /// The texture the material brings itself, which then replaces the graphic's own; null when it has none.
    virtual const ICanvasTexture* MainTexture() const = 0;
};

} // namespace engine
