/*
 * Supplies the base's panning and zooming with a canvas rectangle as the thing moved. Finger
 * positions are mapped into the surface, not the moved rectangle, so a drag does not shift its own
 * frame of reference. The focus point has no limits here, because the base's unrestricted clamping
 * is kept.
 */
#include "game/screens/scroll/ScrollArea2D.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace stowly {

void ScrollArea2D::Describe(engine::TypeBuilder<ScrollArea2D>& type) {
    type.Base<ScrollArea>();
    type.Field("_rectTransform", &ScrollArea2D::_rectTransform);
    type.Field("_surface", &ScrollArea2D::_surface);
}

engine::Vector3 ScrollArea2D::FocusPointImpl() const {
    if (!_rectTransform) {
        return engine::Vector3::Zero();
    }
    const engine::Vector2 position = _rectTransform->AnchoredPosition();
    return {position.x, position.y, 0.0f};
}

void ScrollArea2D::SetFocusPointImpl(const engine::Vector3& point) {
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchoredPosition(engine::Vector2(point.x, point.y));
    }
}

float ScrollArea2D::ZoomImpl() const {
    // Reads x alone, which is enough while the scale is uniform, as the setter leaves it.
    return _rectTransform ? _rectTransform->GetTransform().LocalScale().x : 1.0f;
}

void ScrollArea2D::SetZoomImpl(float zoom) {
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->GetTransform().SetLocalScale(engine::Vector3(zoom, zoom, zoom));
    }
}

// The result may have another origin than the anchored position, since the base uses it with an
// offset taken at the start of the gesture. At zoom 1, position 50 with the finger at 20 gives
// offset 30, and a finger at 35 then gives 65.
engine::Vector3 ScrollArea2D::ScreenPointToScroll(const engine::Vector2& point) const {
    const engine::RectTransform* surface = _surface.Get();
    if (surface == nullptr) {
        return engine::Vector3::Zero();
    }
    const engine::Canvas* canvas = surface->GetComponentInParent<engine::Canvas>();
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPoint(*surface, point,
                                                        canvas != nullptr ? canvas->EventCamera() : nullptr, local)) {
        return engine::Vector3::Zero();
    }
    return {local.x, local.y, 0.0f};
}

} // namespace stowly
