#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"

namespace engine {

class ContentFile;

/// What a drawing's sidecar file ("panel.sprite.json" beside "panel.svg") says about the sprite cut from it, in the
/// drawing's own units so that it holds at every raster size. Every field is optional:
///
///     { "border": {"left": 24, "right": 24, "top": 20, "bottom": 30},  // bands a 9-slice keeps unstretched
///       "pivot": [0.5, 0],                                           // normalised; default the centre
///       "pixelsPerUnit": 100 }                                       // at the drawing's own scale
struct SpriteMetadata {
    Vector4 border;               // (left, bottom, right, top) in drawing units
    Vector2 pivot{0.5f, 0.5f};    // normalised over the sprite
    float pixelsPerUnit = 100.0f; // drawing units per world unit

    /// Reads a sidecar file. An unknown field or side, a wrong type, a negative border or pixels per unit not above
    /// 0 throws `ContentError` naming the file, line and field.
    static SpriteMetadata FromContent(const ContentFile& file);
};

} // namespace engine
