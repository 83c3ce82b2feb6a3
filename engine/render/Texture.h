#pragma once

#include <cstdint>

#include "engine/canvas/ICanvasTexture.h"

namespace engine {

enum class FilterMode : unsigned char { Point, Bilinear };
enum class WrapMode : unsigned char { Clamp, Repeat };

/// Anything a shader samples: an image or the colour of a render target. Shared by `std::shared_ptr`; the GPU
/// object goes with the last owner (or with the device, whichever goes first).
class Texture : public ICanvasTexture {
public:
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return _wrap; }
    void SetWrap(WrapMode wrap);

    /// The device's name of the texture to sample, made on demand; 0 without device. For the renderer.
    virtual unsigned NativeHandle() = 0;
    /// Whether every texel the device holds now reads as opaque white, so that sampling it changes nothing.
    virtual bool IsPlainWhite() const { return false; }

protected:
    Texture() = default;

    /// Makes (or re-makes after a device change) the GPU texture and applies the sampling state; returns it bound
    /// to the scratch unit.
    unsigned EnsureHandle();
    void DeleteHandle();
    bool HasCurrentHandle() const;

    int _width = 0;
    int _height = 0;

private:
    void ApplySampling();

    unsigned _handle = 0;
    std::uint64_t _generation = 0;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    bool _samplingDirty = true;
};

} // namespace engine
