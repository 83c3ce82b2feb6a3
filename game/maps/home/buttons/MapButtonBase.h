#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}

namespace stowly::home {

/// A pin that floats over a point of the house on the pin surface: it pops in, pulses while idle and scales out.
/// Its tweens run on real time; the show and hide carry the button as id, the idle pulse its animation root.
class MapButtonBase : public engine::Component {
public:
    /// "_button", "_rectTransform", "_animationRoot", "_enableIdleAnimation", "_icon".
    static void Describe(engine::TypeBuilder<MapButtonBase>& type);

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
    /// Starts the endless idle pulse (wait 2 s, up to 1.1 in 0.2 s, back in 0.3 s) after `delay` seconds.
    void PlayScaleFx(float delay);

    /// The pin's icon; hidden without a sprite.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetIconNativeSize();
    engine::Image* IconImage() const { return _icon.Get(); }

    /// Raised by a click on the button.
    engine::Event<> Click;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void StartPulse();

    engine::Ref<quillora::ui::QuillButton> _button;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _animationRoot;
    bool _enableIdleAnimation = true;
    engine::Ref<engine::Image> _icon;
    std::shared_ptr<const engine::Sprite> _iconSprite;
};

} // namespace stowly::home
