#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/input/IDragAndScaleEventArgs.h"

namespace engine {
class PointerEventData;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// A recogniser on an interface element over a scrollable view: one finger drags, two fingers drag and pinch. It
/// tracks at most two fingers, reports their mean as the focus point and the ratio of their distance to the distance
/// when the pinch began as the scale. The interface delivers the first finger's callbacks; a second finger that
/// touches anywhere while the first is held is taken from the touch devices. Fingers whose contact ended without an
/// interface release are dropped after the frame's updates. Main thread only.
class DragAndScaleGesture final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler,
                                  public engine::IPointerClickHandler,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IEndDragHandler {
public:
    /// The id a caller may give a pointer it simulates (a console page does).
    static constexpr int SimulatedPointerId = -100;
    /// Fingers closer than this many pixels count as this far apart, so a pinch never divides by a tiny distance.
    static constexpr float MinZoomDistance = 100.0f;
    /// At most this many fingers are tracked; further ones are ignored until one lifts.
    static constexpr int MaxPointers = 2;

    /// Has no stored fields.
    static void Describe(engine::TypeBuilder<DragAndScaleGesture>& type);

    DragAndScaleGesture();
    ~DragAndScaleGesture() override;

    /// While false the gesture ignores presses, moves and releases (an end of drag and a click still arrive). Setting
    /// false drops every finger, which ends a running drag and pinch with their events.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from the first finger down until a drag ends by lifting its last finger; dropping fingers by `Cancel`,
    /// disabling or a pause leaves it as it was.
    bool IsPerformed() const { return _isPerformed; }
    /// Drops every finger, ending a running drag and pinch with their events.
    void Cancel();

    /// Tracks the finger of `data` (or `id` when given) at the data's position; ignored when two are tracked or that
    /// id already is.
    void AddPointer(const engine::PointerEventData& data, std::optional<int> id = std::nullopt);
    /// The same for a finger known by id and position.
    void AddPointer(int id, const engine::Vector2& position);
    /// Moves the tracked finger of `data`; false when it is not tracked.
    bool UpdatePointer(const engine::PointerEventData& data);
    bool UpdatePointer(int id, const engine::Vector2& position);
    /// Lifts and forgets the finger; false when it is not tracked.
    bool RemovePointer(int id);
    bool RemovePointer(const engine::PointerEventData& data);
    /// Forgets every finger: the pinch ends (`EndScale`), then the drag (`EndDrag` at the active fingers' focus).
    void RemoveAllPointers();
    /// Lifts the tracked fingers whose touch ended or was cancelled in this frame; with no touch at all, none.
    void RemoveMissingPointers_Hotfix();

    bool ContainsPointer(int id) const;
    /// The mean of the tracked fingers (only the active ones when asked); (0, 0) with none.
    engine::Vector2 CalculateFocusPoint(bool useOnlyActive) const;
    /// The distance of the first two fingers, at least `MinZoomDistance`; 0 with fewer than two.
    float CalculateZoomDistance() const;
    /// The distance when the pinch began; 0 outside a pinch.
    float GetZoomDistance() const { return _zoomDistance; }
    bool HasSimulatedPointer() const { return ContainsPointer(SimulatedPointerId); }
    /// The identity of the data's finger.
    static int GetPointerId(const engine::PointerEventData& data);

    /// A finger was added or removed; the focus point moved by a jump.
    engine::Event<const IDragAndScaleEventArgs&> FocusPointChanged;
    engine::Event<const IDragAndScaleEventArgs&> BeginDrag;
    engine::Event<const IDragAndScaleEventArgs&> Drag;
    engine::Event<const IDragAndScaleEventArgs&> EndDrag;
    engine::Event<const IDragAndScaleEventArgs&> BeginScale;
    engine::Event<const IDragAndScaleEventArgs&> ScaleChanged;
    engine::Event<const IDragAndScaleEventArgs&> EndScale;
    /// A click on the element that was no drag, also while disabled.
    engine::Event<const engine::PointerEventData&> Click;
    /// Once a frame while enabled, after every pointer callback and the dropping of ended fingers.
    engine::Event<> CompleteGestureFrame;

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;
    void HandlePointerClick(engine::PointerEventData& data) override;
    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;

protected:
    void HandleCreated() override;
    void HandleLateUpdate() override;
    void HandleDestroyed() override;

private:
    class PointerData;
    class DragAndScaleEventArgs;

    void TrackSecondFinger();
    void RaiseFocusPointChanged();

    PointerData* Find(int id) const;

    // In the order the fingers were added: the first two are the pinch's.
    std::vector<std::shared_ptr<PointerData>> _pointers;
    std::unique_ptr<DragAndScaleEventArgs> _eventArgs;
    bool _enabled = true;
    bool _dragging = false;
    bool _zooming = false;
    bool _isPerformed = false;
    float _zoomDistance = 0.0f;
};

} // namespace stowly
