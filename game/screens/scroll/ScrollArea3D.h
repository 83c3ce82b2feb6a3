#pragma once

#include "game/screens/scroll/ScrollArea.h"

namespace engine {
class Camera;
}

namespace stowly {

/// Pans and scales a scene object on the horizontal plane through it: the focus point is its world position, the
/// zoom its uniform scale. Main thread only.
class ScrollArea3D final : public ScrollArea {
public:
    /// The base's fields and "_camera", through which screen points meet the plane.
    static void Describe(engine::TypeBuilder<ScrollArea3D>& type);

protected:
    engine::Vector3 FocusPointImpl() const override;
    void SetFocusPointImpl(const engine::Vector3& point) override;
    float ZoomImpl() const override;
    void SetZoomImpl(float zoom) override;
    /// Where the camera's ray through the point meets the horizontal plane through the object; zero on a miss.
    engine::Vector3 ScreenPointToScroll(const engine::Vector2& point) const override;

private:
    engine::Ref<engine::Camera> _camera;
};

} // namespace stowly
