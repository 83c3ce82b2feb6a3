#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "ui/controls/UINumberValue.h"

namespace quillora::ui {

/// A whole-number text that can count to a new value.
class UIIntTextValue : public UINumberValue<int> {
public:
    static void Describe(engine::TypeBuilder<UIIntTextValue>& type);

    /// Stops a running count and counts from the value shown now to `value` over `duration` unscaled seconds
    /// (out-quint), redrawing at each step.
    void AnimateTo(int value, float duration);
    /// Whether a count runs.
    bool IsAnimating() const { return _tween.IsActive(); }

protected:
    void HandleDestroyed() override;

private:
    engine::Tween _tween;
    float _tweener = 0.0f; // the count's own fractional value
};

/// A fractional-number text that can count to a new value.
class UIFloatTextValue : public UINumberValue<float> {
public:
    static void Describe(engine::TypeBuilder<UIFloatTextValue>& type);

    /// As `UIIntTextValue::AnimateTo`.
    void AnimateTo(float value, float duration);
    bool IsAnimating() const { return _tween.IsActive(); }

protected:
    void HandleDestroyed() override;

private:
    engine::Tween _tween;
};

/// The older name of `UIIntTextValue`; it adds nothing.
class UiIntTextValue final : public UIIntTextValue {
public:
    static void Describe(engine::TypeBuilder<UiIntTextValue>& type) { type.Base<UIIntTextValue>(); }
};

} // namespace quillora::ui
