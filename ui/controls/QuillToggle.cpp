/*
 * Turns value changes of the toggle into a knob slide, a background fade, a sound and a haptic,
 * all from one handler subscribed to the toggle's own event. The two running tweens are kept in
 * fields and killed before new ones start, before a direct placement and at destruction.
 * `InitWith` goes through the same handler and then replaces its animation with the end state.
 */
#include "ui/controls/QuillToggle.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/haptics/HapticService.h"
#include "toolkit/haptics/HapticServiceExtensions.h"

namespace quillora::ui {

void QuillToggle::Describe(engine::TypeBuilder<QuillToggle>& type) {
    type.Base<engine::Toggle>();
    type.Field("_group", &QuillToggle::_group);
    type.Field("_switch", &QuillToggle::_switch);
    type.Field("_back", &QuillToggle::_back);
    type.Field("_text", &QuillToggle::_text);
    type.Field("_customSfx", &QuillToggle::_customSfx);
    type.Field("_onColor", &QuillToggle::_onColor);
    type.Field("_onPosition", &QuillToggle::_onPosition);
    type.Field("_offColor", &QuillToggle::_offColor);
    type.Field("_offPosition", &QuillToggle::_offPosition);
}

void QuillToggle::HandleCreated() {
    Toggle::HandleCreated();
    // Switches off the toggle's own state transition, which leaves the look to the tweens below.
    SetTransition(engine::SelectionTransition::None);
    OnValueChanged.Subscribe(*this, &QuillToggle::OnChanged);
}

void QuillToggle::HandleDestroyed() {
    KillTweens();
    Toggle::HandleDestroyed();
}

void QuillToggle::KillTweens() {
    _switchTweener.Kill();
    _colorTweener.Kill();
}

void QuillToggle::OnChanged(bool value) {
    // Fast toggling starts a change within the 0.4 seconds of the last one; the old tweens would
    // pull towards the opposite end.
    KillTweens();
    if (_switch) {
        _switchTweener = engine::TransformTweens::LocalMove(_switch->GetTransform(), value ? _onPosition : _offPosition,
                                                            SwitchingTime)
                             .SetEase(engine::Ease::OutExpo)
                             .SetUnscaled(true);
    }
    if (_back) {
        // The two lambdas capture this plain pointer, so they may run only while the graphic
        // exists.
        engine::Graphic* back = _back.Get();
        _colorTweener =
            engine::Tweens::To(
                *back, [back] { return back->GetColor(); }, [back](engine::Color color) { back->SetColor(color); },
                value ? _onColor : _offColor, SwitchingTime)
                .SetEase(engine::Ease::OutExpo)
                .SetUnscaled(true);
    }
    // The first change skips sound and haptic and just sets the flag, whichever caller made it;
    // its tweens still run.
    if (_isInited) {
        // An empty name selects the shared default click; a custom one is looked up by name at
        // each audible change.
        auto clip = _customSfx.empty() ? AudioLibrary::Instance().DefaultToggleClick()
                                       : engine::SoundLibrary::Shared().Load(_customSfx);
        AudioService::Instance().PlaySfx(std::move(clip));
        HapticServiceExtensions::DoSelection(HapticService::Instance());
    }
    _isInited = true;
}

void QuillToggle::InitWith(bool value) {
    SetIsOn(value);
    // `SetIsOn` may just have started tweens through `OnChanged`; left running, they would move
    // knob and colour away from the values set next.
    KillTweens();
    if (_switch) {
        _switch->GetTransform().SetLocalPosition(value ? _onPosition : _offPosition);
    }
    if (_back) {
        _back->SetColor(value ? _onColor : _offColor);
    }
}

std::string QuillToggle::Text() const {
    return _text ? _text->GetText() : std::string();
}

float QuillToggle::Alpha() const {
    return _group ? _group->Alpha() : 0.0f;
}

void QuillToggle::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

} // namespace quillora::ui
