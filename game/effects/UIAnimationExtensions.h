#pragma once

#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
} // namespace engine

namespace stowly {

/// Stock animations of interface elements on real time, tagged with the element animated.
class UIAnimationExtensions {
public:
    UIAnimationExtensions() = delete;

    static constexpr float ScaleSeconds = 0.2f;

    /// After `delay` real seconds fades the group's alpha to 1 over `duration` (OutBack) and, unless `alphaOnly`,
    /// scales it to 1 in 0.2 s.
    static engine::Sequence Show(engine::CanvasGroup& group, float duration, float delay = 0.0f,
                                 bool alphaOnly = false);
    /// The same towards alpha 0 (InBack) and scale 0.
    static engine::Sequence Hide(engine::CanvasGroup& group, float duration, float delay = 0.0f,
                                 bool alphaOnly = false);
    /// A text fades and scales in or out the same way.
    static engine::Sequence Show(engine::Text& text, float duration, float delay = 0.0f);
    static engine::Sequence Hide(engine::Text& text, float duration, float delay = 0.0f);
    /// After `delay`, `count` times up to `maxScale` (OutQuad) and down to `minScale` (InQuad), `stepSeconds` each,
    /// then back to 1 in half a step and `done`.
    static engine::Sequence LightBounce(engine::Transform& transform, float delay, int count, float maxScale,
                                        float minScale, float stepSeconds, std::function<void()> done = {});
};

} // namespace stowly
