#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

/// A target that cameras draw into: an RGBA colour texture with a depth buffer, optionally multisampled (then drawn
/// into a multisampled buffer and resolved into the texture when a camera finished). Colours are stored as the
/// screen stores them (already encoded for display). GPU objects are made at first use.
class RenderTexture final : public Texture {
public:
    /// `depthBits` is 0, 16 or 24; `samples` 1 (none), 2 or 4, capped by the device. A size below 1 throws
    /// `ArgumentOutOfRangeError`.
    RenderTexture(int width, int height, int depthBits = 24, int samples = 1);
    ~RenderTexture() override;

    int DepthBits() const { return _depthBits; }
    int Samples() const { return _samples; }

    /// A target of this description from a pool, made when none is free. Hand it back with `ReleaseTemporary`.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24, int samples = 1);
    /// Returns a temporary target to the pool; nothing for null.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> target);

    /// The target that `Texture2D::ReadPixels` reads from; null is the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

    unsigned NativeHandle() override;

    // For the renderer ----------------------------------------------------------------------------------------
    /// Binds the buffer to draw into (the multisampled one when there is one) and sets the viewport to all of it.
    void BindForDrawing();
    /// Makes the texture hold what was drawn (resolves the multisampled buffer).
    void Resolve();
    /// Copies the resolved colour to the screen's framebuffer, scaled to `width` x `height`.
    void BlitToScreen(int width, int height);
    /// Binds the active target (or the screen) as the framebuffer to read pixels from.
    static void BindActiveForReading();

private:
    void Create();
    void Release();

    int _depthBits;
    int _samples;
    std::uint64_t _generation = 0;
    unsigned _framebuffer = 0;     // the texture, with depth when not multisampled
    unsigned _depth = 0;           // depth renderbuffer of the buffer drawn into
    unsigned _msaaFramebuffer = 0; // with `_msaaColor` and `_depth`, when multisampled
    unsigned _msaaColor = 0;
};

} // namespace engine
