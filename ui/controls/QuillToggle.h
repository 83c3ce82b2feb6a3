#pragma once

#include <string>

#include "engine/canvas/Toggle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "ui/controls/IQuillUi.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Text;
} // namespace engine

namespace quillora::ui {

/// The animated on/off switch: a change slides the knob to its on or off place and turns the background to the on
/// or off colour (0.4 unscaled seconds, out-expo), with a click and a selection haptic, except for the first change
/// after creation, which is silent. Main thread only.
class QuillToggle : public engine::Toggle, public IQuillUi {
public:
    static constexpr float SwitchingTime = 0.4f;

    /// Stored under "_group", "_switch", "_back", "_text", "_customSfx", "_onColor", "_onPosition", "_offColor" and
    /// "_offPosition".
    static void Describe(engine::TypeBuilder<QuillToggle>& type);

    /// Sets the value (the change runs only when it differs), then puts knob and colour in place at once.
    void InitWith(bool value);

    /// The label's text; "" without a label.
    std::string Text() const;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::Transform& UiTransform() const override { return GetTransform(); }
    const engine::Lifetime& UiLifetime() const override { return GetLifetime(); }

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void OnChanged(bool value);
    void KillTweens();

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Graphic> _switch;
    engine::Ref<engine::Graphic> _back;
    engine::Ref<engine::Text> _text;
    std::string _customSfx;
    engine::Color _onColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Vector3 _onPosition;
    engine::Color _offColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Vector3 _offPosition;
    bool _isInited = false;
    engine::Tween _switchTweener;
    engine::Tween _colorTweener;
};

} // namespace quillora::ui
