#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

class ICanvasCamera;

/// A component that can refuse pointer hits on the graphics of its object and of its descendants: the graphic's own
/// shape test, masks that hide what lies outside them, groups that let pointers through. Each one on the hit
/// graphic's object and on its ancestors up to the canvas is asked; one refusal drops the hit.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// Whether a pointer at `screenPoint` may hit through this component; `camera` is the canvas's event camera
    /// (null for an overlay).
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const = 0;
};

} // namespace engine
