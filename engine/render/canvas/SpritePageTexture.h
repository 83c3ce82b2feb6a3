#pragma once

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

class SpritePage;

/// The GPU copy of one sprite page, premultiplied by alpha on the way (so that filtering never bleeds dark
/// fringes), stored as drawn (display-encoded, not decoded as sRGB). The page itself is handed in at each use, since
/// the copy does not keep it alive. Main thread only; for the canvas renderer.
class SpritePageTexture final : public Texture {
public:
    explicit SpritePageTexture(std::uint64_t pageId) : _pageId(pageId) {}

    std::uint64_t PageId() const { return _pageId; }
    /// Uploads `page` when its version moved on since the last upload, or the device changed; true when it did.
    bool Sync(const SpritePage& page);
    unsigned NativeHandle() override { return EnsureHandle(); }

    /// Drawn frames counted by the renderer, so that copies of pages no longer shown can be dropped.
    std::uint64_t lastUsedFrame = 0;

private:
    std::uint64_t _pageId;
    std::uint64_t _uploadedVersion = 0;
};

} // namespace engine
