/*
 * Collects what a gesture asks for as a wanted focus point and zoom, then writes both to the
 * subclass once per gesture frame. The event handlers here change only these frame values and the
 * screen points from which velocity is measured. When the gesture frame completes, the velocity is
 * either measured or, with no gesture under way, decayed and added to the focus point. The public
 * setters write through immediately and store the same value, so the next completed frame does not
 * undo them.
 */
#include "game/screens/scroll/ScrollArea.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/input/DragAndScaleGesture.h"
#include "game/input/IDragAndScaleEventArgs.h"

namespace stowly {

void ScrollArea::Describe(engine::TypeBuilder<ScrollArea>& type) {
    type.Field("_gesture", &ScrollArea::_gesture);
    type.Field("_inertiaEnabled", &ScrollArea::_inertiaEnabled);
    type.Field("_inertiaResistance", &ScrollArea::_inertiaResistance);
    type.Field("_minZoom", &ScrollArea::_minZoom);
    type.Field("_maxZoom", &ScrollArea::_maxZoom);
}

void ScrollArea::SetFocusPoint(const engine::Vector3& point, bool clamp) {
    _frameFocusPoint = clamp ? ClampFocusPoint(point) : point;
    SetFocusPointImpl(_frameFocusPoint);
}

void ScrollArea::SetZoom(float zoom, bool clamp) {
    _frameZoom = clamp ? ClampZoom(zoom) : zoom;
    SetZoomImpl(_frameZoom);
}

bool ScrollArea::Interactable() const {
    return _gesture && _gesture->Enabled();
}

void ScrollArea::SetInteractable(bool interactable) {
    if (DragAndScaleGesture* gesture = _gesture.Get()) {
        gesture->SetEnabled(interactable);
    }
}

void ScrollArea::CancelGesture() {
    if (DragAndScaleGesture* gesture = _gesture.Get()) {
        gesture->Cancel();
    }
}

void ScrollArea::ResetInertia() {
    _inertia = engine::Vector3::Zero();
    _frameScreenPoint0 = _frameScreenPoint1;
}

void ScrollArea::ResetInertia(const engine::Vector2& screenPoint) {
    _inertia = engine::Vector3::Zero();
    _frameScreenPoint0 = screenPoint;
    _frameScreenPoint1 = screenPoint;
}

float ScrollArea::ClampZoom(float zoom) const {
    return engine::Clamp(zoom, _minZoom, _maxZoom);
}

// The lambdas call virtual handlers, so an override takes effect without subscribing again.
// Without a gesture nothing is subscribed, and only the public setters move the content.
void ScrollArea::HandleCreated() {
    DragAndScaleGesture* gesture = _gesture.Get();
    if (gesture == nullptr) {
        return;
    }
    using Args = const IDragAndScaleEventArgs&;
    gesture->FocusPointChanged.Subscribe(*this, [this](Args args) { OnFocusPointChanged(args); });
    gesture->BeginDrag.Subscribe(*this, [this](Args args) { OnBeginDrag(args); });
    gesture->Drag.Subscribe(*this, [this](Args args) { OnDrag(args); });
    gesture->EndDrag.Subscribe(*this, [this](Args args) { OnEndDrag(args); });
    gesture->BeginScale.Subscribe(*this, [this](Args args) { OnBeginScale(args); });
    gesture->ScaleChanged.Subscribe(*this, [this](Args args) { OnScaleChanged(args); });
    gesture->EndScale.Subscribe(*this, [this](Args args) { OnEndScale(args); });
    gesture->CompleteGestureFrame.Subscribe(*this, [this] { OnCompleteGestureFrame(); });
}

// The handlers capture this object, so they must be gone from the gesture before it is.
void ScrollArea::HandleDestroyed() {
    if (DragAndScaleGesture* gesture = _gesture.Get()) {
        gesture->FocusPointChanged.UnsubscribeAll(*this);
        gesture->BeginDrag.UnsubscribeAll(*this);
        gesture->Drag.UnsubscribeAll(*this);
        gesture->EndDrag.UnsubscribeAll(*this);
        gesture->BeginScale.UnsubscribeAll(*this);
        gesture->ScaleChanged.UnsubscribeAll(*this);
        gesture->EndScale.UnsubscribeAll(*this);
        gesture->CompleteGestureFrame.UnsubscribeAll(*this);
    }
}

// Adopts the subclass's actual state; otherwise the first completed frame would pull the content
// to the default zero point and zoom 1.
void ScrollArea::HandleStarted() {
    _frameFocusPoint = FocusPointImpl();
    _frameZoom = ZoomImpl();
}

void ScrollArea::OnFocusPointChanged(const IDragAndScaleEventArgs& args) {
    const engine::Vector3 scroll = ScreenPointToScroll(args.FocusPoint());
    _frameFocusPoint = FocusPointImpl();
    // Stored per unit of zoom so that it grows with the content. With focus 10, finger at 4 and
    // zoom 2 the offset is 3: a drag at zoom 2 gives 4 + 6 = 10 again, and at zoom 1 it gives 7.
    _startFocusPointOffset = (_frameFocusPoint - scroll) / _frameZoom;
    ResetInertia(args.FocusPoint());
}

void ScrollArea::OnBeginDrag(const IDragAndScaleEventArgs& args) {
    (void)args;
    ResetAllActions();
}

void ScrollArea::OnDrag(const IDragAndScaleEventArgs& args) {
    _frameFocusPoint = ClampFocusPoint(ScreenPointToScroll(args.FocusPoint()) + _startFocusPointOffset * _frameZoom);
    _frameScreenPoint1 = args.FocusPoint();
}

void ScrollArea::OnEndDrag(const IDragAndScaleEventArgs& args) {
    OnDrag(args);
}

void ScrollArea::OnBeginScale(const IDragAndScaleEventArgs& args) {
    (void)args;
    // Starts from the zoom really in effect, brought into range, so the pinch factor multiplies a
    // valid base.
    _frameZoom = ClampZoom(ZoomImpl());
    _startZoom = _frameZoom;
}

void ScrollArea::OnScaleChanged(const IDragAndScaleEventArgs& args) {
    const float scale = args.Scale();
    _frameZoom = _startZoom * scale;
    if (_frameZoom > _maxZoom) {
        _frameZoom = _maxZoom;
        // Moves the base so that the limit matches the current finger spread. With maximum 2, base
        // 1 and scale 4 the base becomes 0.5, and closing the fingers to scale 3 gives 1.5 at once
        // instead of staying stuck at 2.
        _startZoom = _maxZoom / scale;
    } else if (_frameZoom < _minZoom) {
        _frameZoom = _minZoom;
        _startZoom = _minZoom / scale;
    }
}

void ScrollArea::OnEndScale(const IDragAndScaleEventArgs& args) {
    _frameZoom = ClampZoom(_startZoom * args.Scale());
}

void ScrollArea::OnCompleteGestureFrame() {
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    const DragAndScaleGesture* gesture = _gesture.Get();
    if (gesture != nullptr && gesture->IsPerformed()) {
        // Fingers held still clear the velocity, so a pause before lifting them leaves nothing to
        // coast with.
        const bool still = (_frameScreenPoint1 - _frameScreenPoint0).SqrMagnitude() < SameScreenPointSqr;
        // Both points go through the same mapping, giving a velocity in scroll units: 0.5 units in
        // 0.02 seconds is 25 per second. A frame time of zero gives no velocity rather than a
        // division by zero.
        _inertia =
            still || deltaTime <= 0.0f
                ? engine::Vector3::Zero()
                : (ScreenPointToScroll(_frameScreenPoint1) - ScreenPointToScroll(_frameScreenPoint0)) / deltaTime;
        _frameScreenPoint0 = _frameScreenPoint1;
    } else if (_inertiaEnabled) {
        CoastWithInertia(deltaTime);
    }
    ApplyFrameValues();
}

void ScrollArea::CoastWithInertia(float deltaTime) {
    const float speed = _inertia.Magnitude();
    if (speed <= 0.0f) {
        return;
    }
    // With resistance 10 and a 0.02 second frame, speed 5 drops to 4. A frame of 0.1 seconds or
    // longer would reach zero or below, which stops the motion instead of reversing it.
    const float slowed = speed - speed * _inertiaResistance * deltaTime;
    _inertia = slowed > 0.0f ? _inertia * (slowed / speed) : engine::Vector3::Zero();
    // Clamping holds the position only; the velocity keeps decaying while the content rests
    // against a limit.
    _frameFocusPoint = ClampFocusPoint(_frameFocusPoint + _inertia * deltaTime);
}

// Writes only what differs from the subclass's state. A view moved by other means than the setters
// is therefore pulled back here, unless a gesture has read its new position first.
void ScrollArea::ApplyFrameValues() {
    if (_frameZoom != ZoomImpl()) {
        SetZoomImpl(_frameZoom);
    }
    if (!engine::Vector3::Approximately(_frameFocusPoint, FocusPointImpl())) {
        SetFocusPointImpl(_frameFocusPoint);
    }
}

} // namespace stowly
