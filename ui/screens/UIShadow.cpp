/*
 * Fades a shadow graphic in and out with tween sequences and reports the end through a callback.
 * Both directions drive one `_fade` value, which `SetFade` turns into the graphic's alpha, while
 * the graphic's enabled flag decides whether it counts as shown. `Enable` works apart from this,
 * on the canvas group's alpha.
 */
#include "ui/screens/UIShadow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace quillora::ui {

void UIShadow::Describe(engine::TypeBuilder<UIShadow>& type) {
    type.Field("_fadeDuration", &UIShadow::_fadeDuration);
    type.Field("_shadow", &UIShadow::_shadow);
    type.Field("_canvasGroup", &UIShadow::_canvasGroup);
}

void UiShadow::Describe(engine::TypeBuilder<UiShadow>& type) {
    type.Base<UIShadow>();
}

void UIShadow::HandleCreated() {
    // The fades change only the shadow's own alpha, from the colour it was authored with.
    if (_shadow) {
        // Read once at creation, before a fade has altered the colour; taking it later could make
        // a half-faded alpha the new full strength.
        _baseColor = _shadow->GetColor();
    }
}

void UIShadow::Show(std::function<void()> callback, float preDelay, float postDelay) {
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    sequence.AppendInterval(preDelay);
    // Nothing changes until `preDelay` has passed, as the reset to clear is itself a step of the
    // sequence. With delays of 0.2 and 0.1 and the default fade of 0.5, the callback comes after
    // 0.8 seconds.
    sequence.AppendCallback([this] {
        SetFade(0.0f);
        SetGraphicEnabled(true);
    });
    sequence.Append(engine::Tweens::To(
                        *this, [this] { return _fade; }, [this](float fade) { SetFade(fade); }, 1.0f, _fadeDuration)
                        .SetEase(engine::Ease::OutSine));
    sequence.AppendInterval(postDelay);
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
    sequence.SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

void UIShadow::Hide(std::function<void()> callback, float preDelay, float postDelay) {
    // Done outside the sequence, so the shadow already covers during `preDelay`, whatever state it
    // was in before.
    SetFade(1.0f);
    SetGraphicEnabled(true);
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    sequence.AppendInterval(preDelay);
    sequence.Append(engine::Tweens::To(
                        *this, [this] { return _fade; }, [this](float fade) { SetFade(fade); }, 0.0f, HideDuration)
                        .SetEase(engine::Ease::InSine));
    sequence.AppendInterval(postDelay);
    sequence.AppendCallback([this, callback = std::move(callback)] {
        // Disabled before the callback runs, so the callback finds `IsShown` false and can show
        // the shadow again without this step undoing it.
        SetGraphicEnabled(false);
        if (callback) {
            callback();
        }
    });
    sequence.SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

void UIShadow::Enable(bool enable) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(enable ? 1.0f : 0.0f);
    }
}

bool UIShadow::IsShown() const {
    return _shadow && _shadow->Enabled();
}

void UIShadow::SetFade(float fade) {
    // Recorded even without a graphic, so `Fade` and the tweens that read it keep working.
    _fade = fade;
    if (_shadow) {
        engine::Color color = _baseColor;
        // Scales the authored alpha: a shadow authored at 0.8 has 0.4 at half fade and never
        // exceeds 0.8 at full fade.
        color.a = _baseColor.a * fade;
        _shadow->SetColor(color);
    }
}

void UIShadow::SetGraphicEnabled(bool enabled) {
    if (_shadow) {
        _shadow->SetEnabled(enabled);
    }
}

void UIShadow::SetShadowGraphic(engine::Graphic* graphic) {
    _shadow = engine::Ref<engine::Graphic>(graphic);
}

} // namespace quillora::ui
