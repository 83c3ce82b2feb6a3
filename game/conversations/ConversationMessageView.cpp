/*
 * Shows one message at a time in a bubble that pops in, follows its speaker and pops out. Showing
 * stores the message and its bindings, and each late update uses them to place the bubble until
 * hiding clears them. The visible flag drops as soon as hiding begins, while the object stays
 * active until the animation ends, so the two states can differ. All the tweens share one tag,
 * which lets a new show or hide cancel whatever is still running.
 */
#include "game/conversations/ConversationMessageView.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/conversations/ConversationBindings.h"
#include "game/records/GameSettings.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly::home {
namespace {

constexpr float FadeInDuration = 0.15f; // real seconds
constexpr float FadeOutDelay = 0.15f;   // real seconds

// The view's address serves as the tag, so one kill ends its scaling, its fades and its auto-hide
// timer.
engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetSceneObject().SetActive(active);
    }
}

engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, float duration) {
    engine::Ref<engine::CanvasGroup> target(group);
    // The accessors hold a checked reference, so a group destroyed during the fade reads as 0 and
    // ignores writes.
    return engine::Tweens::To(
        group, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        alpha, duration);
}

} // namespace

void ConversationMessageView::Describe(engine::TypeBuilder<ConversationMessageView>& type) {
    type.Field("_rootCanvasGroup", &ConversationMessageView::_rootCanvasGroup);
    type.Field("_rootLayoutGroup", &ConversationMessageView::_rootLayoutGroup);
    type.Field("_tail", &ConversationMessageView::_tail);
    type.Field("_tailBase", &ConversationMessageView::_tailBase);
    type.Field("_content", &ConversationMessageView::_content);
    type.Field("_text", &ConversationMessageView::_text);
    type.Field("_localizedText", &ConversationMessageView::_localizedText);
}

engine::RectTransform& ConversationMessageView::GetRectTransform() {
    return *GetComponent<engine::RectTransform>();
}

bool ConversationMessageView::IsOnScreen() const {
    return GetSceneObject().ActiveInHierarchy();
}

void ConversationMessageView::Initialize(engine::RectTransform& viewport) {
    _viewport = engine::Ref<engine::RectTransform>(viewport);
    HideImmediate();
}

void ConversationMessageView::KillTweens() {
    engine::Tweens::Kill(TagOf(this));
}

void ConversationMessageView::Show(const Message& message, ConversationBindings* bindings) {
    // Resets scale and alpha to zero, so the replacing message pops in from nothing. A bubble
    // already animating out skips this and grows again from its current size.
    if (_isVisible) {
        Hide(false);
    }
    _isVisible = true;
    _message = message;
    _bindings = bindings;
    if (_localizedText) {
        _localizedText->SetKey(message.Text(), false);
    }
    const bool withTail = message.Source() != MessageSource::None;
    if (_rootLayoutGroup) {
        engine::RectOffset padding = _rootLayoutGroup->Padding();
        // Only the bottom side changes, to 37 with a tail and 0 without; the other sides keep
        // their values.
        padding.bottom = withTail ? static_cast<float>(TailPadding) : 0.0f;
        _rootLayoutGroup->SetPadding(padding);
    }
    SetActive(_tail.Get(), withTail);
    SetActive(_tailBase.Get(), withTail);
    // Placed before activation, so the bubble does not first appear where the previous message
    // left it.
    UpdateAnchoredPosition();

    GetSceneObject().SetActive(true);
    // A hide animation may still be running here, and it would pull against the new scale and
    // fade.
    KillTweens();
    engine::TransformTweens::Scale(GetTransform(), 1.0f, Duration)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled(true)
        .SetId(TagOf(this))
        .OnComplete([self = engine::Ref<ConversationMessageView>(*this)] {
            const auto gameSettings = GameSettings::Instance();
            // Without auto-hide the bubble stays until something calls Hide.
            if (!self || gameSettings == nullptr || !gameSettings->GetHomeGeneralSettings().MessageAutoHide()) {
                return;
            }
            const HomeGeneralSettings& settings = gameSettings->GetHomeGeneralSettings();
            // The wait begins once the 0.3 s pop-in is over, not at Show. It carries the view's
            // tag, so hiding or replacing the message cancels it; otherwise an old timer could
            // close a later message.
            engine::Tweens::Delay(
                *self, settings.MessageAutoHideTime(),
                [self] {
                    if (self) {
                        self->Hide(false);
                    }
                },
                true)
                .SetId(TagOf(self.Get()));
        });
    if (_rootCanvasGroup) {
        FadeTo(*_rootCanvasGroup, 1.0f, FadeInDuration).SetUnscaled(true).SetId(TagOf(this));
    }
}

void ConversationMessageView::HideImmediate() {
    // Running tweens go first, or they could overwrite the scale and alpha set below.
    KillTweens();
    GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetAlpha(0.0f);
    }
    GetSceneObject().SetActive(false);
    _isVisible = false;
}

void ConversationMessageView::Hide(bool animate) {
    // A second call does nothing, so Hide(false) does not cut short a hide that is already
    // animating.
    if (!_isVisible) {
        return;
    }
    // Clearing these before the animation freezes the bubble in place and ends the use of the
    // bindings, which may be destroyed while it shrinks.
    _message.reset();
    _bindings = nullptr;
    _isVisible = false;
    if (!animate) {
        HideImmediate();
        return;
    }
    KillTweens();
    engine::TransformTweens::Scale(GetTransform(), 0.0f, Duration)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled(true)
        .SetId(TagOf(this))
        .OnComplete([self = engine::Ref<ConversationMessageView>(*this)] {
            // A Show in the meantime makes the bubble visible again, and its object must then stay
            // active.
            if (self && !self->_isVisible) {
                self->GetSceneObject().SetActive(false);
            }
        });
    if (_rootCanvasGroup) {
        // The 0.15 s delay plus the 0.15 s fade end together with the 0.3 s shrink.
        FadeTo(*_rootCanvasGroup, 0.0f, FadeInDuration).SetDelay(FadeOutDelay).SetUnscaled(true).SetId(TagOf(this));
    }
}

float ConversationMessageView::ClampShift(float x, float contentMin, float contentMax, float viewportMin,
                                          float viewportMax) {
    // A body spanning -100 to 100 at x = 350 in a viewport of -400 to 400 reaches 450, so the
    // shift is -50. If it overflows on both sides the two terms offset each other: -150 to 150 at
    // 0 in -100 to 100 gives 50 - 50 = 0.
    return std::max(0.0f, viewportMin - (x + contentMin)) + std::min(0.0f, viewportMax - (x + contentMax));
}

void ConversationMessageView::UpdateAnchoredPosition() {
    // Without bindings the bubble keeps the position its owner gave it.
    if (_bindings == nullptr || !_message) {
        return;
    }
    const engine::Vector2 p = _bindings->GetMessageSourceAnchoredPosition(_message->Source());
    GetRectTransform().SetAnchoredPosition(p);
    if (!_viewport || !_content) {
        return;
    }
    const engine::Rect viewport = _viewport->GetRect();
    const engine::Rect content = _content->GetRect();
    const float shift = ClampShift(p.x, content.XMin(), content.XMax(), viewport.XMin(), viewport.XMax());
    if (_rootLayoutGroup) {
        if (auto* body = _rootLayoutGroup->GetComponent<engine::RectTransform>()) {
            // The root stays at the speaker and only the body slides. With a shift of -50 the body
            // goes to -50, the tail to 50 and the tail's base to 40, keeping its own y.
            body->SetAnchoredPosition(engine::Vector2(shift, 0.0f));
        }
    }
    if (_tail) {
        _tail->SetAnchoredPosition(engine::Vector2(-shift, 0.0f));
    }
    if (_tailBase) {
        const engine::Vector2 base = _tailBase->AnchoredPosition();
        _tailBase->SetAnchoredPosition(engine::Vector2(-TailBaseShift * shift, base.y));
    }
}

void ConversationMessageView::HandleLateUpdate() {
    UpdateAnchoredPosition();
}

void ConversationMessageView::HandleDestroyed() {
    // Ends tweens whose tag is this view's address; the bindings are borrowed, so the pointer is
    // only dropped.
    KillTweens();
    _bindings = nullptr;
}

} // namespace stowly::home
