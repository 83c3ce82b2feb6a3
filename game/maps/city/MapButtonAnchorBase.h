#pragma once

#include "game/maps/city/MapButtonBase.h"
#include "game/maps/common/PinAnchorBase.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace stowly::city {

/// The untyped part of a point in the 3D city that keeps an order pin over its projection (see the base); its pins
/// are the city's.
class MapButtonAnchorCore : public maps::PinAnchorBase {
public:
    /// The anchor's fields: "_allowClampToScreen", "_screenEdgeOffset".
    static void Describe(engine::TypeBuilder<MapButtonAnchorCore>& type);

    /// Keeps the map camera, the screen canvas and the surface the button lives on.
    void Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface);

    MapButtonBase* ButtonBase() const { return static_cast<MapButtonBase*>(Pin()); }

protected:
    maps::PinButtonBase* FindPin(engine::SceneObject& copy) const override;
};

/// The anchor, typed by its kind of button.
template <class T>
class MapButtonAnchorBase : public MapButtonAnchorCore {
public:
    static void Describe(engine::TypeBuilder<MapButtonAnchorBase>& type) { type.template Base<MapButtonAnchorCore>(); }

    /// The button, null before the first `Show`.
    T* Button() const { return static_cast<T*>(ButtonBase()); }
};

} // namespace stowly::city
