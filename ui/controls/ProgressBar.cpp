/*
 * Draws a fraction as fill and percentage, and holds two independent components that spin their
 * transform. The bar pushes its state out only when a value is set, while the rotators work every
 * frame: one adds to the current rotation, the other computes it afresh from a start angle and
 * elapsed time.
 */
#include "ui/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora::ui {
namespace {
constexpr float PercentPerUnit = 100.0f;
constexpr float FullTurn = 360.0f;
} // namespace

void ProgressBar::Describe(engine::TypeBuilder<ProgressBar>& type) {
    type.Field("_group", &ProgressBar::_group);
    type.Field("_fill", &ProgressBar::_fill);
    type.Field("_text", &ProgressBar::_text);
    type.Field("_value", &ProgressBar::_value);
}

// Only swaps the references; new parts show the current value after the next `SetValue`.
void ProgressBar::SetParts(engine::Image* fill, engine::Text* text) {
    _fill = engine::Ref<engine::Image>(fill);
    _text = engine::Ref<engine::Text>(text);
}

// An input of 1.7 is stored and raised as 1. The parts are redrawn before listeners run, and the
// event comes even when the value is unchanged.
void ProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateComponents();
    OnValueChanged.Raise(_value);
}

void ProgressBar::UpdateComponents() {
    if (_text) {
        // The cast drops the fraction instead of rounding, so 0.456 reads "45%".
        _text->SetText(std::to_string(static_cast<int>(_value * PercentPerUnit)) + "%");
    }
    if (_fill) {
        _fill->SetFillAmount(_value);
    }
}

float ProgressBar::Alpha() const {
    return _group ? _group->Alpha() : 1.0f;
}

void ProgressBar::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

void Rotator::Describe(engine::TypeBuilder<Rotator>& type) {
    type.Field("_speed", &Rotator::_speed);
}

void Rotator::HandleUpdate() {
    engine::Transform& transform = GetTransform();
    // The step ignores frame time: the default -0.1 makes -6 degrees a second at 60 frames a
    // second.
    transform.SetLocalRotation(transform.LocalRotation() * engine::Quaternion::Euler(0.0f, 0.0f, _speed));
}

void DiscreteRotator::Describe(engine::TypeBuilder<DiscreteRotator>& type) {
    type.Field("_angularSpeed", &DiscreteRotator::_angularSpeed);
    type.Field("_discreteAngle", &DiscreteRotator::_discreteAngle);
}

// Takes the current z angle as the new start, so a re-enabled rotator goes on from where it
// stopped.
void DiscreteRotator::HandleEnabled() {
    _time = 0.0f;
    _phase = GetTransform().LocalEulerAngles().z;
}

void DiscreteRotator::HandleUpdate() {
    if (_angularSpeed == 0.0f) {
        return;
    }
    const float period = FullTurn / _angularSpeed;
    // Keeps the time within one turn, 6 seconds at speed 60. A negative speed gives a negative
    // period, so this runs every frame, and `fmod` keeps the sign of the time.
    if (_time >= period) {
        _time = std::fmod(_time, period);
    }
    // With the defaults, 0.25 seconds is 15 degrees, or 1.5 steps, floored to 1: the pose is
    // `_phase` + 10. `abs` leaves the sign of the count to the speed.
    const float steps = std::floor(_time * _angularSpeed / std::abs(_discreteAngle));
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, _phase + _discreteAngle * steps));
    // Advanced after posing, so the first update after enabling shows the start angle itself.
    _time += engine::Time::UnscaledDeltaTime();
}

} // namespace quillora::ui
