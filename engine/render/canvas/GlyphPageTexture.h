#pragma once

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas;

/// The GPU copy of one distance-field page of a glyph atlas (one channel). After the first full upload only the
/// page's dirty rectangle is sent again. Rows go up in the order the atlas keeps them (top first), which is the
/// order in which text meshes count their texture coordinates. Main thread only; for the canvas renderer.
class GlyphPageTexture final : public Texture {
public:
    GlyphPageTexture(const GlyphAtlas& atlas, int page);

    const GlyphAtlas* Atlas() const { return _atlas; }
    int Page() const { return _page; }
    /// Uploads what changed on the page since the last upload; true when anything was sent.
    bool Sync(GlyphAtlas& atlas);
    unsigned NativeHandle() override { return EnsureHandle(); }

    std::uint64_t lastUsedFrame = 0;

private:
    const GlyphAtlas* _atlas;
    int _page;
    std::uint64_t _uploadedVersion = 0;
};

} // namespace engine
