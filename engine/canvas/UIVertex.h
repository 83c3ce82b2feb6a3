#pragma once

#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// One vertex of an interface mesh: a position in the graphic's local space (canvas units, the pivot at 0),
/// a colour, texture coordinates and, for text, the distance-field threshold at which the glyph's edge lies.
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
    /// 0 for plain textured vertices; otherwise the coverage edge in the distance field (0.5 is the glyph's outline,
    /// lower values thicken it for outlines).
    float sdfEdge = 0.0f;

    bool operator==(const UIVertex&) const = default;
};

} // namespace engine
