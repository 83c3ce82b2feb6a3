#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class RectTransform;

/// A horizontal slider: a press or a drag along its rectangle sets the value, from `MinValue` at the left edge to
/// `MaxValue` at the right one. The value always lies in that range and, with `WholeNumbers`, is whole; the fill
/// rectangle stretches to it and the handle sits on it. Works at any time scale. Main thread only.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    /// Raised with the new value whenever it changes, also when a new range or `WholeNumbers` moves it; not by
    /// `SetValueWithoutNotify`.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps to the range (and rounds, half to even, with whole numbers); raises when the result differs.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    /// The value is clamped into the new range at once, with the event.
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    /// Where the value lies in the range, 0 to 1; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    /// Stretched from the left edge to the value; may be null.
    void SetFillRect(RectTransform* rect);
    /// Centred on the value; may be null.
    void SetHandleRect(RectTransform* rect);

    void HandlePointerDown(PointerEventData& data) override;
    void HandleInitializePotentialDrag(PointerEventData& data) override;
    void HandleDrag(PointerEventData& data) override;

protected:
    void HandleEnabled() override;

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void FollowPointer(const PointerEventData& data);
    void ShowValue();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

} // namespace engine
