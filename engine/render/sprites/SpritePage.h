#pragma once

#include <cstdint>

#include "engine/canvas/ICanvasTexture.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {

/// One texture's worth of sprite pixels (an atlas page, or a picture of its own), kept on the processor. The
/// renderer uploads it and uploads it again whenever `Version` has moved on; the pixels are straight alpha. Main
/// thread only.
class SpritePage final : public ICanvasTexture {
public:
    /// A page that shows `bitmap`; its version starts at 1.
    explicit SpritePage(Bitmap bitmap);

    const Bitmap& GetBitmap() const { return _bitmap; }
    int Width() const override { return _bitmap.Width(); }
    int Height() const override { return _bitmap.Height(); }
    /// Grows by one with every change to the pixels, never repeats, starts at 1.
    std::uint64_t Version() const { return _version; }
    /// A number no other page of this process has, for caches keyed by page.
    std::uint64_t Id() const { return _id; }

    /// Copies `source` to (`x`, `y`) and repeats its edge pixels `extrude` pixels outwards, so that filtering at
    /// the edge of the block stays inside it; then bumps the version. Clipped to the page.
    void Write(const Bitmap& source, int x, int y, int extrude);

private:
    Bitmap _bitmap;
    std::uint64_t _version = 1;
    std::uint64_t _id;
};

} // namespace engine
