/*
 * Builds each animation as one sequence: a leading pause, then the fade with the scale beside it,
 * or a chain of scale steps for the bounce. The public `Show` and `Hide` overloads only choose end
 * values and easing and hand over to `FadeGroup` or `FadeText`. No start value is set here, so an
 * element animates from its present look. Each sequence is created on the element it animates and
 * returned, so callers can add to it or stop it.
 */
#include "game/effects/UIAnimationExtensions.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/screens/ScreenMotion.h"

namespace stowly {

namespace {

// The id is the bare address, so a lookup must use the same object: a bounce is tagged with the
// transform, not with a group or text that sits on it.
engine::TweenId IdOf(const void* target) {
    return engine::TweenId(target);
}

engine::Sequence FadeGroup(engine::CanvasGroup& group, float alpha, float scale, float duration, float delay,
                           bool alphaOnly, engine::Ease ease) {
    engine::Sequence sequence = engine::Tweens::CreateSequence(group);
    sequence.AppendInterval(delay);
    // A sequence keeps the time of the tweens it holds, so their own clocks do not count.
    sequence.Append(ScreenMotion::Fade(group, alpha, duration, ease));
    if (!alphaOnly) {
        // Joined to the fade, so both start when the pause ends, but the scale keeps its fixed
        // time. With a delay of 1 s and a duration of 0.5 s the fade runs from 1 to 1.5 s and the
        // scale from 1 to 1.2 s.
        sequence.Join(engine::TransformTweens::Scale(group.GetTransform(), scale, UIAnimationExtensions::ScaleSeconds));
    }
    sequence.SetUnscaled(true).SetId(IdOf(&group));
    return sequence;
}

engine::Sequence FadeText(engine::Text& text, float alpha, float scale, float duration, float delay,
                          engine::Ease ease) {
    engine::Sequence sequence = engine::Tweens::CreateSequence(text);
    sequence.AppendInterval(delay);
    sequence.Append(ScreenMotion::FadeColor(text, text, alpha, duration, ease));
    // Unlike a group's, a text's scale shares the duration and easing of its fade, so both end
    // together.
    sequence.Join(engine::TransformTweens::Scale(text.GetTransform(), scale, duration).SetEase(ease));
    sequence.SetUnscaled(true).SetId(IdOf(&text));
    return sequence;
}

} // namespace

engine::Sequence UIAnimationExtensions::Show(engine::CanvasGroup& group, float duration, float delay, bool alphaOnly) {
    return FadeGroup(group, 1.0f, 1.0f, duration, delay, alphaOnly, engine::Ease::OutBack);
}

engine::Sequence UIAnimationExtensions::Hide(engine::CanvasGroup& group, float duration, float delay, bool alphaOnly) {
    return FadeGroup(group, 0.0f, 0.0f, duration, delay, alphaOnly, engine::Ease::InBack);
}

engine::Sequence UIAnimationExtensions::Show(engine::Text& text, float duration, float delay) {
    return FadeText(text, 1.0f, 1.0f, duration, delay, engine::Ease::OutBack);
}

engine::Sequence UIAnimationExtensions::Hide(engine::Text& text, float duration, float delay) {
    return FadeText(text, 0.0f, 0.0f, duration, delay, engine::Ease::InBack);
}

engine::Sequence UIAnimationExtensions::LightBounce(engine::Transform& transform, float delay, int count,
                                                    float maxScale, float minScale, float stepSeconds,
                                                    std::function<void()> done) {
    engine::Sequence sequence = engine::Tweens::CreateSequence(transform);
    sequence.AppendInterval(delay);
    // With a count of 2 and steps of 0.1 s this adds four steps, 0.4 s, and the return to 1 takes
    // another 0.05 s. A count of 0 or less leaves only that return.
    for (int i = 0; i < count; ++i) {
        sequence.Append(
            engine::TransformTweens::Scale(transform, maxScale, stepSeconds).SetEase(engine::Ease::OutQuad));
        sequence.Append(engine::TransformTweens::Scale(transform, minScale, stepSeconds).SetEase(engine::Ease::InQuad));
    }
    sequence.Append(engine::TransformTweens::Scale(transform, 1.0f, stepSeconds * 0.5f));
    // An empty function is left out, since calling one would throw when the sequence reached it.
    if (done) {
        sequence.AppendCallback(std::move(done));
    }
    sequence.SetUnscaled(true).SetId(IdOf(&transform));
    return sequence;
}

} // namespace stowly
