#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/controls/IQuillUi.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {

/// A bar that shows a fraction 0 to 1 as an image's fill and as a whole percentage ("99%" for 0.999).
class ProgressBar : public engine::Component, public IQuillUi {
public:
    /// Stored under "_group", "_fill", "_text" and "_value".
    static void Describe(engine::TypeBuilder<ProgressBar>& type);

    float Value() const { return _value; }
    /// Stores the value clamped to 0..1, redraws and raises `OnValueChanged` with it.
    void SetValue(float value);

    engine::Event<float> OnValueChanged;

    /// The group's alpha; 1 without a group, whose writes are ignored.
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::Transform& UiTransform() const override { return GetTransform(); }
    const engine::Lifetime& UiLifetime() const override { return GetLifetime(); }

    void SetParts(engine::Image* fill, engine::Text* text);

protected:
    /// Writes the percentage text and the fill amount.
    virtual void UpdateComponents();

private:
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Text> _text;
    float _value = 0.0f;
};

/// Turns its transform about its own forward axis by `_speed` degrees every frame (so faster at higher frame rates).
class Rotator final : public engine::Component {
public:
    /// Stored under "_speed" (degrees a frame, -0.1 by default).
    static void Describe(engine::TypeBuilder<Rotator>& type);

protected:
    void HandleUpdate() override;

private:
    float _speed = -0.1f;
};

/// Turns its transform about z in steps of `_discreteAngle` degrees at `_angularSpeed` degrees a second of unscaled
/// time: the defaults jump 10 degrees six times a second. A speed of 0 never moves.
class DiscreteRotator final : public engine::Component {
public:
    /// Stored under "_angularSpeed" and "_discreteAngle".
    static void Describe(engine::TypeBuilder<DiscreteRotator>& type);

protected:
    void HandleEnabled() override;
    void HandleUpdate() override;

private:
    float _angularSpeed = 60.0f;
    float _discreteAngle = 10.0f;
    float _time = 0.0f;
    float _phase = 0.0f;
};

} // namespace quillora::ui
