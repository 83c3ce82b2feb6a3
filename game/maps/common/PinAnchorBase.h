#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/maps/common/PinButtonBase.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
class Template;
} // namespace engine

namespace stowly::maps {

/// What every pin anchor does, in the city and in the house: a point in the 3D map that keeps an interface pin over
/// its projection on the pin surface. The pin is made from `ButtonTemplate` on the first `Show`. Its position
/// follows the camera every frame, after all updates.
class PinAnchorBase : public engine::Component {
public:
    /// "_allowClampToScreen", "_screenEdgeOffset" ((10, 10)).
    static void Describe(engine::TypeBuilder<PinAnchorBase>& type);

    /// Nothing without a surface (never initialised); makes the pin when missing, activates the anchor, places the
    /// pin and shows it.
    void Show(bool animate, float fxDelay = 0.0f);
    /// Only with a pin: deactivates the anchor and hides the pin.
    void Hide(bool animate);
    /// The anchor's point on the surface (its local space): false when the anchor can't be projected.
    bool CalculatePosition(engine::Vector2& position) const;
    /// Makes the pin when it doesn't exist yet.
    void CreateButtonInNotExists();

    /// The pin's rectangle, null without a pin.
    engine::RectTransform* ButtonTransform() const;
    bool Interactable() const { return _interactable; }
    /// Kept for a pin made later, and passed on to the pin there is.
    void SetInteractable(bool interactable);
    /// Whether a pin outside the surface is pulled onto its inset border; only where `_allowClampToScreen`.
    bool ClampToScreenIfAllowed() const { return _clampToScreenIfAllowed; }
    void SetClampToScreenIfAllowed(bool clamp) { _clampToScreenIfAllowed = clamp; }

    /// Raised by a click on the pin.
    engine::Event<> Click;

protected:
    /// Keeps the map camera, the screen canvas and the surface the pin lives on.
    void Attach(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface);
    PinButtonBase* Pin() const { return _button.Get(); }

    /// The template to make the pin from.
    virtual std::shared_ptr<const engine::Template> ButtonTemplate() const = 0;
    /// The pin on a fresh copy of the template; null when the copy holds no pin of this map's kind (it is then
    /// destroyed).
    virtual PinButtonBase* FindPin(engine::SceneObject& copy) const = 0;
    /// Makes the pin under the surface with the interactable flag and relays its click.
    virtual void CreateButton();
    /// Relays a click on the pin: raises `Click`.
    virtual void HandlePinClick() { Click.Raise(); }
    void HandleLateUpdate() override;

private:
    void UpdatePosition();
    engine::Vector2 ClampToSurface(engine::Vector2 point) const;

    bool _allowClampToScreen = false;
    engine::Vector2 _screenEdgeOffset{10.0f, 10.0f};
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _surface;
    bool _interactable = true;
    engine::Ref<PinButtonBase> _button;
    bool _clampToScreenIfAllowed = false;
};

} // namespace stowly::maps
