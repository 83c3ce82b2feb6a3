#pragma once

#include <functional>

#include "game/maps/common/PinAnchorBase.h"
#include "game/maps/home/buttons/MapButtonBase.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace stowly::home {

/// The untyped part of a point in the 3D house that keeps a pin over its projection (see the base); its pins are
/// the house's, and a click on one runs the action its zone or object gave first.
class MapButtonAnchorCore : public maps::PinAnchorBase {
public:
    /// The anchor's fields: "_allowClampToScreen", "_screenEdgeOffset".
    static void Describe(engine::TypeBuilder<MapButtonAnchorCore>& type);

    /// Keeps the map camera, the screen canvas, the surface the button lives on and the click action (which the
    /// owner of the anchor outlives: it is the zone or object whose pin this is).
    void Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface,
                    std::function<void()> onClick);

    MapButtonBase* ButtonBase() const { return static_cast<MapButtonBase*>(Pin()); }

protected:
    maps::PinButtonBase* FindPin(engine::SceneObject& copy) const override;
    /// Runs the click action, then raises `Click`.
    void HandlePinClick() override;

private:
    std::function<void()> _onClick;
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
