#pragma once

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
} // namespace engine

namespace stowly {

class Stuff;

/// The HUD marker over an item that should be moved; it follows the item on screen until hidden. One marker on the
/// HUD serves every item. The in-level HUD owns and calls it. Main thread only.
class MoveHint final : public engine::Component {
public:
    static constexpr float HeightAboveItem = 0.001f; // world units above the item's top

    static void Describe(engine::TypeBuilder<MoveHint>& type);

    /// Links the marker to `stuff` on `canvas` (the HUD's), seen through the level's room camera, activates it and
    /// places it over the item.
    void ShowForStuff(Stuff& stuff, engine::Canvas& canvas);
    /// Unlinks the item and deactivates the marker.
    void Hide();
    /// Linked to an item and active in the scene.
    bool IsShown() const;
    Stuff* LinkedStuff() const { return _linkedStuff.Get(); }

protected:
    void HandleLateUpdate() override;

private:
    void Place();

    engine::Ref<engine::Graphic> _image; // any interface graphic: an image or a drawn shape
    engine::Ref<Stuff> _linkedStuff;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

} // namespace stowly
