#pragma once

namespace engine {

/// A picture that interface graphics sample. The renderer's textures implement it; the canvas only needs the size
/// (to turn texel rectangles into texture coordinates) and the identity (graphics sharing a texture share a batch).
class ICanvasTexture {
public:
    virtual ~ICanvasTexture() = default;
    /// Size in texels; at least 1 for a texture that exists.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace engine
