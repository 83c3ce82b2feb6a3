#pragma once

#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector2.h"
#include "game/screens/scroll/ScrollArea.h"

namespace engine {
class Camera;
}

namespace stowly {

/// Moves and zooms an orthographic camera over a rectangle of a plane: the focus point is the plane point in the
/// middle of the view, zoom 2 shows half as much as the camera did at creation. During a gesture screen points are
/// mapped in a hidden snapshot camera ("CachedCamera"), so the map follows the fingers without feedback from its
/// own motion. Base of the maps' scroll areas. Main thread only.
class CameraScrollArea : public ScrollArea {
public:
    /// The base's fields, "_camera", "_areaCenter" ((0, 0)) and "_areaSize" ((1, 1)), in the object's local x and z.
    static void Describe(engine::TypeBuilder<CameraScrollArea>& type);

    engine::Camera* Camera() const { return _camera.Get(); }
    /// Where the snapshot camera's view ray through `point` meets the plane; `point` itself when it misses.
    engine::Vector3 WorldPointToScroll(const engine::Vector3& point) const;
    /// Edge scrolling while an item is dragged on a map: within a band of the settings' scroll-area width at an edge
    /// the focus moves, faster towards the edge; a finger exactly on an edge moves nothing. Scaled time.
    void MoveCameraIfNeededWhileDragStuff(const engine::Vector2& screenPos);

    const engine::Vector2& AreaCenter() const { return _areaCenter; }
    const engine::Vector2& AreaSize() const { return _areaSize; }

protected:
    engine::Vector3 FocusPointImpl() const override { return _focusPoint; }
    void SetFocusPointImpl(const engine::Vector3& point) override;
    float ZoomImpl() const override { return _zoom; }
    void SetZoomImpl(float zoom) override;
    engine::Vector3 ScreenPointToScroll(const engine::Vector2& point) const override;
    engine::Vector3 ClampFocusPoint(const engine::Vector3& focusPoint) const override;

    void HandleCreated() override;
    void OnFocusPointChanged(const IDragAndScaleEventArgs& args) override;
    void OnDrag(const IDragAndScaleEventArgs& args) override;
    void OnEndDrag(const IDragAndScaleEventArgs& args) override;
    void OnScaleChanged(const IDragAndScaleEventArgs& args) override;

private:
    void MakeCachedCamera();
    void SyncCachedCamera();

    engine::Ref<engine::Camera> _camera;
    engine::Vector2 _areaCenter;
    engine::Vector2 _areaSize{1.0f, 1.0f};
    engine::Plane _plane;
    float _cameraDistance = 0.0f;
    engine::Ref<engine::Camera> _cachedCamera;
    engine::Vector3 _focusPoint;
    float _zoom = 1.0f;
    float _defaultCameraSize = 1.0f;
    float _startCameraSize = 1.0f;
    engine::Vector3 _targetPoint;
    engine::Vector2 _startScreenPoint;
    engine::Vector3 _startTargetPointOffset;
};

} // namespace stowly
