#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}

namespace stowly::maps {

/// What every map pin does, in the city and in the house: it floats on the pin surface, pops in, pulses while idle
/// and scales out. Its tweens run on real time; the show and hide carry the pin as id, the idle pulse its animation
/// root.
class PinButtonBase : public engine::Component {
public:
    /// "_button", "_rectTransform", "_animationRoot".
    static void Describe(engine::TypeBuilder<PinButtonBase>& type);

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    /// The button that takes the pin's taps; null without one.
    quillora::ui::QuillButton* Button() const { return _button.Get(); }
    /// The button's interactable flag; false without a button.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// Activates; animated it grows from 0 to 1 in 0.3 s (out-back) first. The idle pulse starts `fxDelay` seconds
    /// after that (at once for 0 or less).
    void Show(bool animate, float fxDelay = 0.0f);
    /// Deactivates; animated it shrinks to 0 in 0.1 s (in-quad) first.
    void Hide(bool animate);
    /// Kills the show, hide and pulse tweens and resets the animation root's scale to 1.
    void KillAllTweens();
    /// Starts the endless idle pulse (wait 2 s, up to 1.1 in 0.2 s, back in 0.3 s) after `delay` seconds; nothing
    /// without an animation root or where the pin has its idle pulse switched off.
    void PlayScaleFx(float delay);

    /// Raised by a click on the button.
    engine::Event<> Click;

protected:
    /// Whether the pin pulses while idle; always, unless a kind of pin lets its scene switch it off.
    virtual bool IdleAnimationEnabled() const { return true; }

    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void StartPulse();

    engine::Ref<quillora::ui::QuillButton> _button;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _animationRoot;
};

} // namespace stowly::maps
