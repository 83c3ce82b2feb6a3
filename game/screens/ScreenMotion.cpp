/*
 * Builds the screens' shared motions from the engine's tweens. The pop helpers go through Scale,
 * which sets easing, delay and id, while both alpha fades go through FadeAlphaOf. Callbacks hold
 * their target as a Ref and test it before use, so a target that is gone in mid-motion is skipped.
 */
#include "game/screens/ScreenMotion.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/records/GameSettings.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"

namespace stowly {

namespace {

// The alpha of anything that has one (a canvas group, a button), the tween owned by it.
template <class T>
engine::Tween FadeAlphaOf(T& owner, float alpha, float duration, engine::Ease ease) {
    // The Ref tests false once the target is gone: a late tick then reads 0 and writes nothing.
    const engine::Ref<T> target(owner);
    return engine::Tweens::To(
               owner, [target] { return target ? target->Alpha() : 0.0f; },
               [target](float value) {
                   if (target) {
                       target->SetAlpha(value);
                   }
               },
               alpha, duration)
        .SetEase(ease)
        .SetUnscaled(true);
}

} // namespace

void ScreenMotion::SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetSceneObject().SetActive(active);
    }
}

bool ScreenMotion::IsActive(const engine::Component* component) {
    return component != nullptr && component->GetSceneObject().ActiveInHierarchy();
}

// The tag is what lets KillTweens find the tween later; items given the same tag are stopped
// together.
engine::Tween ScreenMotion::Scale(engine::Transform& transform, float to, float duration, float delay,
                                  engine::Ease ease, const void* tag) {
    return engine::TransformTweens::Scale(transform, to, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(tag));
}

engine::Tween ScreenMotion::PopIn(engine::Transform& transform, float duration, float delay, const void* tag) {
    // Set before the delay starts, so the item stays out of sight while it waits instead of
    // standing at full size and then jumping to 0.
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    return Scale(transform, 1.0f, duration, delay, engine::Ease::OutBack, tag);
}

// In-back easing swells the item a little before it shrinks, the mirror of the out-back overshoot
// in PopIn.
engine::Tween ScreenMotion::PopOut(engine::Transform& transform, float duration, float delay, const void* tag) {
    return Scale(transform, 0.0f, duration, delay, engine::Ease::InBack, tag);
}

engine::Tween ScreenMotion::Fade(engine::CanvasGroup& group, float alpha, float duration, engine::Ease ease) {
    return FadeAlphaOf(group, alpha, duration, ease);
}

engine::Tween ScreenMotion::Fade(quillora::ui::QuillButton& button, float alpha, float duration, engine::Ease ease) {
    return FadeAlphaOf(button, alpha, duration, ease);
}

engine::Tween ScreenMotion::FadeColor(engine::Graphic& graphic, const engine::Component& owner, float alpha,
                                      float duration, engine::Ease ease) {
    const engine::Ref<engine::Graphic> target(graphic);
    return engine::Tweens::To(
               owner, [target] { return target ? target->GetColor().a : 0.0f; },
               [target](float value) {
                   if (target) {
                       // The colour is read afresh on each tick and only its alpha replaced, so a
                       // tint changed during the fade survives.
                       engine::Color color = target->GetColor();
                       color.a = value;
                       target->SetColor(color);
                   }
               },
               alpha, duration)
        .SetEase(ease)
        .SetUnscaled(true);
}

// The lift is added to the current position, so a second call lifts again: 100 units twice make
// 200.
void ScreenMotion::LiftForBanner(std::initializer_list<engine::Component*> parts, float units) {
    const auto settings = GameSettings::Instance();
    if (settings == nullptr || !settings->EnableBanner()) {
        return;
    }
    for (engine::Component* part : parts) {
        if (part == nullptr) {
            continue;
        }
        if (auto* rect = part->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(0.0f, units));
        }
    }
}

void ScreenMotion::ShowLate(quillora::ui::QuillButton& button, float wait, float duration) {
    // Drops an earlier wait or fade with this tag; otherwise the old callback could enable the
    // button before the new wait is over.
    engine::Tweens::Kill(TagOf(&button));
    button.GetSceneObject().SetActive(true);
    button.SetInteractable(false);
    button.SetAlpha(0.0f);
    const engine::Ref<quillora::ui::QuillButton> target(button);
    // With a wait of 2 and a duration of 0.5 the button takes clicks from second 2, while still
    // transparent, and is fully visible at 2.5.
    engine::Tweens::Delay(
        button, wait,
        [target, duration] {
            if (target) {
                target->SetInteractable(true);
                // Fade sets no id, so the tag is added here; without it KillTweens or another
                // ShowLate would miss the running fade.
                Fade(*target, 1.0f, duration, engine::Ease::OutQuad).SetId(TagOf(target.Get()));
            }
        },
        true)
        .SetId(TagOf(&button));
}

void ScreenMotion::KillTweens(std::initializer_list<const void*> targets) {
    for (const void* target : targets) {
        if (target != nullptr) {
            engine::Tweens::Kill(TagOf(target));
        }
    }
}

// The result is set before the checks, so the press is swallowed even when the answer is false,
// for example while the screen takes no input.
bool ScreenMotion::BackPressCloses(quillora::IBackButtonPressedEventArgs& args, bool screenInteractable,
                                   const quillora::ui::QuillButton* closeButton) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    return screenInteractable && closeButton != nullptr && closeButton->IsInteractable();
}

// Without a shade finish runs before this returns, so the caller must be ready for it by then, and
// it must hold a callable. The fade carries no id, so KillTweens doesn't reach it.
void ScreenMotion::FadeOutThen(engine::CanvasGroup* shade, float duration, float delay, engine::Ease ease,
                               std::function<void()> finish) {
    if (shade == nullptr) {
        finish();
        return;
    }
    Fade(*shade, 0.0f, duration, ease).SetDelay(delay).OnComplete(std::move(finish));
}

} // namespace stowly
