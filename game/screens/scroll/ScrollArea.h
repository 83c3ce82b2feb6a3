#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

class DragAndScaleGesture;
class IDragAndScaleEventArgs;

/// Turns the drag-and-scale gesture into panning and pinch zooming of something, in terms of an abstract focus point
/// and zoom that a subclass maps onto a camera, a rectangle or an object. It keeps the content under the fingers,
/// holds the zoom in [MinZoom, MaxZoom] (re-basing a pinch at a limit so that reversing it responds at once) and lets
/// the content coast after a swipe, slowing by `_inertiaResistance` per second of real time. Main thread only.
class ScrollArea : public engine::Component {
public:
    /// "_gesture", "_inertiaEnabled" (true), "_inertiaResistance" (10), "_minZoom" (1), "_maxZoom" (2).
    static void Describe(engine::TypeBuilder<ScrollArea>& type);

    DragAndScaleGesture* Gesture() const { return _gesture.Get(); }
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }

    /// The focus point wanted for this frame. Setting it clamps it, stores it and applies it at once.
    engine::Vector3 FocusPoint() const { return _frameFocusPoint; }
    void SetFocusPoint(const engine::Vector3& point) { SetFocusPoint(point, true); }
    /// As `SetFocusPoint`, clamping only when `clamp` is set; an unclamped point stands until the next clamping.
    void SetFocusPoint(const engine::Vector3& point, bool clamp);
    /// The zoom wanted for this frame. Setting it clamps it to the range, stores it and applies it at once.
    float Zoom() const { return _frameZoom; }
    void SetZoom(float zoom) { SetZoom(zoom, true); }
    void SetZoom(float zoom, bool clamp);

    /// Whether the gesture is enabled; switching it off drops its pointers and stops any coasting.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// Cancels the gesture in progress (drops its pointers).
    void CancelGesture();
    /// Zero velocity; the previous screen point becomes the current one.
    void ResetInertia();
    /// Zero velocity; both screen points become `screenPoint`.
    void ResetInertia(const engine::Vector2& screenPoint);
    /// The inertia velocity in scroll units per second.
    engine::Vector3 Inertia() const { return _inertia; }

    /// Stops scripted motions; runs when a drag begins. Empty here.
    virtual void ResetAllActions() {}

protected:
    virtual engine::Vector3 FocusPointImpl() const = 0;
    virtual void SetFocusPointImpl(const engine::Vector3& point) = 0;
    virtual float ZoomImpl() const = 0;
    virtual void SetZoomImpl(float zoom) = 0;
    /// A screen point (pixels from the bottom left) in scroll space.
    virtual engine::Vector3 ScreenPointToScroll(const engine::Vector2& point) const = 0;
    virtual float ClampZoom(float zoom) const;
    /// The point unchanged here.
    virtual engine::Vector3 ClampFocusPoint(const engine::Vector3& focusPoint) const { return focusPoint; }

    void HandleCreated() override;
    void HandleDestroyed() override;
    void HandleStarted() override;

    virtual void OnFocusPointChanged(const IDragAndScaleEventArgs& args);
    virtual void OnBeginDrag(const IDragAndScaleEventArgs& args);
    virtual void OnDrag(const IDragAndScaleEventArgs& args);
    virtual void OnEndDrag(const IDragAndScaleEventArgs& args);
    virtual void OnBeginScale(const IDragAndScaleEventArgs& args);
    virtual void OnScaleChanged(const IDragAndScaleEventArgs& args);
    virtual void OnEndScale(const IDragAndScaleEventArgs& args);
    /// Once per gesture frame, late: measures or decays the inertia and applies the frame values.
    void OnCompleteGestureFrame();

    float FrameZoom() const { return _frameZoom; }
    void SetFrameFocusPoint(const engine::Vector3& point) { _frameFocusPoint = point; }
    void SetFrameZoom(float zoom) { _frameZoom = zoom; }
    void SetCurrentScreenPoint(const engine::Vector2& point) { _frameScreenPoint1 = point; }

private:
    static constexpr float SameScreenPointSqr = 1e-10f;

    void ApplyFrameValues();
    void CoastWithInertia(float deltaTime);

    engine::Ref<DragAndScaleGesture> _gesture;
    bool _inertiaEnabled = true;
    float _inertiaResistance = 10.0f;
    float _minZoom = 1.0f;
    float _maxZoom = 2.0f;
    engine::Vector3 _frameFocusPoint;
    float _frameZoom = 1.0f;
    engine::Vector3 _startFocusPointOffset;
    float _startZoom = 0.0f;
    engine::Vector3 _inertia;
    engine::Vector2 _frameScreenPoint0;
    engine::Vector2 _frameScreenPoint1;
};

} // namespace stowly
