#pragma once

#include <memory>

#include "engine/canvas/ICanvasRaycastFilter.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
} // namespace engine

namespace quillora::ui {
class RectHoleImage;
}

namespace stowly {

/// The tutorial dimmer: a full-screen dim image with a rectangular hole around the thing to tap. While shown it
/// swallows every pointer outside the hole, lets pointers inside it through to what lies below, and swallows the
/// back button. It opens by fading in while the hole closes in on its target, both on real time, so it animates
/// while the game is paused. Main thread only.
class TutorialShade final : public engine::Component,
                            public engine::ICanvasRaycastFilter,
                            public quillora::IBackButtonHandler {
public:
    /// How long the shade takes to open or close, in seconds of real time.
    static constexpr float AnimationSeconds = 0.4f;

    /// What the hole frames. A negative margin or padding keeps the image's own value.
    class Params {
    public:
        virtual ~Params() = default;
        /// Whether the hole follows its target every frame.
        virtual bool IsTrackingEnabled() const = 0;
        /// The framed rectangle in world coordinates.
        virtual engine::Rect GetTargetWorldRect() = 0;
        /// The canvas whose world the rectangle is in; null when it is the shade's own.
        virtual const engine::Canvas* TargetCanvas() const { return nullptr; }

        float Delay = 0.0f; // seconds of real time before the opening animation
        float Margin = -1.0f;
        float Padding = -1.0f;
        bool Animate = true;
    };

    /// Frames a rect transform: its rectangle's corners in world space; the last one known once the target is gone.
    class BindToRectTransform final : public Params {
    public:
        bool IsTrackingEnabled() const override { return TrackingEnabled; }
        engine::Rect GetTargetWorldRect() override;
        const engine::Canvas* TargetCanvas() const override;

        engine::Ref<engine::RectTransform> Target;
        bool TrackingEnabled = true;

    private:
        engine::Rect _lastRect;
    };

    /// Frames a rectangle of `Size` centred on a transform's world position (x and y); the last one known once the
    /// target is gone.
    class BindToTransform final : public Params {
    public:
        bool IsTrackingEnabled() const override { return TrackingEnabled; }
        engine::Rect GetTargetWorldRect() override;
        const engine::Canvas* TargetCanvas() const override;

        engine::Ref<engine::Transform> Target;
        engine::Vector2 Size;
        bool TrackingEnabled = true;

    private:
        engine::Rect _lastRect;
    };

    static void Describe(engine::TypeBuilder<TutorialShade>& type);

    /// Shows the shade around the parameters' target, restarting from hidden; null parameters only hide.
    void Show(std::shared_ptr<Params> parameters);
    /// Closes with the animation (at once when the parameters say not to animate); nothing while hidden.
    void Hide();
    /// Hidden at once: back button released, animations stopped, inactive, no parameters, hole and alpha 0.
    void HideImmediate();
    /// Sets the dim image's alpha.
    void SetOpacity(float alpha);
    /// The parameters of the current show; null while hidden.
    const std::shared_ptr<Params>& CurrentParams() const { return _params; }

    /// False while hidden; otherwise true exactly when the point lies outside the hole.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::ICanvasCamera* camera) const override;
    /// Suppresses the press, so that no screen below reacts to it.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

protected:
    void HandleLateUpdate() override;
    void HandleDestroyed() override;

private:
    void InitDefaults();
    void UpdateHoleRect();
    /// A world point of `source`'s canvas in the shade image's local space.
    static engine::Vector3 ToShadeSpace(const quillora::ui::RectHoleImage& image, const engine::Canvas* source,
                                        const engine::Vector3& point);
    void RegisterBackButton();
    void UnregisterBackButton();
    /// Fades the dimmer to `alpha` and moves the hole's lerp to `lerp` after `delay`, on real time and tagged with the
    /// shade; the lerp's tween is returned.
    engine::Tween AnimateTo(float alpha, engine::Ease alphaEase, float lerp, engine::Ease lerpEase, float delay);

    engine::Ref<quillora::ui::RectHoleImage> _shade;
    std::shared_ptr<Params> _params;
    bool _isInited = false;
    bool _backButtonRegistered = false;
    float _defaultAlpha = 0.0f;
    float _defaultMargin = 0.0f;
    float _defaultPadding = 0.0f;
};

} // namespace stowly
