#pragma once

#include "engine/canvas/ICanvasRaycastFilter.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// Clips the graphics below to its rectangle (as seen in the canvas's plane), without the stencil: graphics
/// entirely outside are not drawn at all, and pointers reach them only inside. Nested ones intersect.
class RectMask2D final : public Component, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<RectMask2D>&) {}

    RectTransform& GetRectTransform() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const override;
};

} // namespace engine
