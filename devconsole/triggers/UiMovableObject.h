#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class RectTransform;
} // namespace engine

namespace vantor::devconsole {

/// Lets a finger drag a rectangle around inside its parent's, which it never leaves. Positions are anchored
/// positions in the parent's rectangle. Main thread only.
class UiMovableObject final : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static void Describe(engine::TypeBuilder<UiMovableObject>& type);

    /// Raised when a drag ends, with the object.
    engine::Event<UiMovableObject&> EndDrag;

    engine::RectTransform& GetRectTransform() const;
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position);
    /// `position` measured from `anchor` (0..1 across the parent), turned into one from the parent's centre.
    void SetPosition(engine::Vector2 position, engine::Vector2 anchor);
    bool IsDragging() const { return _isDragging; }
    /// Anchors the rectangle at the parent's centre, keeping its place on screen.
    void ResetTransformAnchors();
    /// Shifts the rectangle back inside its parent's.
    void ClampPosition();

    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;

private:
    bool PointerInParent(const engine::PointerEventData& data, engine::Vector2& point) const;

    engine::Ref<engine::RectTransform> _transform;
    engine::Vector2 _offset;
    bool _isDragging = false;
};

} // namespace vantor::devconsole
