/*
 * Brings one atlas page's single-channel texture up to date: the whole page goes up when the
 * handle or the page size is new, otherwise just the dirty rectangle. The page's dirty mark is
 * then cleared and its version remembered.
 */
#include "engine/render/canvas/GlyphPageTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/GraphicsState.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

GlyphPageTexture::GlyphPageTexture(const GlyphAtlas& atlas, int page) : _atlas(&atlas), _page(page) {}

bool GlyphPageTexture::Sync(GlyphAtlas& atlas) {
    const bool fresh = !HasCurrentHandle() || _width != atlas.PageSize();
    const std::uint64_t version = atlas.PageVersion(_page);
    if (!fresh && version == _uploadedVersion) {
        return false;
    }
    if (EnsureHandle() == 0) {
        return false;
    }
    const int size = atlas.PageSize();
    const std::uint8_t* pixels = atlas.PagePixels(_page).data();
    [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        _width = _height = size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    } else if (const AtlasRect dirty = atlas.DirtyRect(_page); !dirty.Empty()) {
        // The rectangle is read out of full-width rows: with a size of 1024, one at (8, 3) starts
        // at byte 3 * 1024 + 8 = 3080. Reset to 0 afterwards, since this state outlives the call.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, size);
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x, dirty.y, dirty.width, dirty.height, GL_RED, GL_UNSIGNED_BYTE,
                        pixels + static_cast<std::size_t>(dirty.y) * static_cast<std::size_t>(size) +
                            static_cast<std::size_t>(dirty.x));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlas.ClearDirty(_page);
    _uploadedVersion = version;
    return true;
}

} // namespace engine
