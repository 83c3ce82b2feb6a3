#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/maps/home/buttons/MapButtonBase.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Template;
} // namespace engine

namespace stowly::home {

/// The untyped part of a point in the 3D house that keeps an interface button over its projection on the pin
/// surface. The button is made from `ButtonTemplate` on the first `Show`. Positions follow the camera every frame,
/// after all updates.
class MapButtonAnchorCore : public engine::Component {
public:
    /// "_allowClampToScreen", "_screenEdgeOffset" ((10, 10)).
    static void Describe(engine::TypeBuilder<MapButtonAnchorCore>& type);

    /// Keeps the map camera, the screen canvas, the surface the button lives on and the click action (which the
    /// owner of the anchor outlives: it is the zone or object whose pin this is).
    void Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface,
                    std::function<void()> onClick);
    /// Nothing without a surface (never initialised); makes the button when missing, activates the anchor and
    /// shows the button.
    void Show(bool animate, float fxDelay = 0.0f);
    /// Only with a button: deactivates the anchor and hides the button.
    void Hide(bool animate);
    /// The anchor's point on the surface (its local space): false when the anchor can't be projected.
    bool CalculatePosition(engine::Vector2& position) const;
    /// Makes the button when it doesn't exist yet.
    void CreateButtonInNotExists();

    MapButtonBase* ButtonBase() const { return _button.Get(); }
    /// The button's rectangle, null without a button.
    engine::RectTransform* ButtonTransform() const;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether a button outside the surface is pulled onto its inset border; only where `_allowClampToScreen`.
    bool ClampToScreenIfAllowed() const { return _clampToScreenIfAllowed; }
    void SetClampToScreenIfAllowed(bool clamp) { _clampToScreenIfAllowed = clamp; }

    /// Raised by a click on the button.
    engine::Event<> Click;

protected:
    /// The template to make the button from.
    virtual std::shared_ptr<const engine::Template> ButtonTemplate() const = 0;
    /// Makes the button under the surface with the interactable flag and relays its click.
    virtual void CreateButton();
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
    std::function<void()> _onClick;
    engine::Ref<MapButtonBase> _button;
    bool _clampToScreenIfAllowed = false;
};

/// The anchor, typed by its kind of button.
template <class T>
class MapButtonAnchorBase : public MapButtonAnchorCore {
public:
    static void Describe(engine::TypeBuilder<MapButtonAnchorBase>& type) { type.template Base<MapButtonAnchorCore>(); }

    /// The button, null before the first `Show`.
    T* Button() const { return static_cast<T*>(ButtonBase()); }
    /// Shows the button (see the base) and answers it; null when the anchor was never initialised.
    T* ShowButton(bool animate) {
        Show(animate);
        return Button();
    }
};

} // namespace stowly::home
