/*
 * Runs one endlessly looping sequence per component: the flare crosses the target while the target
 * swells and shrinks, then a pause, then the flare jumps back to its start. `Play` goes through
 * `Stop` first, so there is one sequence at a time and the flare begins each run from the left.
 * Enabling plays only with autoplay on, while disabling stops whatever runs, however it was
 * started.
 */
#include "game/effects/UIFlareFx.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace stowly {

namespace {

// Where the flare stands, in the target's local space, before and after a sweep.
engine::Vector2 SweepStart(const engine::RectTransform& target, const engine::RectTransform& flare) {
    // The flare's own width is added on both sides so that it starts and ends clear of the target.
    // For a target with x = -100 and width 200 and a flare 40 wide, the sweep goes from -140 to
    // 140; the height stays as placed.
    const engine::Rect area = target.GetRect();
    return {area.x - flare.GetRect().width, flare.AnchoredPosition().y};
}

engine::Vector2 SweepEnd(const engine::RectTransform& target, const engine::RectTransform& flare) {
    const engine::Rect area = target.GetRect();
    return {area.x + area.width + flare.GetRect().width, flare.AnchoredPosition().y};
}

} // namespace

void UIFlareFx::Describe(engine::TypeBuilder<UIFlareFx>& type) {
    type.Field("_flare", &UIFlareFx::_flare);
    type.Field("_target", &UIFlareFx::_target);
    type.Field("_duration", &UIFlareFx::_duration);
    type.Field("_delay", &UIFlareFx::_delay);
    type.Field("_maxScale", &UIFlareFx::_maxScale);
    type.Field("_autoplayEnabled", &UIFlareFx::_autoplayEnabled);
    type.Field("_autoplayPredelay", &UIFlareFx::_autoplayPredelay);
}

void UIFlareFx::Play(float predelay) {
    Stop();
    engine::RectTransform* flare = _flare.Get();
    engine::RectTransform* target = _target.Get();
    if (flare == nullptr || target == nullptr) {
        return;
    }
    // The accessors hold this reference rather than the raw pointer, because the sequence loops on
    // and may outlast the flare.
    const engine::Ref<engine::RectTransform> flareRef(*flare);
    // The end is worked out once per `Play`; a target resized later keeps the old end until the
    // next call.
    const engine::Vector2 end = SweepEnd(*target, *flare);
    engine::Sequence sweep = engine::Tweens::CreateSequence(*this);
    sweep.Append(engine::Tweens::To(
        *this, [flareRef] { return flareRef ? flareRef->AnchoredPosition() : engine::Vector2(); },
        [flareRef](engine::Vector2 position) {
            if (flareRef) {
                flareRef->SetAnchoredPosition(position);
            }
        },
        end, _duration));
    // The bounce fills the sweep exactly: with a duration of 0.5 s the target grows until 0.25 s
    // and is back at 1 by 0.5 s. With a delay of 2 s a whole cycle takes 2.5 s.
    const float half = _duration * 0.5f;
    sweep.Join(engine::TransformTweens::Scale(target->GetTransform(), _maxScale, half).SetEase(engine::Ease::OutQuad));
    sweep.Insert(half,
                 engine::TransformTweens::Scale(target->GetTransform(), 1.0f, half).SetEase(engine::Ease::InQuad));
    sweep.AppendInterval(_delay);
    // Must come last in the cycle: the flare waits out the pause beyond the right edge and returns
    // just before the next sweep.
    sweep.AppendCallback([this] { ResetFlare(); });
    sweep.SetLoops(-1).SetUnscaled(true).SetDelay(predelay);
    _sequence = sweep;
}

void UIFlareFx::Stop() {
    _sequence.Kill();
    ResetFlare();
}

void UIFlareFx::ResetFlare() {
    engine::RectTransform* flare = _flare.Get();
    engine::RectTransform* target = _target.Get();
    if (flare != nullptr && target != nullptr) {
        flare->SetAnchoredPosition(SweepStart(*target, *flare));
    }
}

void UIFlareFx::HandleEnabled() {
    if (_autoplayEnabled) {
        Play(_autoplayPredelay);
    }
}

void UIFlareFx::HandleDisabled() {
    Stop();
}

} // namespace stowly
