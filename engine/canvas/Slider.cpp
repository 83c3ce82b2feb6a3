/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Pointer presses and drags become a fraction of the slider's own width, which joins the setters
 * in `Set`. There the value is constrained, stored, shown and, if asked, announced, in that order.
 */
#include "engine/canvas/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>();
    type.Field("_minValue", &Slider::_minValue);
    type.Field("_maxValue", &Slider::_maxValue);
    type.Field("_wholeNumbers", &Slider::_wholeNumbers);
    type.Field("_value", &Slider::_value);
    type.Field("_fillRect", &Slider::_fillRect);
    type.Field("_handleRect", &Slider::_handleRect);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    // `Set` returns early when the value survives the new range, yet its place in the range has
    // moved: 5 in 0 to 10 sits at 0.5, but at 0.75 once the minimum is -10.
    ShowValue();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    ShowValue();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    // An empty range would divide by zero, so it counts as the left edge.
    return range == 0.0f ? 0.0f : std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    // In a range of 0 to 10, 0.37 gives 3.7; with whole numbers that becomes 4, and the handle
    // snaps to 0.4.
    Set(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f), true);
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect != nullptr ? Ref<RectTransform>(*rect) : Ref<RectTransform>();
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect != nullptr ? Ref<RectTransform>(*rect) : Ref<RectTransform>();
    ShowValue();
}

void Slider::HandlePointerDown(PointerEventData& data) {
    // The base records the press first, even when the control is not interactable and the value
    // stays put.
    Selectable::HandlePointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        FollowPointer(data);
    }
}

void Slider::HandleInitializePotentialDrag(PointerEventData& data) {
    // A slider follows the finger from its first pixel; waiting for the threshold would make it jump.
    data.useDragThreshold = false;
}

void Slider::HandleDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        FollowPointer(data);
    }
}

void Slider::HandleEnabled() {
    Selectable::HandleEnabled();
    // Described fields are bound directly, without `Constrain`, so the value is brought into range
    // here, silently. `ShowValue` follows because `Set` skips it when nothing changed.
    Set(_value, false);
    ShowValue();
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    // Compares after constraining, so dragging from 3 to 3.4 with whole numbers raises no event.
    if (constrained == _value) {
        return;
    }
    _value = constrained;
    // Shown before the event, so listeners find value and rectangles in step.
    ShowValue();
    if (notify) {
        OnValueChanged.Raise(_value);
    }
}

float Slider::Constrain(float value) const {
    // `Clamp` is total: the minimum wins over a maximum below it.
    float constrained = std::max(std::min(value, _maxValue), _minValue);
    if (_wholeNumbers) {
        constrained = std::nearbyint(constrained);
    }
    return constrained;
}

void Slider::FollowPointer(const PointerEventData& data) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPoint(*rect, data.position,
                                                canvas != nullptr ? canvas->EventCamera() : nullptr, local)) {
        return;
    }
    const Rect area = rect->GetRect();
    // A rectangle without width has no fraction to compute, and zero would be a divisor below.
    if (area.width <= 0.0f) {
        return;
    }
    // `area.x` is the left edge in local space: with x at -100 and a width of 200, a local 50
    // gives 0.75. Positions beyond the ends are clamped by `SetNormalizedValue`.
    SetNormalizedValue((local.x - area.x) / area.width);
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        // Only the horizontal anchors move; the vertical ones keep their values. At 0.3 the fill
        // spans 0 to 0.3, and both handle anchors sit at 0.3.
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handleRect.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

} // namespace engine
