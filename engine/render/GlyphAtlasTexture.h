#pragma once

#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas;

/// One page of a glyph atlas as a texture that materials can hold: whenever it is drawn it samples the copy that
/// the interface uses, uploaded with what changed on the page first. It holds no GPU object of its own. The atlas
/// must outlive it. Main thread only.
class GlyphAtlasTexture final : public Texture {
public:
    GlyphAtlasTexture(const GlyphAtlas& atlas, int page);

    const GlyphAtlas& Atlas() const { return *_atlas; }
    int Page() const { return _page; }
    unsigned NativeHandle() override;

private:
    const GlyphAtlas* _atlas;
    int _page;
};

} // namespace engine
