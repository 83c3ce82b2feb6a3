#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace engine {
class CanvasGroup;
class Component;
class Graphic;
class Transform;
} // namespace engine
namespace quillora {
class IBackButtonPressedEventArgs;
}
namespace quillora::ui {
class QuillButton;
}

namespace stowly {

/// The motions that the screens which pay or offer something share: items that pop in and out, panels and buttons
/// that fade, the close button that shows late, the lift that leaves room for a banner, the back press that stands for
/// the close button and the fade of the shade that ends a close. Every tween runs on real time, so the screens also
/// animate while the game is paused; a tween is owned by what it changes (a colour fade by `owner`) and carries an id
/// only where a helper says so. Durations and delays are seconds. Main thread only.
class ScreenMotion {
public:
    ScreenMotion() = delete;

    /// The tween id of everything a screen tags with `target` (itself or one of its parts).
    static engine::TweenId TagOf(const void* target) { return engine::TweenId(target); }

    /// Activates or deactivates the component's object; nothing for null.
    static void SetActive(engine::Component* component, bool active);
    /// Whether the component's object is active in the hierarchy; false for null.
    static bool IsActive(const engine::Component* component);

    /// The local scale to `to` over `duration` after `delay`, tagged with `tag`.
    static engine::Tween Scale(engine::Transform& transform, float to, float duration, float delay, engine::Ease ease,
                               const void* tag);
    /// The pop-in: the scale becomes 0 at once and grows to 1 (out-back) after `delay`, tagged with `tag`.
    static engine::Tween PopIn(engine::Transform& transform, float duration, float delay, const void* tag);
    /// The pop-out: the scale shrinks to 0 (in-back) after `delay`, tagged with `tag`.
    static engine::Tween PopOut(engine::Transform& transform, float duration, float delay, const void* tag);

    /// The group's alpha to `alpha`; no id.
    static engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration, engine::Ease ease);
    /// The button's alpha to `alpha`; no id.
    static engine::Tween Fade(quillora::ui::QuillButton& button, float alpha, float duration, engine::Ease ease);
    /// The alpha of the graphic's colour to `alpha`, the tween owned by `owner`; no id.
    static engine::Tween FadeColor(engine::Graphic& graphic, const engine::Component& owner, float alpha,
                                   float duration, engine::Ease ease);

    /// Moves each part's rectangle up by `units` (anchored y) when the settings show a banner; null parts and parts
    /// without a rectangle stay.
    static void LiftForBanner(std::initializer_list<engine::Component*> parts, float units);

    /// The close button that shows late: its animations stop, it is activated with alpha 0 and takes no input; after
    /// `wait` it takes input and fades to 1 (out-quad) over `duration`. Everything is tagged with the button.
    static void ShowLate(quillora::ui::QuillButton& button, float wait, float duration);

    /// Kills the tweens tagged with each non-null target.
    static void KillTweens(std::initializer_list<const void*> targets);

    /// Swallows the back press; true when it should act as a click on `closeButton`: the screen and the button both
    /// take input.
    static bool BackPressCloses(quillora::IBackButtonPressedEventArgs& args, bool screenInteractable,
                                const quillora::ui::QuillButton* closeButton);

    /// Fades `shade` to 0 over `duration` after `delay` and then runs `finish`; without a shade `finish` runs at once.
    static void FadeOutThen(engine::CanvasGroup* shade, float duration, float delay, engine::Ease ease,
                            std::function<void()> finish);

    /// The end of an animated close: the shade fades out, then the screen base closes with `result` (unless the
    /// screen is gone by then).
    template <class Screen, class Result>
    static void CloseAfterFade(Screen& screen, engine::CanvasGroup* shade, float duration, float delay,
                               engine::Ease ease, Result result) {
        engine::Ref<Screen> self(screen);
        FadeOutThen(shade, duration, delay, ease, [self, result = std::move(result)] {
            if (self) {
                self->Screen::Base::Close(result);
            }
        });
    }
};

} // namespace stowly
