#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class Stuff;

/// What the badge and the move marker share: a HUD image linked to one item that follows the point just above the
/// item's visible bounds every frame while shown, projected through the level's room camera onto the HUD canvas.
/// Main thread only.
class StuffMarker : public engine::Component {
public:
    /// Stored under "_image".
    static void Describe(engine::TypeBuilder<StuffMarker>& type);

    /// Linked to an item and active in the scene.
    bool IsShown() const;
    Stuff* LinkedStuff() const { return _linkedStuff.Get(); }

protected:
    /// Takes the room camera, links `stuff` and `canvas`, activates and places the marker.
    void Link(Stuff& stuff, engine::Canvas& canvas);
    /// Unlinks the item and deactivates the marker.
    void Unlink();
    void HandleLateUpdate() override;
    /// World units above the top of the item's bounds.
    virtual float HeightAboveStuff() const = 0;
    engine::Graphic* GetImage() const { return _image.Get(); }

private:
    void Place();

    engine::Ref<engine::Graphic> _image;
    engine::Ref<Stuff> _linkedStuff;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

} // namespace stowly
