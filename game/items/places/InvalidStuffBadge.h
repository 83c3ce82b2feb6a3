#pragma once

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Text;
} // namespace engine

namespace stowly {

class ScreenTapDetector;
class Stuff;

/// The HUD badge over an item left on a wrong place: it follows the item on screen, fades out after a few seconds
/// and goes at any tap on the screen. One badge on the HUD serves every item; showing it for another relinks it. The
/// in-level HUD owns and calls it. Main thread only.
class InvalidStuffBadge final : public engine::Component {
public:
    static constexpr float VisibleSeconds = 3.0f; // before the fade starts
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float HeightAboveItem = 0.5f; // world units above the item's top

    static void Describe(engine::TypeBuilder<InvalidStuffBadge>& type);

    /// Links the badge to `stuff` on `canvas` (the HUD's), activates it and its tap area, places it over the item
    /// and starts afresh its fade; the fade's end hides it. Seen through the level's room camera, or without a level
    /// the main camera.
    void ShowForStuff(Stuff& stuff, engine::Canvas& canvas);
    /// Unlinks the item and deactivates the tap area and the badge.
    void Hide();
    /// Linked to an item and active in the scene.
    bool IsShown() const;
    Stuff* LinkedStuff() const { return _linkedStuff.Get(); }

protected:
    void HandleStarted() override;
    void HandleLateUpdate() override;

private:
    void Place();

    engine::Ref<engine::Graphic> _image; // any interface graphic: an image or a drawn shape
    engine::Ref<engine::Text> _text;
    engine::Ref<ScreenTapDetector> _tapDetector;
    engine::Ref<Stuff> _linkedStuff;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

} // namespace stowly
