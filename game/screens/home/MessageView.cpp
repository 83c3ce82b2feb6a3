/*
 * Runs a message's pop-up and disappearance as a pair of tweens, one for scale and one for alpha,
 * both filed under the view's id so that one `Kill` stops them together. `Show` resets to hidden
 * before it animates, `Hide` animates back, and `ShowHint` chains the two through the completion
 * callback.
 */
#include "game/screens/home/MessageView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly::home {

namespace {

constexpr float FadeSeconds = 0.15f;

} // namespace

void MessageView::Describe(engine::TypeBuilder<MessageView>& type) {
    type.Field("_rootCanvasGroup", &MessageView::_rootCanvasGroup);
    type.Field("_text", &MessageView::_text);
    type.Field("_localizedText", &MessageView::_localizedText);
}

void MessageView::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _rootCanvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void MessageView::Show(const std::string& textKey, float delay, std::function<void()> callback) {
    GetSceneObject().SetActive(true);
    HideImmediate();
    _textKey = textKey;
    if (quillora::ui::LocalizedTextModule* text = _localizedText.Get()) {
        text->SetKey(textKey, true);
    }
    _isMessageShown = true;
    Animate(1.0f, engine::Ease::OutBack, delay, delay, std::move(callback));
}

// The hide is started from the completion of the show, so `duration` counts from the end of the
// pop-up. If the view is gone by then, the callback is dropped.
void MessageView::ShowHint(const std::string& textKey, float duration, float delay, std::function<void()> callback) {
    engine::Ref<MessageView> self(*this);
    Show(textKey, delay, [self, duration, callback = std::move(callback)]() mutable {
        if (self) {
            self->Hide(duration, std::move(callback));
        }
    });
}

void MessageView::Hide(float delay, std::function<void()> callback) {
    // With no message showing, the callback is not run either. The flag falls as soon as hiding
    // begins, so a second call during the delay or the animation has no effect.
    if (!_isMessageShown) {
        return;
    }
    _isMessageShown = false;
    engine::Tweens::Kill(engine::TweenId(this));
    // The fade starts half way through the shrinking so that both end together: with a delay of 2
    // the scale runs from 2 to 2.3 seconds and the alpha from 2.15 to 2.3.
    Animate(0.0f, engine::Ease::InBack, delay, delay + FadeSeconds, std::move(callback));
}

void MessageView::Animate(float to, engine::Ease ease, float delay, float fadeDelay, std::function<void()> callback) {
    engine::TransformTweens::Scale(GetTransform(), to, Duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this))
        .OnComplete([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        });
    // The tween's functions check this reference on use, as the view or its canvas group may go
    // while the tween is pending.
    engine::Ref<MessageView> self(*this);
    engine::Tweens::To(
        *this, [self] { return self && self->_rootCanvasGroup ? self->_rootCanvasGroup->Alpha() : 0.0f; },
        [self](float alpha) {
            if (self) {
                self->SetAlpha(alpha);
            }
        },
        to, FadeSeconds)
        .SetDelay(fadeDelay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this));
}

void MessageView::HideImmediate() {
    engine::Tweens::Kill(engine::TweenId(this));
    GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    SetAlpha(0.0f);
    _isMessageShown = false;
}

void MessageView::HandleDestroyed() {
    // Stops the pending tweens, which would otherwise go on working on a destroyed view.
    engine::Tweens::Kill(engine::TweenId(this));
    _isMessageShown = false;
}

} // namespace stowly::home
