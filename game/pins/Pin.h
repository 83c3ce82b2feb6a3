#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/input/IClickable.h"
#include "game/pins/PinType.h"

namespace stowly {

/// A small tappable marker floating over a level object (brush, tick, trash can, tape). Handed out by the
/// `PinManager`; its user links it to an object, shows it with an icon and listens to `Clicked`. While shown it
/// pops in and then pulses. Every tap may show an interstitial. Main thread only.
class Pin final : public engine::Component, public IClickable {
public:
    static constexpr float ShowDuration = 0.4f;        // seconds of the pop-in
    static constexpr float HideDuration = 0.2f;        // seconds of the animated hide
    static constexpr float PulseAmount = 0.03f;        // relative scale of the endless pulse
    static constexpr float PulseStep = 0.18f;          // seconds a pulse step
    static constexpr float PressScale = 1.1f;          // absolute scale while pressed
    static constexpr float PressDuration = 0.1f;       // seconds
    static constexpr float TowardsCameraOffset = 10.f; // world units in front of the linked object inside a level
    static constexpr const char* ClickInterstitial = "ad_interstitial_pin_click";

    static void Describe(engine::TypeBuilder<Pin>& type);

    /// Shows icon `pinType` alone and pops the pin in from scale 0 after `delay` seconds, then pulses; showing a
    /// shown pin restarts the pop-in.
    void ShowPin(PinType pinType, float delay);
    /// Deactivates the pin at once, stopping its animations.
    void HidePin();
    /// Shrinks the pin to nothing in 0.2 s, then hides it.
    void HidePinWithAnimation();
    /// Puts the pin at `pinPosition` and makes it follow `link` from then on, at the same offset; inside a level
    /// the offset is moved 10 units towards the camera, so that the pin floats in front of its object.
    void LinkToTransform(engine::Transform& link, const engine::Vector3& pinPosition);
    /// Stops following and drops every `Clicked` handler; the pin manager calls it when the pin is given back.
    void CleanUp();
    /// The object followed; null while free.
    engine::Transform* LinkedTransform() const { return _linkedTransform.Get(); }

    /// The pin's icons: its direct children, child i for `PinType` i.
    const std::vector<engine::Ref<engine::Transform>>& Icons();

    void OnPointerDown(const engine::Vector2& screenPos) override;
    void OnPointerUp(const engine::Vector2& screenPos) override;
    /// Plays the button click, raises `Clicked`, then asks for the pin-click interstitial.
    void OnClick(const engine::Vector2& screenPos) override;
    /// True while the component is enabled.
    bool CanBeClicked() const override;
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }

    engine::Event<Pin&> Clicked;

protected:
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void StartPulse();
    void KillTweens();

    std::vector<engine::Ref<engine::Transform>> _internalIcons;
    engine::Tween _tween;
    engine::Vector3 _originalScale = engine::Vector3::One();
    bool _originalScaleTaken = false;
    engine::Ref<engine::Transform> _linkedTransform;
    engine::Vector3 _tranformOffset;
};

} // namespace stowly
