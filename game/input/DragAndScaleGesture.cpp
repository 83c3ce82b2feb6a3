/*
 * Turns pointer events and raw touches into drag, scale and click events. The pointer handlers
 * report fingers as the interface sees them, HandleLateUpdate adds further ones from the touch
 * devices, and both end in AddPointer, UpdatePointer and RemovePointer, which change _pointers and
 * raise the events. The first pointer opens a drag and the second a scale. Pausing, disabling or
 * cancelling closes both at once through RemoveAllPointers. The focus, drag and scale events share
 * one _eventArgs object, so its fields must be right before a Raise.
 */
#include "game/input/DragAndScaleGesture.h"

#include <algorithm>

#include "engine/canvas/PointerEventData.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Application.h"

namespace stowly {

class DragAndScaleGesture::PointerData final : public IGesturePointer {
public:
    explicit PointerData(int id) : _id(id) {}
    int Id() const override { return _id; }
    engine::Vector2 Position() const override { return position; }
    bool IsActive() const override { return active; }

    engine::Vector2 position;
    bool active = false;

private:
    int _id;
};

// The gesture reuses one instance, so a handler must copy the values it wants to keep. Pointers
// reads the gesture's list at the time of the call, and a kept entry goes on changing as its
// finger moves.
class DragAndScaleGesture::DragAndScaleEventArgs final : public IDragAndScaleEventArgs {
public:
    explicit DragAndScaleEventArgs(const DragAndScaleGesture& gesture) : _gesture(gesture) {}
    engine::Vector2 FocusPoint() const override { return focusPoint; }
    float Scale() const override { return scale; }
    std::vector<std::shared_ptr<const IGesturePointer>> Pointers() const override {
        return {_gesture._pointers.begin(), _gesture._pointers.end()};
    }

    engine::Vector2 focusPoint;
    float scale = 1.0f;

private:
    const DragAndScaleGesture& _gesture;
};

void DragAndScaleGesture::Describe(engine::TypeBuilder<DragAndScaleGesture>& /*type*/) {}

DragAndScaleGesture::DragAndScaleGesture() = default;
DragAndScaleGesture::~DragAndScaleGesture() = default;

void DragAndScaleGesture::HandleCreated() {
    _eventArgs = std::make_unique<DragAndScaleEventArgs>(*this);
    _pointers.reserve(MaxPointers);
    engine::Application::PauseChanged().Subscribe(*this, [this](bool paused) {
        if (paused) {
            RemoveAllPointers();
        }
    });
}

void DragAndScaleGesture::HandleDestroyed() {
    FocusPointChanged.Clear();
    BeginDrag.Clear();
    Drag.Clear();
    EndDrag.Clear();
    BeginScale.Clear();
    ScaleChanged.Clear();
    EndScale.Clear();
    Click.Clear();
    CompleteGestureFrame.Clear();
}

void DragAndScaleGesture::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        RemoveAllPointers();
    }
}

void DragAndScaleGesture::Cancel() {
    RemoveAllPointers();
}

int DragAndScaleGesture::GetPointerId(const engine::PointerEventData& data) {
    return data.pointerId;
}

DragAndScaleGesture::PointerData* DragAndScaleGesture::Find(int id) const {
    for (const auto& pointer : _pointers) {
        if (pointer->Id() == id) {
            return pointer.get();
        }
    }
    return nullptr;
}

bool DragAndScaleGesture::ContainsPointer(int id) const {
    return Find(id) != nullptr;
}

engine::Vector2 DragAndScaleGesture::CalculateFocusPoint(bool useOnlyActive) const {
    engine::Vector2 sum;
    int count = 0;
    for (const auto& pointer : _pointers) {
        if (!useOnlyActive || pointer->active) {
            sum += pointer->position;
            ++count;
        }
    }
    // Fingers at (0, 0) and (10, 20) give (5, 10); with nothing to count the answer is the zero
    // vector instead of a division by zero.
    return count == 0 ? engine::Vector2() : sum / static_cast<float>(count);
}

float DragAndScaleGesture::CalculateZoomDistance() const {
    if (_pointers.size() < 2) {
        return 0.0f;
    }
    const float distance = engine::Vector2::Distance(_pointers[0]->position, _pointers[1]->position);
    // The result becomes a divisor in UpdatePointer, so fingers on almost the same spot count as
    // MinZoomDistance apart.
    return std::max(distance, MinZoomDistance);
}

void DragAndScaleGesture::RaiseFocusPointChanged() {
    _eventArgs->focusPoint = CalculateFocusPoint(true);
    FocusPointChanged.Raise(*_eventArgs);
}

void DragAndScaleGesture::AddPointer(const engine::PointerEventData& data, std::optional<int> id) {
    AddPointer(id.value_or(GetPointerId(data)), data.position);
}

void DragAndScaleGesture::AddPointer(int id, const engine::Vector2& position) {
    // Pointer down and begin drag can both report the same finger, so the second report must
    // change nothing.
    if (static_cast<int>(_pointers.size()) >= MaxPointers || ContainsPointer(id)) {
        return;
    }
    _isPerformed = true;
    auto pointer = std::make_shared<PointerData>(id);
    pointer->active = true;
    pointer->position = position;
    _pointers.push_back(std::move(pointer));

    // Sets the focus point that BeginDrag and BeginScale then carry, so it has to come first.
    RaiseFocusPointChanged();
    if (!_dragging) {
        _dragging = true;
        BeginDrag.Raise(*_eventArgs);
    }
    if (!_zooming && _pointers.size() == 2) {
        _zooming = true;
        _zoomDistance = CalculateZoomDistance();
        _eventArgs->scale = 1.0f;
        BeginScale.Raise(*_eventArgs);
    }
}

bool DragAndScaleGesture::UpdatePointer(const engine::PointerEventData& data) {
    return UpdatePointer(GetPointerId(data), data.position);
}

bool DragAndScaleGesture::UpdatePointer(int id, const engine::Vector2& position) {
    PointerData* pointer = Find(id);
    if (pointer == nullptr) {
        return false;
    }
    pointer->position = position;
    if (_zooming && _pointers.size() == 2) {
        // If the scale began at a distance of 200 and the fingers are now 300 apart, both above
        // MinZoomDistance, the scale is 1.5: it is relative to the start, not to the last move.
        _eventArgs->scale = CalculateZoomDistance() / _zoomDistance;
        ScaleChanged.Raise(*_eventArgs);
    }
    // Comes after the scale, so Drag carries the new scale as well as the new focus point.
    if (_dragging) {
        _eventArgs->focusPoint = CalculateFocusPoint(true);
        Drag.Raise(*_eventArgs);
    }
    return true;
}

bool DragAndScaleGesture::RemovePointer(const engine::PointerEventData& data) {
    return RemovePointer(GetPointerId(data));
}

bool DragAndScaleGesture::RemovePointer(int id) {
    PointerData* pointer = Find(id);
    if (pointer == nullptr) {
        return false;
    }
    // The pointer stays in the list until the end events are out, so the counts below still
    // include it: 2 means one finger remains, 1 means this is the last.
    pointer->active = false;
    if (_zooming && _pointers.size() <= 2) {
        // The flag falls before the event, so a handler that calls Cancel doesn't raise EndScale
        // twice; the scale goes back to 1 only after the handlers could read the final value.
        _zooming = false;
        _zoomDistance = 0.0f;
        EndScale.Raise(*_eventArgs);
        _eventArgs->scale = 1.0f;
    }
    if (_dragging && _pointers.size() == 1) {
        _dragging = false;
        // Inactive pointers count here, because the last one was just made inactive and the
        // active-only centre would be zero.
        _eventArgs->focusPoint = CalculateFocusPoint(false);
        EndDrag.Raise(*_eventArgs);
        _isPerformed = false;
    }
    // A handler may have dropped every finger already.
    std::erase_if(_pointers, [id](const auto& tracked) { return tracked->Id() == id; });
    if (!_pointers.empty()) {
        // The centre jumps although no finger moved: lifting the one at (10, 0) while another
        // rests at (0, 0) takes it from (5, 0) to (0, 0).
        RaiseFocusPointChanged();
    }
    return true;
}

void DragAndScaleGesture::RemoveAllPointers() {
    // Taken before the clear, as an empty list would give zero.
    const engine::Vector2 focus = CalculateFocusPoint(true);
    _pointers.clear();
    if (_zooming) {
        _zooming = false;
        _zoomDistance = 0.0f;
        EndScale.Raise(*_eventArgs);
        _eventArgs->scale = 1.0f;
    }
    if (_dragging) {
        _dragging = false;
        _eventArgs->focusPoint = focus;
        EndDrag.Raise(*_eventArgs);
    }
}

void DragAndScaleGesture::RemoveMissingPointers_Hotfix() {
    if (engine::Input::TouchCount() == 0) {
        return;
    }
    std::vector<int> ended;
    for (const auto& pointer : _pointers) {
        const int finger = pointer->Id();
        if (finger < 0 || finger >= engine::InputDevices::MaxTouches) {
            continue;
        }
        const engine::Touch& touch = engine::Input::GetTouch(finger);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            ended.push_back(finger);
        }
    }
    // Removed in a second pass, because RemovePointer erases from the list walked above.
    for (int id : ended) {
        RemovePointer(id);
    }
}

void DragAndScaleGesture::TrackSecondFinger() {
    // The interface reports the first finger only; the others are read from the touch devices while it is held.
    for (int finger = 1; finger < engine::InputDevices::MaxTouches; ++finger) {
        const engine::Touch& touch = engine::Input::GetTouch(finger);
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            // A further finger joins only a gesture already under way; it doesn't start one.
            if (!_pointers.empty()) {
                AddPointer(finger, touch.position);
            }
            break;
        case engine::TouchPhase::Moved:
            UpdatePointer(finger, touch.position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            RemovePointer(finger);
            break;
        default:
            break;
        }
    }
}

void DragAndScaleGesture::HandleLateUpdate() {
    if (!_enabled) {
        return;
    }
    TrackSecondFinger();
    RemoveMissingPointers_Hotfix();
    // Raised last, once this frame's touch changes are in.
    CompleteGestureFrame.Raise();
}

void DragAndScaleGesture::HandlePointerDown(engine::PointerEventData& data) {
    if (_enabled) {
        AddPointer(data);
    }
}

void DragAndScaleGesture::HandleBeginDrag(engine::PointerEventData& data) {
    if (_enabled) {
        AddPointer(data);
    }
}

void DragAndScaleGesture::HandleDrag(engine::PointerEventData& data) {
    if (_enabled) {
        UpdatePointer(data);
    }
}

void DragAndScaleGesture::HandlePointerUp(engine::PointerEventData& data) {
    if (_enabled) {
        RemovePointer(data);
    }
}

void DragAndScaleGesture::HandleEndDrag(engine::PointerEventData& data) {
    RemovePointer(data);
}

void DragAndScaleGesture::HandlePointerClick(engine::PointerEventData& data) {
    // A press that became a drag doesn't count as a click.
    if (!data.dragging) {
        Click.Raise(data);
    }
}

} // namespace stowly
