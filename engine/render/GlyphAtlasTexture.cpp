/*
 * Forwards each handle request to the canvas renderer's texture for the page, so no handle is
 * stored here.
 */
#include "engine/render/GlyphAtlasTexture.h"

#include "engine/render/canvas/CanvasRenderer.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

GlyphAtlasTexture::GlyphAtlasTexture(const GlyphAtlas& atlas, int page) : _atlas(&atlas), _page(page) {
    _width = atlas.PageSize();
    _height = atlas.PageSize();
}

unsigned GlyphAtlasTexture::NativeHandle() {
    // A page the atlas does not have yet yields 0.
    if (_page >= _atlas->PageCount()) {
        return 0;
    }
    return CanvasRenderer::GlyphPage(*_atlas, _page)->NativeHandle();
}

} // namespace engine
