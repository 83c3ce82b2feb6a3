/*
 * Builds the tweens and sequences that show, hide, bounce, shade, shake and fly interface
 * elements. Most public overloads turn their element into a Target through Of and pass it to a
 * shared helper, so element kinds differ only in how their alpha and transform are reached.
 * Helpers that show an element put it in its start state during the call, before any delay has
 * passed, and the tween then leads it to rest. Everything returned runs on unscaled time and,
 * except for the Transform overload of AnimateShowFrom, carries the element's address as its id.
 */
#include "ui/animation/UiMotionExtensions.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/controls/IQuillUi.h"

namespace quillora {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

// These three scales multiply Vector3::One(), not the element's own scale. An element that rests
// at scale 2 still starts from 0.1, not 0.2.
constexpr float ShowFromScale = 0.1f;
constexpr float BounceFromScale = 0.1f;
constexpr float HideToScale = 0.1f;
// Share of the duration that ShowBounce spends growing; the rest is spent settling.
constexpr float HalfBounce = 0.5f;
// Bounds for the arc height AnimateFlyTo picks when the caller passes zero. They are distances in
// position units, not fractions of the path.
constexpr float RandomFlexionMin = 0.03f;
constexpr float RandomFlexionMax = 0.3f;
// Sizes the arrays in AppendSwing and Loops. The four values and four eases in AppendSwing are
// written out by hand, so they must change together with this number.
constexpr int StepsPerLoop = 4;

/// What the helpers animate of one element: its alpha, its transform and the id its tweens carry. It owns the
/// tweens through the element's life.
struct Target {
    // The pointers here and inside the accessors do not own anything, so a Target may be a
    // short-lived temporary while the element itself has to outlive the tweens.
    const engine::Lifetime* lifetime;
    // Both accessors are empty for a bare Transform. Calling an empty std::function throws
    // std::bad_function_call, so the fading helpers need a Target made from another kind of
    // element.
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;
    engine::Transform* transform;
    // Made from the address of the object passed to Of, not of its transform. Tweens started
    // through a graphic and through that graphic's transform therefore carry different ids.
    engine::TweenId id;

    const engine::Lifetime& GetLifetime() const { return *lifetime; }
};

Target Of(engine::Graphic& graphic) {
    engine::Graphic* g = &graphic;
    return {&graphic.GetLifetime(), [g] { return g->GetColor().a; },
            [g](float alpha) {
                // The colour is read afresh at each step so that only alpha is overwritten; a tint
                // set while the fade runs is kept.
                engine::Color color = g->GetColor();
                color.a = alpha;
                g->SetColor(color);
            },
            &graphic.GetTransform(), engine::TweenId(static_cast<const void*>(&graphic))};
}

Target Of(engine::CanvasGroup& group) {
    engine::CanvasGroup* g = &group;
    return {&group.GetLifetime(), [g] { return g->Alpha(); }, [g](float alpha) { g->SetAlpha(alpha); },
            &group.GetTransform(), engine::TweenId(static_cast<const void*>(&group))};
}

Target Of(ui::IQuillUi& element) {
    ui::IQuillUi* e = &element;
    return {&element.UiLifetime(), [e] { return e->Alpha(); }, [e](float alpha) { e->SetAlpha(alpha); },
            &element.UiTransform(), engine::TweenId(static_cast<const void*>(&element))};
}

// A transform has no alpha, so its Target suits only the move, scale and rotate helpers.
Target Of(engine::Transform& transform) {
    return {&transform.GetSceneObject().GetLifetime(),
            {},
            {},
            &transform,
            engine::TweenId(static_cast<const void*>(&transform))};
}

// Settings for a tween that stands alone. Steps appended to a sequence skip this, because there
// the sequence carries the delay, the unscaled flag and the id.
Tween Tag(Tween tween, const Target& target, Ease ease, float delay) {
    return tween.SetEase(ease).SetDelay(delay).SetUnscaled(true).SetId(target.id);
}

// Works in the parent's space, unlike AnimateFlyTo, which moves Position(). No ease is set here,
// so the caller chooses it.
Tween MoveTo(const Target& target, const Vector3& end, float duration) {
    engine::Transform* transform = target.transform;
    return Tweens::To(
        target, [transform] { return transform->LocalPosition(); },
        [transform](Vector3 position) { transform->SetLocalPosition(position); }, end, duration);
}

Tween ScaleTo(const Target& target, const Vector3& end, float duration) {
    engine::Transform* transform = target.transform;
    return Tweens::To(
        target, [transform] { return transform->LocalScale(); },
        [transform](Vector3 scale) { transform->SetLocalScale(scale); }, end, duration);
}

// The end rotation is absolute and built from z alone: it is measured from zero, not from the
// element's present angle, and any x or y tilt is gone once it is reached.
Tween RotateZTo(const Target& target, float degrees, float duration) {
    engine::Transform* transform = target.transform;
    return Tweens::To(
        target, [transform] { return transform->LocalRotation(); },
        [transform](engine::Quaternion rotation) { transform->SetLocalRotation(rotation); },
        engine::Quaternion::Euler(0.0f, 0.0f, degrees), duration);
}

Tween AlphaTo(const Target& target, float end, float duration) {
    return Tweens::To(target, target.getAlpha, target.setAlpha, end, duration);
}

// Alpha drops to zero during the call, not when the delay ends. With a delay of 0.5 the element is
// invisible for that half second instead of showing and then vanishing.
Tween FadeIn(const Target& target, float duration, Ease ease, float delay) {
    target.setAlpha(0.0f);
    return Tag(AlphaTo(target, 1.0f, duration), target, ease, delay);
}

// Home is the position at the moment of the call, so it must be read before the shift is applied,
// and the element should be at rest. With home (0, 0) and shift (0, -50) the element jumps to (0,
// -50) and moves back to (0, 0).
UiMotion Show(const Target& target, const Vector3& shift, float duration, Ease ease, float delay) {
    const Vector3 home = target.transform->LocalPosition();
    target.transform->SetLocalPosition(home + shift);
    UiMotion motion;
    motion.move = Tag(MoveTo(target, home, duration), target, ease, delay);
    motion.alpha = FadeIn(target, duration, ease, delay);
    return motion;
}

UiMotion Hide(const Target& target, const Vector3& shift, float duration, Ease ease, float delay) {
    engine::Transform* transform = target.transform;
    const Vector3 home = transform->LocalPosition();
    UiMotion motion;
    // The element returns home once the move is done, so that a later Show reads the true resting
    // position instead of the shifted one. The callback copies the pointer and the vector because
    // target is a temporary of the caller and is gone by then.
    motion.move = Tag(MoveTo(target, home + shift, duration), target, ease, delay).OnComplete([transform, home] {
        transform->SetLocalPosition(home);
    });
    // Shares the move's duration and delay, so the element has faded out by the time it jumps
    // home. Alpha is left at zero until something raises it again.
    motion.alpha = Tag(AlphaTo(target, 0.0f, duration), target, ease, delay);
    return motion;
}

UiMotion ShowFrom(const Target& target, const Vector3& position, float duration, Ease ease, float delay,
                  bool withAlpha) {
    // Both resting values are read before the next lines overwrite them; they are where the tweens
    // end. The position given is a local position that replaces the old one, not an offset from
    // it.
    const Vector3 home = target.transform->LocalPosition();
    const Vector3 scale = target.transform->LocalScale();
    target.transform->SetLocalPosition(position);
    target.transform->SetLocalScale(Vector3::One() * ShowFromScale);
    UiMotion motion;
    motion.move = Tag(MoveTo(target, home, duration), target, ease, delay);
    motion.scale = Tag(ScaleTo(target, scale, duration), target, ease, delay);
    // False for a bare Transform, whose alpha accessors are empty. motion.alpha then stays a
    // default Tween.
    if (withAlpha) {
        motion.alpha = FadeIn(target, duration, ease, delay);
    }
    return motion;
}

// Starts at an absolute minScale, but peaks and settles relative to the element's own scale. With
// own scale 2, minScale 0.1 and maxScale 1.2 it goes from 0.1 to 2.4 and ends at 2. The start
// scale is applied at once and so is held through the delay.
engine::Sequence Bounce(const Target& target, float minScale, float maxScale, float duration, float inPart,
                        float delay) {
    const Vector3 scale = target.transform->LocalScale();
    target.transform->SetLocalScale(Vector3::One() * minScale);
    // With duration 0.4 and inPart 0.25 the growth takes 0.1 and the settling 0.3. inPart must lie
    // between 0 and 1, or one of the two steps gets a negative length.
    const float up = duration * inPart;
    engine::Sequence sequence = Tweens::CreateSequence(target);
    sequence.AppendInterval(delay);
    sequence.Append(ScaleTo(target, scale * maxScale, up).SetEase(Ease::InQuad));
    sequence.Append(ScaleTo(target, scale, duration - up).SetEase(Ease::OutBack));
    sequence.SetUnscaled(true).SetId(target.id);
    return sequence;
}

// The fade spans the full duration alongside the bounce, so the element is still gaining alpha
// while it settles from its peak.
UiMotion ShowBounce(const Target& target, float duration, float maxScale, float delay) {
    UiMotion motion;
    motion.alpha = FadeIn(target, duration, Ease::OutQuad, delay);
    motion.sequence = Bounce(target, BounceFromScale, maxScale, duration, HalfBounce, delay);
    return motion;
}

// InExpo keeps alpha high until late, so the shrinking stays visible. InBack first pulls the other
// way, which makes the element swell a little before it shrinks.
UiMotion HideBounce(const Target& target, float duration, float delay) {
    UiMotion motion;
    motion.alpha = Tag(AlphaTo(target, 0.0f, duration), target, Ease::InExpo, delay);
    motion.scale = Tag(ScaleTo(target, Vector3::One() * HideToScale, duration), target, Ease::InBack, delay);
    return motion;
}

// Always ends at scale 1, whatever the element's scale was, unlike ShowFrom and Bounce, which
// return to the scale they found. A scaleFrom of 2 shrinks from 2 to 1 and rebounds like something
// landing.
UiMotion ShowDrop(const Target& target, float duration, float scaleFrom, float delay) {
    target.transform->SetLocalScale(Vector3::One() * scaleFrom);
    UiMotion motion;
    motion.scale = Tag(ScaleTo(target, Vector3::One(), duration), target, Ease::OutBounce, delay);
    motion.alpha = FadeIn(target, duration, Ease::OutCubic, delay);
    return motion;
}

// scaleTo is absolute. When the scaling completes, the scale found at the call is put back, ready
// for the next show, while alpha stays at zero.
UiMotion Shade(const Target& target, float duration, float scaleTo, float delay) {
    engine::Transform* transform = target.transform;
    const Vector3 scale = transform->LocalScale();
    UiMotion motion;
    motion.scale = Tag(ScaleTo(target, Vector3::One() * scaleTo, duration), target, Ease::OutQuart, delay)
                       .OnComplete([transform, scale] { transform->SetLocalScale(scale); });
    motion.alpha = Tag(AlphaTo(target, 0.0f, duration), target, Ease::OutCubic, delay);
    return motion;
}

// Sets no start scale, so the first half leaves from whatever scale the element has. Despite its
// name, initialScale is where the second half ends. A duration of 0.4 gives two steps of 0.2.
engine::Sequence BounceSimple(const Target& target, const Vector3& maxScale, const Vector3& initialScale,
                              float duration, float delay) {
    engine::Sequence sequence = Tweens::CreateSequence(target);
    sequence.AppendInterval(delay);
    sequence.Append(ScaleTo(target, maxScale, duration / 2.0f));
    sequence.Append(ScaleTo(target, initialScale, duration / 2.0f));
    sequence.SetUnscaled(true).SetId(target.id);
    return sequence;
}

/// One pass of four steps: a swing out, back, the other way and back, as the rotation or the scale.
void AppendSwing(engine::Sequence& sequence, const Target& target, bool rotate, float amplitude,
                 const std::array<float, StepsPerLoop>& steps) {
    // The swing centres on angle 0 or scale 1, not on the element's own state. Amplitude 10 turns
    // to 10, 0, -10 and 0 degrees; amplitude 0.1 scales to 1.1, 1, 0.9 and 1.
    const std::array<float, StepsPerLoop> values{amplitude, 0.0f, -amplitude, 0.0f};
    // OutSine slows towards each extreme and InSine gathers speed towards the centre, so the steps
    // join without a visible jerk.
    const std::array<Ease, StepsPerLoop> eases{Ease::OutSine, Ease::InSine, Ease::OutSine, Ease::InSine};
    for (std::size_t k = 0; k < StepsPerLoop; ++k) {
        Tween step = rotate ? RotateZTo(target, values[k], steps[k])
                            : ScaleTo(target, Vector3::One() * (1.0f + values[k]), steps[k]);
        sequence.Append(step.SetEase(eases[k]));
    }
}

// Speed is the length of one step, so a larger value swings more slowly: 0.2 makes a pass of 0.8.
// Each pass ends at the centre, where the next one begins.
engine::Sequence Infinite(const Target& target, bool rotate, float value, float speed) {
    engine::Sequence sequence = Tweens::CreateSequence(target);
    AppendSwing(sequence, target, rotate, value, {speed, speed, speed, speed});
    sequence.SetLoops(-1).SetUnscaled(true).SetId(target.id);
    return sequence;
}

// Swings that grow from pass to pass while the step length moves from minSpeed towards maxSpeed,
// both being durations. With two loops, value 10 and startingLerp 0.5, the amplitudes are 5 and
// 7.5.
engine::Sequence Loops(const Target& target, bool rotate, float value, float minSpeed, float maxSpeed, int loops,
                       float startingLerp) {
    const float s = engine::Clamp01(startingLerp);
    engine::Sequence sequence = Tweens::CreateSequence(target);
    // With zero loops the body never runs, so the divisions by loops are not reached and the
    // sequence stays empty.
    for (int i = 0; i < loops; ++i) {
        const float factor = s + (1.0f - s) / static_cast<float>(loops) * static_cast<float>(i);
        std::array<float, StepsPerLoop> steps{};
        for (int k = 0; k < StepsPerLoop; ++k) {
            // Progress is counted over single steps, not passes, so the length changes within a
            // pass while the amplitude holds. With two loops and s at 0, the eight steps use 0,
            // 0.125 and so on up to 0.875; lengths from 0.1 towards 0.5 then begin at 0.1 and end
            // at 0.45.
            const float at =
                s + (1.0f - s) / static_cast<float>(StepsPerLoop * loops) * static_cast<float>(StepsPerLoop * i + k);
            steps[static_cast<std::size_t>(k)] = engine::Lerp(minSpeed, maxSpeed, at);
        }
        AppendSwing(sequence, target, rotate, factor * value, steps);
    }
    sequence.SetUnscaled(true).SetId(target.id);
    return sequence;
}

} // namespace

// Here s is the offset from rest at which the element starts; in AnimateHide it is the offset
// towards which it leaves.
UiMotion UiMotionExtensions::AnimateShow(engine::Graphic& t, const Vector3& s, float d, Ease e, float delay) {
    return Show(Of(t), s, d, e, delay);
}
UiMotion UiMotionExtensions::AnimateShow(engine::CanvasGroup& t, const Vector3& s, float d, Ease e, float delay) {
    return Show(Of(t), s, d, e, delay);
}
UiMotion UiMotionExtensions::AnimateShow(ui::IQuillUi& t, const Vector3& s, float d, Ease e, float delay) {
    return Show(Of(t), s, d, e, delay);
}
UiMotion UiMotionExtensions::AnimateHide(engine::Graphic& t, const Vector3& s, float d, Ease e, float delay) {
    return Hide(Of(t), s, d, e, delay);
}
UiMotion UiMotionExtensions::AnimateHide(engine::CanvasGroup& t, const Vector3& s, float d, Ease e, float delay) {
    return Hide(Of(t), s, d, e, delay);
}
UiMotion UiMotionExtensions::AnimateHide(ui::IQuillUi& t, const Vector3& s, float d, Ease e, float delay) {
    return Hide(Of(t), s, d, e, delay);
}
UiMotion UiMotionExtensions::AnimateShowFrom(engine::Graphic& t, const Vector3& p, float d, Ease e, float delay) {
    return ShowFrom(Of(t), p, d, e, delay, true);
}
UiMotion UiMotionExtensions::AnimateShowFrom(engine::CanvasGroup& t, const Vector3& p, float d, Ease e, float delay) {
    return ShowFrom(Of(t), p, d, e, delay, true);
}
UiMotion UiMotionExtensions::AnimateShowFrom(ui::IQuillUi& t, const Vector3& p, float d, Ease e, float delay) {
    return ShowFrom(Of(t), p, d, e, delay, true);
}
UiMotion UiMotionExtensions::AnimateShowFrom(engine::Transform& t, const Vector3& p, float d, Ease e, float delay) {
    Target target = Of(t);
    // Without the id, these tweens cannot be picked out by the transform's address, so the
    // returned UiMotion is the handle to keep.
    target.id = {};
    return ShowFrom(target, p, d, e, delay, false);
}
UiMotion UiMotionExtensions::AnimateShowBounce(engine::CanvasGroup& t, float d, float m, float delay) {
    return ShowBounce(Of(t), d, m, delay);
}
UiMotion UiMotionExtensions::AnimateShowBounce(ui::IQuillUi& t, float d, float m, float delay) {
    return ShowBounce(Of(t), d, m, delay);
}
UiMotion UiMotionExtensions::AnimateShowBounce(engine::Graphic& t, float d, float m, float delay) {
    return ShowBounce(Of(t), d, m, delay);
}
UiMotion UiMotionExtensions::AnimateHideBounce(engine::CanvasGroup& t, float d, float delay) {
    return HideBounce(Of(t), d, delay);
}
UiMotion UiMotionExtensions::AnimateHideBounce(ui::IQuillUi& t, float d, float delay) {
    return HideBounce(Of(t), d, delay);
}
UiMotion UiMotionExtensions::AnimateHideBounce(engine::Graphic& t, float d, float delay) {
    return HideBounce(Of(t), d, delay);
}
UiMotion UiMotionExtensions::AnimateShowDrop(engine::CanvasGroup& t, float d, float from, float delay) {
    return ShowDrop(Of(t), d, from, delay);
}
UiMotion UiMotionExtensions::AnimateShowDrop(ui::IQuillUi& t, float d, float from, float delay) {
    return ShowDrop(Of(t), d, from, delay);
}
UiMotion UiMotionExtensions::AnimateShowDrop(engine::Graphic& t, float d, float from, float delay) {
    return ShowDrop(Of(t), d, from, delay);
}
UiMotion UiMotionExtensions::AnimateShade(engine::Graphic& t, float d, float to, float delay) {
    return Shade(Of(t), d, to, delay);
}
UiMotion UiMotionExtensions::AnimateShade(engine::CanvasGroup& t, float d, float to, float delay) {
    return Shade(Of(t), d, to, delay);
}
UiMotion UiMotionExtensions::AnimateShade(ui::IQuillUi& t, float d, float to, float delay) {
    return Shade(Of(t), d, to, delay);
}

// Fades only the shadow; the text's own colour is untouched. The Target is built by hand because
// Of would reach the colour of the graphic instead of the shadow.
Tween UiMotionExtensions::AnimateFade(engine::Text& shadowOf, float endValue, float duration) {
    engine::Text* text = &shadowOf;
    const Target target{&shadowOf.GetLifetime(), [text] { return text->ShadowColor().a; },
                        [text](float alpha) {
                            engine::Color color = text->ShadowColor();
                            color.a = alpha;
                            text->SetShadowColor(color);
                        },
                        &shadowOf.GetTransform(), engine::TweenId(static_cast<const void*>(&shadowOf))};
    return AlphaTo(target, endValue, duration).SetUnscaled(true).SetId(target.id);
}

// Starts from the present alpha and forces no start value, so it can fade either way or take over
// from a half-finished fade.
Tween UiMotionExtensions::AnimateFade(ui::IQuillUi& element, float endValue, float duration) {
    const Target target = Of(element);
    return AlphaTo(target, endValue, duration).SetUnscaled(true).SetId(target.id);
}

// Overloads without an initialScale end at scale 1, even when the element had another scale
// before.
engine::Sequence UiMotionExtensions::AnimateBounceSimple(engine::Transform& t, float maxScale, float duration,
                                                         float delay) {
    return BounceSimple(Of(t), Vector3::One() * maxScale, Vector3::One(), duration, delay);
}
engine::Sequence UiMotionExtensions::AnimateBounceSimple(engine::Transform& t, const Vector3& maxScale, float duration,
                                                         float delay) {
    return BounceSimple(Of(t), maxScale, Vector3::One(), duration, delay);
}
engine::Sequence UiMotionExtensions::AnimateBounceSimple(engine::Transform& t, float maxScale,
                                                         const Vector3& initialScale, float duration, float delay) {
    return BounceSimple(Of(t), Vector3::One() * maxScale, initialScale, duration, delay);
}
engine::Sequence UiMotionExtensions::AnimateBounceSimple(engine::Transform& t, const Vector3& maxScale,
                                                         const Vector3& initialScale, float duration, float delay) {
    return BounceSimple(Of(t), maxScale, initialScale, duration, delay);
}

engine::Sequence UiMotionExtensions::AnimateBounce(engine::Transform& t, float minScale, float maxScale, float duration,
                                                   float inPart, float delay) {
    return Bounce(Of(t), minScale, maxScale, duration, inPart, delay);
}

// Flies in the space of Position() through one bend point. Zero for either arc argument asks for a
// random choice, so zero flexion does not give a straight path.
Tween UiMotionExtensions::AnimateFlyTo(engine::Transform& t, const Vector3& endValue, float duration,
                                       float arcDirection, float arcFlexion) {
    const Vector3 start = t.Position();
    if (arcDirection == 0.0f) {
        arcDirection = engine::Random::Value() > 0.5f ? -1.0f : 1.0f;
    }
    if (arcFlexion == 0.0f) {
        arcFlexion = engine::Random::Range(RandomFlexionMin, RandomFlexionMax);
    }
    // Turns the direction of travel by a quarter in the xy plane. Normalizing drops the size of
    // arcDirection, so only its sign matters: it picks the side of the arc.
    const Vector3 side =
        Vector3{-(endValue.y - start.y) * arcDirection, (endValue.x - start.x) * arcDirection, 0.0f}.Normalized();
    // Midpoint pushed sideways by arcFlexion. From (0, 0) to (4, 0) with direction 1 and flexion
    // 0.2, side is (0, 1) and the bend lies at (2, 0.2). It keeps the start's z.
    const Vector3 control{start.x + (endValue.x - start.x) * 0.5f + arcFlexion * side.x,
                          start.y + (endValue.y - start.y) * 0.5f + arcFlexion * side.y, start.z};
    const std::array<Vector3, 2> waypoints{control, endValue};
    engine::Transform* transform = &t;
    const Target target = Of(t);
    return Tweens::Path(
               target, [transform] { return transform->Position(); },
               [transform](Vector3 position) { transform->SetPosition(position); }, waypoints, duration)
        .SetUnscaled(true)
        .SetId(target.id);
}

// Value is in degrees to each side of zero.
engine::Sequence UiMotionExtensions::AnimateShakeInfinite(engine::Transform& t, float value, float speed) {
    return Infinite(Of(t), true, value, speed);
}

// Value is a fraction around scale 1, so 0.1 swings between 1.1 and 0.9.
engine::Sequence UiMotionExtensions::AnimateBounceInfinite(engine::Transform& t, float value, float speed) {
    return Infinite(Of(t), false, value, speed);
}

// Speed is the length of one fade, so a full cycle of rising and falling takes twice that.
engine::Sequence UiMotionExtensions::AnimateFadeInfinite(engine::Graphic& graphic, float speed) {
    const Target target = Of(graphic);
    engine::Sequence sequence = Tweens::CreateSequence(target);
    sequence.Append(AlphaTo(target, 1.0f, speed).SetEase(Ease::OutSine));
    sequence.Append(AlphaTo(target, 0.0f, speed).SetEase(Ease::InSine));
    sequence.SetLoops(-1).SetUnscaled(true).SetId(target.id);
    return sequence;
}

engine::Sequence UiMotionExtensions::AnimateShakeLoops(engine::Transform& t, float value, float minSpeed,
                                                       float maxSpeed, int loops, float startingLerp) {
    return Loops(Of(t), true, value, minSpeed, maxSpeed, loops, startingLerp);
}

engine::Sequence UiMotionExtensions::AnimateBounceLoops(engine::Transform& t, float value, float minSpeed,
                                                        float maxSpeed, int loops, float startingLerp) {
    return Loops(Of(t), false, value, minSpeed, maxSpeed, loops, startingLerp);
}

// Returns whether the handle held anything, not whether the tween was still running. Clearing the
// caller's handle makes a second call return false without another Kill.
bool UiMotionExtensions::TryKill(Tween& tween) {
    if (tween == Tween{}) {
        return false;
    }
    tween.Kill();
    tween = {};
    return true;
}

bool UiMotionExtensions::TryKill(engine::Sequence& sequence) {
    if (sequence == engine::Sequence{}) {
        return false;
    }
    sequence.Kill();
    sequence = {};
    return true;
}

// Animates one property and so passes the rect itself as the owner instead of building a Target.
// No ease or delay is set, which leaves both to the caller.
Tween RectTransformTweenExtensions::AnimateMoveAnchoredPosition(engine::RectTransform& rect,
                                                                const engine::Vector2& anchoredPosition,
                                                                float duration) {
    engine::RectTransform* r = &rect;
    return Tweens::To(
               rect, [r] { return r->AnchoredPosition(); },
               [r](engine::Vector2 position) { r->SetAnchoredPosition(position); }, anchoredPosition, duration)
        .SetUnscaled(true)
        .SetId(engine::TweenId(static_cast<const void*>(&rect)));
}

} // namespace quillora
