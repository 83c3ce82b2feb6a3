#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace quillora {

namespace ui {
class IQuillUi;
}

/// The handles that one helper created; those it did not create stay stale.
struct UiMotion {
    engine::Tween move;
    engine::Tween alpha;
    engine::Tween scale;
    engine::Sequence sequence;
};

/// Stock animations of interface elements (graphics, canvas groups, `IQuillUi` elements) and transforms. Every
/// tween is owned by its target, dies with it and carries the target as id (the transform form of `AnimateShowFrom`
/// excepted), so `engine::Tweens::Kill(TweenId(&target))` stops all of a target's animations. They run on unscaled
/// time, as the interface does, so they also play while the game is paused; callers may change that on the handles.
/// Positions and scales are local (`AnimateFlyTo` excepted). Values a show changes at once are changed at the call,
/// before its delay. The helpers kill nothing themselves. Durations and delays are seconds. Main thread only.
class UiMotionExtensions {
public:
    UiMotionExtensions() = delete;

    /// Moves from P + shift back to P, fading in from 0.
    static UiMotion AnimateShow(engine::Graphic& target, const engine::Vector3& shift, float duration,
                                engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static UiMotion AnimateShow(engine::CanvasGroup& target, const engine::Vector3& shift, float duration,
                                engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static UiMotion AnimateShow(ui::IQuillUi& target, const engine::Vector3& shift, float duration,
                                engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    /// Moves from P to P + shift, fading out, and puts the element back at P once the move completes.
    static UiMotion AnimateHide(engine::Graphic& target, const engine::Vector3& shift, float duration,
                                engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static UiMotion AnimateHide(engine::CanvasGroup& target, const engine::Vector3& shift, float duration,
                                engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static UiMotion AnimateHide(ui::IQuillUi& target, const engine::Vector3& shift, float duration,
                                engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    /// Moves from `position` to P and grows from 0.1 to its scale, fading in.
    static UiMotion AnimateShowFrom(engine::Graphic& target, const engine::Vector3& position, float duration,
                                    engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static UiMotion AnimateShowFrom(engine::CanvasGroup& target, const engine::Vector3& position, float duration,
                                    engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static UiMotion AnimateShowFrom(ui::IQuillUi& target, const engine::Vector3& position, float duration,
                                    engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    /// The same move and growth without fading and without an id.
    static UiMotion AnimateShowFrom(engine::Transform& target, const engine::Vector3& position, float duration,
                                    engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    /// Fades in (out-quad) while bouncing from 0.1 up to `maxScale` and back to its scale (`AnimateBounce`).
    static UiMotion AnimateShowBounce(engine::CanvasGroup& target, float duration, float maxScale = 1.1f,
                                      float delay = 0.0f);
    static UiMotion AnimateShowBounce(ui::IQuillUi& target, float duration, float maxScale = 1.1f, float delay = 0.0f);
    static UiMotion AnimateShowBounce(engine::Graphic& target, float duration, float maxScale = 1.1f,
                                      float delay = 0.0f);
    /// Fades out (in-expo) while shrinking to 0.1 (in-back).
    static UiMotion AnimateHideBounce(engine::CanvasGroup& target, float duration, float delay = 0.0f);
    static UiMotion AnimateHideBounce(ui::IQuillUi& target, float duration, float delay = 0.0f);
    static UiMotion AnimateHideBounce(engine::Graphic& target, float duration, float delay = 0.0f);
    /// Drops from `scaleFrom` to 1 (out-bounce) while fading in (out-cubic).
    static UiMotion AnimateShowDrop(engine::CanvasGroup& target, float duration, float scaleFrom = 1.2f,
                                    float delay = 0.0f);
    static UiMotion AnimateShowDrop(ui::IQuillUi& target, float duration, float scaleFrom = 1.2f, float delay = 0.0f);
    static UiMotion AnimateShowDrop(engine::Graphic& target, float duration, float scaleFrom = 1.2f,
                                    float delay = 0.0f);
    /// Swells to `scaleTo` (out-quart) while fading out (out-cubic); the scale comes back once the swell completes.
    static UiMotion AnimateShade(engine::Graphic& target, float duration, float scaleTo = 1.5f, float delay = 0.0f);
    static UiMotion AnimateShade(engine::CanvasGroup& target, float duration, float scaleTo = 1.5f, float delay = 0.0f);
    static UiMotion AnimateShade(ui::IQuillUi& target, float duration, float scaleTo = 1.5f, float delay = 0.0f);
    /// Alpha to `endValue` with the default ease: of a text's drop shadow, or of an element.
    static engine::Tween AnimateFade(engine::Text& shadowOf, float endValue, float duration);
    static engine::Tween AnimateFade(ui::IQuillUi& target, float endValue, float duration);
    /// After `delay`, scales to `maxScale` in half the duration and back to `initialScale` (one) in the other half.
    static engine::Sequence AnimateBounceSimple(engine::Transform& target, float maxScale, float duration,
                                                float delay = 0.0f);
    static engine::Sequence AnimateBounceSimple(engine::Transform& target, const engine::Vector3& maxScale,
                                                float duration, float delay = 0.0f);
    static engine::Sequence AnimateBounceSimple(engine::Transform& target, float maxScale,
                                                const engine::Vector3& initialScale, float duration,
                                                float delay = 0.0f);
    static engine::Sequence AnimateBounceSimple(engine::Transform& target, const engine::Vector3& maxScale,
                                                const engine::Vector3& initialScale, float duration,
                                                float delay = 0.0f);
    /// Sets the scale to `minScale` at once; after `delay` grows to S x `maxScale` (in-quad) in duration x `inPart`
    /// and settles at its scale S (out-back) in the rest.
    static engine::Sequence AnimateBounce(engine::Transform& target, float minScale, float maxScale, float duration,
                                          float inPart = 0.5f, float delay = 0.0f);
    /// Flies to the world position `endValue` along an arc bent `arcFlexion` world units to the side
    /// `arcDirection` (+1 or -1). A direction of 0 picks a side at random, a flexion of 0 a bend from 0.03 to 0.3.
    static engine::Tween AnimateFlyTo(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                      float arcDirection = 0.0f, float arcFlexion = 0.0f);
    /// Endless shake about z: to `value` degrees, back, to -`value`, back; `speed` seconds a step.
    static engine::Sequence AnimateShakeInfinite(engine::Transform& target, float value, float speed);
    /// Endless pulse: to 1 + `value`, back to 1, to 1 - `value`, back; `speed` seconds a step.
    static engine::Sequence AnimateBounceInfinite(engine::Transform& target, float value, float speed);
    /// Endless blink of a graphic: alpha to 1 then to 0, `speed` seconds each.
    static engine::Sequence AnimateFadeInfinite(engine::Graphic& target, float speed);
    /// `loops` shakes growing from `startingLerp` x `value` towards `value`, their steps lasting from `minSpeed`
    /// towards `maxSpeed` seconds; played once.
    static engine::Sequence AnimateShakeLoops(engine::Transform& target, float value, float minSpeed, float maxSpeed,
                                              int loops, float startingLerp = 0.0f);
    /// As `AnimateShakeLoops`, with pulses of the scale.
    static engine::Sequence AnimateBounceLoops(engine::Transform& target, float value, float minSpeed, float maxSpeed,
                                               int loops, float startingLerp = 0.0f);
    /// Kills the tween `tween` holds, without completing it, and clears the handle: true; false for an empty one.
    static bool TryKill(engine::Tween& tween);
    static bool TryKill(engine::Sequence& sequence);
};

/// Tweens of interface rectangles.
class RectTransformTweenExtensions {
public:
    RectTransformTweenExtensions() = delete;

    /// The anchored position to `anchoredPosition` over `duration` unscaled seconds; owned by the rectangle, which is
    /// its id.
    static engine::Tween AnimateMoveAnchoredPosition(engine::RectTransform& rect,
                                                     const engine::Vector2& anchoredPosition, float duration);
};

} // namespace quillora
