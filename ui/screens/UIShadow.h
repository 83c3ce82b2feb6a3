#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Graphic;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {

/// The full-screen shadow that covers scene changes and catches every tap while it is shown. Its fade (0 clear,
/// 1 covering) drives the shadow graphic's own alpha; the fades run on unscaled time, so they also run while the game
/// is paused. Main thread only.
class UIShadow : public engine::Component {
public:
    /// Seconds of the fade-out, whatever `_fadeDuration` says.
    static constexpr float HideDuration = 0.55f;

    /// Stored under "_fadeDuration" (seconds of the fade-in, 0.5 by default), "_shadow" and "_canvasGroup".
    static void Describe(engine::TypeBuilder<UIShadow>& type);

    /// Waits `preDelay`, shows the graphic clear and fades it in over `_fadeDuration` (out-sine), waits
    /// `postDelay`, then calls `callback` (may be empty). Seconds, unscaled.
    void Show(std::function<void()> callback, float preDelay, float postDelay);
    /// Shows the graphic covering at once, then waits `preDelay`, fades it out over `HideDuration` (in-sine), waits
    /// `postDelay`, hides the graphic and calls `callback` (may be empty).
    void Hide(std::function<void()> callback, float preDelay, float postDelay);
    /// Canvas group alpha 1 or 0; nothing without a canvas group.
    void Enable(bool enable);

    /// 0 clear to 1 covering.
    float Fade() const { return _fade; }
    /// Whether the shadow graphic is drawn (and so catches taps).
    bool IsShown() const;
    /// Wiring from code, before the shadow is created (scene files set the same field).
    void SetShadowGraphic(engine::Graphic* graphic);

protected:
    void HandleCreated() override;

private:
    void SetFade(float fade);
    void SetGraphicEnabled(bool enabled);

    float _fadeDuration = 0.5f;
    engine::Ref<engine::Graphic> _shadow;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Color _baseColor = engine::Color::Black();
    float _fade = 0.0f;
};

/// The older name of `UIShadow`; it adds nothing.
class UiShadow final : public UIShadow {
public:
    static void Describe(engine::TypeBuilder<UiShadow>& type);
};

} // namespace quillora::ui
