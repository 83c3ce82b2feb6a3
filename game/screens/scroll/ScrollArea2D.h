#pragma once

#include "game/screens/scroll/ScrollArea.h"

namespace engine {
class RectTransform;
}

namespace stowly {

/// Pans and scales an interface rectangle inside its parent: the focus point is its anchored position (z 0), the
/// zoom its uniform scale. Main thread only.
class ScrollArea2D final : public ScrollArea {
public:
    /// The base's fields, "_rectTransform" (the moved rectangle) and "_surface" (its parent).
    static void Describe(engine::TypeBuilder<ScrollArea2D>& type);

protected:
    engine::Vector3 FocusPointImpl() const override;
    void SetFocusPointImpl(const engine::Vector3& point) override;
    float ZoomImpl() const override;
    void SetZoomImpl(float zoom) override;
    /// The point in the parent rectangle's local space; zero when it can't be mapped.
    engine::Vector3 ScreenPointToScroll(const engine::Vector2& point) const override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _surface;
};

} // namespace stowly
