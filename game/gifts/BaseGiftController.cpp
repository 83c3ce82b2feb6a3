/*
 * Runs the fill of a gift's progress, the swap of its title and the turning of a shown gift, and
 * leaves the look of each step to the derived view. Every progress value, set directly or by the
 * fill, goes through SetProgress, which stores it, writes the percent text and then calls
 * OnProgressChanged. A fill that ends at 1 calls ShowCompleteFx before the caller's callback. The
 * sequences carry the controller's address as their id, and HandleDestroyed kills by that id.
 */
#include "game/gifts/BaseGiftController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/async/Routines.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace stowly {
namespace {

constexpr float TitleFadeOutDuration = 0.1f;
constexpr float TitleFadeInDuration = 0.3f;
constexpr float TitlePopDelay = 0.1f;
constexpr float TitlePopFromScale = 0.8f;
constexpr float TitlePopDuration = 0.4f;
constexpr float PercentScale = 100.0f;

// Changes only the alpha. The colour is read afresh at each step, so a red, green or blue value
// set by other code during the fade is kept.
engine::Tween FadeText(engine::Text& text, float alpha, float duration) {
    engine::Text* target = &text;
    return engine::Tweens::To(
        text, [target] { return target->GetColor().a; },
        [target](float value) {
            engine::Color color = target->GetColor();
            color.a = value;
            target->SetColor(color);
        },
        alpha, duration);
}

engine::Routine Rotate(engine::Ref<BaseGiftController> controller, engine::Ref<engine::Transform> target,
                       engine::Vector3 axis, float degreesPerSecond) {
    // Both references are checked again after each frame, so the loop ends as soon as either
    // object is gone.
    while (controller && target) {
        const float angle = degreesPerSecond * engine::Time::UnscaledDeltaTime();
        // The turn is multiplied on the right to act in the target's own axes; on the left it
        // would act in the parent's. At 45 degrees per second, a frame of 0.02 s adds 0.9 degrees.
        target->SetLocalRotation(target->LocalRotation() * engine::Quaternion::AngleAxis(angle, axis));
        co_await engine::Routines::NextFrame();
    }
}

} // namespace

void BaseGiftController::Describe(engine::TypeBuilder<BaseGiftController>& type) {
    type.Field("_caption", &BaseGiftController::_caption);
    type.Field("_progressView", &BaseGiftController::_progressView);
    type.Field("_rotationAxis", &BaseGiftController::_rotationAxis);
    type.Field("_rotationAngularSpeed", &BaseGiftController::_rotationAngularSpeed);
}

void BaseGiftController::SetProgress(float value) {
    _progress = value;
    if (engine::Text* view = _progressView.Get()) {
        // Truncation keeps an unfinished fill from reading 100%: 0.999 becomes 99.9 and shows as
        // 99%.
        view->SetText(fmt::format("{}%", static_cast<int>(std::trunc(value * PercentScale))));
    }
    OnProgressChanged(value);
}

void BaseGiftController::SetProgressWithAnimation(float giftProgress, float delay, float duration,
                                                  std::function<void()> callback) {
    // The clamp also settles whether the fill counts as complete: 1.2 becomes 1 and plays the
    // effect, while 0.99 stays below 1 and does not.
    const float target = std::clamp(giftProgress, 0.0f, 1.0f);
    engine::Ref<BaseGiftController> self = this;
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    if (delay > 0.0f) {
        sequence.AppendInterval(delay);
    }
    sequence.Append(engine::Tweens::To(
        *this, [self] { return self ? self->Progress() : 0.0f; },
        [self](float value) {
            if (self) {
                self->SetProgress(value);
            }
        },
        target, duration));
    if (target >= 1.0f) {
        sequence.AppendCallback([self] {
            if (self) {
                self->ShowCompleteFx();
            }
        });
    }
    // The pause comes after the completion effect, so that effect has already started when the
    // callback runs.
    sequence.AppendInterval(FillCallbackDelay);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetEase(engine::Ease::OutQuad).SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

void BaseGiftController::ShowGiftTitle(const std::string& title) {
    engine::Text* caption = _caption.Get();
    if (caption == nullptr) {
        return;
    }
    engine::Ref<engine::Text> text = caption;
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    sequence.Append(FadeText(*caption, 0.0f, TitleFadeOutDuration));
    // The text is swapped between the two fades, while its alpha is 0, so the change is not seen.
    // The fade out ends at 0.1 s, which is also when the pop begins; the fade in then lasts until
    // 0.4 s and the pop until 0.5 s.
    sequence.AppendCallback([text, title] {
        if (text) {
            text->SetText(title);
        }
    });
    sequence.Append(FadeText(*caption, 1.0f, TitleFadeInDuration));
    // The pop starts from its own small scale rather than the one it finds, so that a title shown again mid-pop
    // still pops whole.
    sequence.Insert(TitlePopDelay, engine::Tweens::To(
                                       *caption, [] { return TitlePopFromScale; },
                                       [text](float scale) {
                                           if (text) {
                                               text->GetTransform().SetLocalScale(engine::Vector3::One() * scale);
                                           }
                                       },
                                       1.0f, TitlePopDuration)
                                       .SetEase(engine::Ease::OutBack));
    sequence.SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

engine::RoutineHandle BaseGiftController::RotateFxRoutine(engine::Transform& target) {
    return engine::Routines::Start(*this, Rotate(this, &target, _rotationAxis, _rotationAngularSpeed));
}

// A derived class that overrides this has to call it, or the tweens tagged with the controller are
// no longer stopped here.
void BaseGiftController::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace stowly
