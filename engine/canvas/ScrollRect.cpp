/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, coasting and direct
 * positioning. These paths refresh the cached bounds with `UpdateBounds`, work out a wanted
 * anchored position, correct it with `CalculateOffset` where the movement type asks for it, and
 * pass it to `SetContentPosition`, which moves the content and raises the event. The bounds
 * describe the content's current place, so they must be fresh before an offset is calculated.
 * While dragging, the late update measures velocity; otherwise it lets `Settle` coast or spring
 * back.
 */
#include "engine/canvas/ScrollRect.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"

namespace engine {
namespace {

// How strongly elastic content resists being pulled past the edge.
constexpr float RubberFactor = 0.55f;
// Speeds below this (canvas units per second) count as stopped.
constexpr float RestSpeed = 1.0f;
// How quickly the measured drag velocity follows the finger, per second.
constexpr float VelocitySmoothing = 10.0f;

// Turns a pull past the edge into the smaller distance shown, keeping its sign. The result
// approaches `viewSize` but stays below it: a pull of 100 in a view of 100 gives (1 - 1 / 1.55) *
// 100, about 35.5. An empty view returns zero before the division.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::abs(overStretching) * RubberFactor / viewSize + 1.0f)) * viewSize *
           Sign(overStretching);
}

} // namespace

// Only the settings are registered; velocity, drag state and bounds are working values rebuilt
// while running.
void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("_content", &ScrollRect::_content);
    type.Field("_viewport", &ScrollRect::_viewport);
    type.Field("_horizontal", &ScrollRect::_horizontal);
    type.Field("_vertical", &ScrollRect::_vertical);
    type.Field("_movementType", &ScrollRect::_movementType);
    type.Field("_elasticity", &ScrollRect::_elasticity);
    type.Field("_inertia", &ScrollRect::_inertia);
    type.Field("_decelerationRate", &ScrollRect::_decelerationRate);
    type.Field("_scrollSensitivity", &ScrollRect::_scrollSensitivity);
}

void DescribeEnum(EnumBuilder<MovementType>& type) {
    type.Value("Unrestricted", MovementType::Unrestricted)
        .Value("Elastic", MovementType::Elastic)
        .Value("Clamped", MovementType::Clamped);
}

void ScrollRect::SetContent(RectTransform* content) {
    _content = content != nullptr ? Ref<RectTransform>(*content) : Ref<RectTransform>();
}

// Falls back to the object's own rectangle when no viewport is set or the one set is gone. The
// result can still be null, so callers check it.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport != nullptr ? Ref<RectTransform>(*viewport) : Ref<RectTransform>();
}

// With no viewport or content this returns early and the previous bounds stay in place.
void ScrollRect::UpdateBounds() {
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (viewport == nullptr || content == nullptr) {
        return;
    }
    const Rect view = viewport->GetRect();
    _viewBounds = {view.Min(), view.Max()};
    Vector2 low{Infinity, Infinity};
    Vector2 high{-Infinity, -Infinity};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = viewport->GetTransform().InverseTransformPoint(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    // Content smaller than the view is treated as the view's size, grown about its pivot.
    const Vector2 pivot = content->Pivot();
    // Padding guarantees content at least as large as the view, so `CalculateOffset` never finds
    // gaps on both sides of an axis. Content 100 wide in a view of 300 lacks 200: a pivot of 0.5
    // adds 100 to each side, a pivot of 0 adds all 200 to the high side.
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = _viewBounds.Size()[axis] - (high[axis] - low[axis]);
        if (missing > 0.0f) {
            low[axis] -= missing * pivot[axis];
            high[axis] += missing * (1.0f - pivot[axis]);
        }
    }
    _contentBounds = {low, high};
}

// Gives the correction that closes the gap left at an edge if the content moved by `delta`; zero
// means no gap. With a view of 0 to 100 and content of 0 to 300, a delta of 20 gives -20, and a
// delta of -250 leaves the right side at 50 and gives 50. An axis that does not scroll gets no
// correction.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 min = _contentBounds.min + delta;
    const Vector2 max = _contentBounds.max + delta;
    if (_horizontal) {
        if (min.x > _viewBounds.min.x) {
            offset.x = _viewBounds.min.x - min.x;
        } else if (max.x < _viewBounds.max.x) {
            offset.x = _viewBounds.max.x - max.x;
        }
    }
    if (_vertical) {
        if (max.y < _viewBounds.max.y) {
            offset.y = _viewBounds.max.y - max.y;
        } else if (min.y > _viewBounds.min.y) {
            offset.y = _viewBounds.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        // `NormalizedPosition` reads the cached bounds, so they must be refreshed before listeners
        // get the value.
        UpdateBounds();
        OnValueChanged.Raise(NormalizedPosition());
    }
}

// The cursor is measured in the viewport's space, since the content's own space moves with the
// drag and would feed back into it.
bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    RectTransform* viewport = Viewport();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return viewport != nullptr &&
           RectTransform::ScreenPointToLocalPoint(*viewport, data.position,
                                                  canvas != nullptr ? canvas->EventCamera() : nullptr, local);
}

// Pressing stops coasting at once, even if no drag follows.
void ScrollRect::HandleInitializePotentialDrag(PointerEventData&) {
    _velocity = Vector2::Zero();
    OnPotentialDrag.Raise();
}

void ScrollRect::HandleBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || _content.Get() == nullptr) {
        return;
    }
    UpdateBounds();
    // On failure `_dragging` is not set here, so drag events without an earlier start are ignored.
    if (!LocalCursor(data, _pointerStart)) {
        return;
    }
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::HandleDrag(PointerEventData& data) {
    Vector2 cursor;
    if (!_dragging || _content.Get() == nullptr || !LocalCursor(data, cursor)) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag, not added up per event, so resistance applies to the
    // whole pull and moving the finger back retraces the path.
    Vector2 position = _contentStart + (cursor - _pointerStart);
    // The bounds belong to the present position, so the offset is asked for the step from there to
    // the wanted one.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The content is already back at the edge here; subtracting the damped offset,
                // which points inwards, lets it out again. A pull of 100 past the edge of a view
                // of 100 has offset -100 and ends about 35.5 outside.
                position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
            }
        }
    }
    SetContentPosition(position);
}

// `_velocity` is kept, so the next late update can coast with the speed measured during the drag.
void ScrollRect::HandleEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::HandleScroll(PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // A wheel moves a view that only scrolls one way along that way, whichever wheel axis turned.
    if (_vertical && !_horizontal && std::abs(delta.x) > std::abs(delta.y)) {
        delta.y = delta.x;
    }
    if (_horizontal && !_vertical && std::abs(delta.y) > std::abs(delta.x)) {
        delta.x = delta.y;
    }
    // Turning the wheel up shows what lies above: the content moves down.
    Vector2 position = content->AnchoredPosition() + Vector2{delta.x, -delta.y} * _scrollSensitivity;
    // Elastic content may pass the edge here; `Settle` brings it back in later frames.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentPosition(position);
}

void ScrollRect::HandleLateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const float deltaTime = Time::UnscaledDeltaTime();
    // Guards the division below. `_previousPosition` is kept too, so movement made meanwhile is
    // measured over the next frame that has a length.
    if (deltaTime <= 0.0f) {
        return;
    }
    UpdateBounds();
    if (!_dragging) {
        Settle(deltaTime);
    } else if (_inertia) {
        const Vector2 measured = (content->AnchoredPosition() - _previousPosition) / deltaTime;
        // At 60 frames per second the newest measurement weighs about one sixth, which evens out
        // uneven pointer movement.
        _velocity = Vector2::Lerp(_velocity, measured, deltaTime * VelocitySmoothing);
    }
    // Recorded on frames without a drag too, so that a new drag does not measure from an old
    // position.
    _previousPosition = content->AnchoredPosition();
}

// Needs content and fresh bounds, both ensured by `HandleLateUpdate`. Each axis is handled alone,
// so one can spring back while the other coasts.
void ScrollRect::Settle(float deltaTime) {
    RectTransform& content = *_content;
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (offset == Vector2::Zero() && _velocity == Vector2::Zero()) {
        return;
    }
    Vector2 position = content.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            // The spring starts from the current velocity and hands its own back, so coasting past
            // an edge turns into the return without a jump in speed.
            float speed = _velocity[axis];
            position[axis] =
                SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, Infinity, deltaTime);
            _velocity[axis] = std::abs(speed) < RestSpeed ? 0.0f : speed;
        } else if (_inertia) {
            // The power makes the decay independent of frame rate: at a rate of 0.135, a speed of
            // 1000 falls to 135 after one second, however many frames that takes.
            _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
            if (std::abs(_velocity[axis]) < RestSpeed) {
                _velocity[axis] = 0.0f;
            }
            position[axis] += _velocity[axis] * deltaTime;
        } else {
            _velocity[axis] = 0.0f;
        }
    }
    // Clamping comes after both axes have moved, and also returns content that was already outside
    // in a single step.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content.AnchoredPosition());
    }
    SetContentPosition(position);
}

// Ends the drag as well, so enabling again does not resume it; a new begin event is required.
void ScrollRect::HandleDisabled() {
    _dragging = false;
    _velocity = Vector2::Zero();
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        // The hidden length is what can be scrolled. Content of 300 in a view of 100 hides 200;
        // with its low edge 50 below the view's, the result is 50 / 200 = 0.25.
        const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
        normalized[axis] = hidden > 0.0f ? (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden : 0.0f;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
        // The inverse of `NormalizedPosition`: 0.25 with 200 hidden puts the content's low edge 50
        // below the view's. Values outside 0 to 1 are not limited here.
        const float wantedMin = _viewBounds.min[axis] - position[axis] * hidden;
        anchored[axis] += wantedMin - _contentBounds.min[axis];
    }
    SetContentPosition(anchored);
}

} // namespace engine
