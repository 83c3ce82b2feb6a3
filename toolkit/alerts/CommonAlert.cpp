/*
 * Animates an alert in and out. On show it sets up text, indicator, shade and content, and the end
 * of the content fade starts the closing timer; on close it stops what is running, plays the way
 * out and destroys the scene object. Opening tweens share the alert's address as their id, so they
 * can be stopped together. The positions noted on show are reused on close, so `OnShow` has to run
 * before `OnClose`. View references may be left unset; each is checked before use.
 */
#include "toolkit/alerts/CommonAlert.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "toolkit/alerts/AlertOptions.h"
#include "toolkit/buildinfo/Colors.h"

namespace quillora {
namespace {

// Unscaled, like the other helpers here, so an alert keeps moving while game time is slowed or
// paused.
engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float seconds, engine::Ease ease) {
    engine::Ref<engine::CanvasGroup> target(&group);
    return engine::Tweens::To(
               group, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
               seconds)
        .SetEase(ease)
        .SetUnscaled(true);
}

engine::Tween FadeImage(engine::Image& image, const engine::Color& color, float seconds, engine::Ease ease) {
    engine::Ref<engine::Image> target(&image);
    return engine::Tweens::To(
               image, [target] { return target->GetColor(); },
               [target](const engine::Color& value) { target->SetColor(value); }, color, seconds)
        .SetEase(ease)
        .SetUnscaled(true);
}

engine::Tween MoveLocal(engine::Transform& transform, const engine::Vector3& to, float seconds, engine::Ease ease) {
    return engine::Tweens::To(
               transform, [&transform] { return transform.LocalPosition(); },
               [&transform](const engine::Vector3& value) { transform.SetLocalPosition(value); }, to, seconds)
        .SetEase(ease)
        .SetUnscaled(true);
}

} // namespace

void CommonAlert::Describe(engine::TypeBuilder<CommonAlert>& type) {
    type.Base<Alert>();
    type.Field("_content", &CommonAlert::_content);
    type.Field("_contentCanvasGroup", &CommonAlert::_contentCanvasGroup);
    type.Field("_shade", &CommonAlert::_shade);
    type.Field("_textView", &CommonAlert::_textView);
    type.Field("_localizedText", &CommonAlert::_localizedText);
    type.Field("_loadingIndicator", &CommonAlert::_loadingIndicator);
}

void CommonAlert::OnShow() {
    ShowText();
    if (engine::SceneObject* indicator = _loadingIndicator.Get()) {
        indicator->SetActive(Options().ShowLoadingIndicator);
    }
    ShowShade();
    ShowContent();
}

void CommonAlert::ShowText() {
    if (!_textView) {
        return;
    }
    const std::string message = Options().Message.value_or(std::string());
    std::string text = message;
    if (ui::LocalizedTextModule* localized = _localizedText.Get()) {
        // A key is looked up in the current culture, with the message as its text when the key has none.
        if (Options().LocalizationKey.has_value()) {
            localized->RemoveCustomText();
            localized->SetKey(*Options().LocalizationKey, message);
        } else {
            localized->SetCustomText(message);
        }
        // Refreshed before `Text` is read, so the emptiness test below sees the text for the new
        // key or message.
        localized->UpdateView(true);
        text = localized->Text();
    } else {
        _textView->SetText(text);
    }
    // An empty result hides the text object instead of leaving a blank one.
    _textView->GetSceneObject().SetActive(!text.empty());
}

void CommonAlert::ShowShade() {
    if (!_shade) {
        return;
    }
    // Noted before the shade is cleared, because it is the fade's target: a shade set up with
    // alpha 0.6 drops to 0 and climbs back to 0.6.
    _shadeColor = _shade->GetColor();
    if (!Options().ShowShade) {
        // Made transparent, not switched off; `OnClose` tests the same option and skips the
        // fade-out.
        _shade->SetColor(Colors::TransparentBlack);
        return;
    }
    engine::Color clear = _shadeColor;
    clear.a = 0.0f;
    _shade->SetColor(clear);
    FadeImage(*_shade, _shadeColor, ShadeFadeInSeconds, engine::Ease::Linear).SetId(this);
}

void CommonAlert::ShowContent() {
    if (engine::CanvasGroup* group = _contentCanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        engine::Tween fade = FadeGroup(*group, 1.0f, ContentFadeInSeconds, engine::Ease::OutCubic).SetId(this);
        const float duration = Options().Duration;
        // The timer hangs on the fade's completion, so the fade-in is not counted: with the
        // default of 1.0, closing starts one second after full opacity. The -1 of loading
        // indicators starts no timer.
        if (duration > 0.0f) {
            engine::Ref<CommonAlert> self(this);
            fade.OnComplete([self, duration] {
                if (self) {
                    // Tagged with the same id as the opening tweens, so closing early also cancels
                    // the pending timer.
                    engine::Tweens::Delay(
                        *self, duration,
                        [self] {
                            if (self) {
                                self->Close();
                            }
                        },
                        true)
                        .SetId(self.Get());
                }
            });
        }
    }
    if (engine::RectTransform* content = _content.Get()) {
        engine::Transform& transform = content->GetTransform();
        // The position found here is the end point, and the content starts `HiddenDrop` below it:
        // with a drop of 30, content at y = 100 would rise from 70.
        _visiblePosition = transform.LocalPosition();
        _invisiblePosition = _visiblePosition - engine::Vector3{0.0f, HiddenDrop, 0.0f};
        transform.SetLocalPosition(_invisiblePosition);
        MoveLocal(transform, _visiblePosition, ContentMoveSeconds, engine::Ease::OutExpo).SetId(this);
    }
}

// The id must be the address the tweens were tagged with. `Alert` has several bases, so a pointer
// to another of them can hold a different address and match nothing.
void CommonAlert::StopAnimations() {
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
}

void CommonAlert::OnClose() {
    // Comes first, or an unfinished opening would write the same alpha and position as the closing
    // tweens.
    StopAnimations();
    if (_shade && Options().ShowShade) {
        // Starts from the current colour, so closing halfway through the fade-in does not jump to
        // the full shade.
        engine::Color clear = _shade->GetColor();
        clear.a = 0.0f;
        FadeImage(*_shade, clear, ShadeFadeOutSeconds, engine::Ease::InCubic);
    }
    if (engine::RectTransform* content = _content.Get()) {
        MoveLocal(content->GetTransform(), _invisiblePosition, ContentMoveSeconds, engine::Ease::InExpo);
    }
    // Held as a `Ref` and tested in `destroy`, since the object may be gone before the fade ends.
    engine::Ref<engine::SceneObject> object(&GetSceneObject());
    auto destroy = [object] {
        if (object) {
            engine::SceneObject::Destroy(*object);
        }
    };
    // The content fade alone decides when the object goes; the shade and move tweens are not
    // waited for. Without a canvas group it is destroyed at once.
    if (engine::CanvasGroup* group = _contentCanvasGroup.Get()) {
        FadeGroup(*group, 0.0f, ContentFadeOutSeconds, engine::Ease::InCubic).OnComplete(destroy);
    } else {
        destroy();
    }
}

} // namespace quillora
