#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class ICanvasCamera;
class RectTransform;
} // namespace engine

namespace stowly {

class ClickTutorial;
class SlideTutorial;
class Tutorial;
class TutorialShade;

/// The holder of the tutorial overlay: the dimmer with its hole, the tapping hand and the sliding hand, on the
/// tutorial canvas. Overlay positions are points in the local space of the controller's own rect transform (its
/// surface). The game flow keeps one; the stage or step that starts tutorials sets `GameCamera`. Main thread only.
class TutorialController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialController>& type);

    /// The controller created last that still lives; the static conversions use it. Null when there is none.
    static TutorialController* Current();

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    /// The controller's own rect transform; null before creation or on an object without one.
    engine::RectTransform* Surface() const { return _surface.Get(); }
    TutorialShade* Shade() const { return _shade.Get(); }
    ClickTutorial* GetClickTutorial() const;
    SlideTutorial* GetSlideTutorial() const;
    /// The camera through which world positions are projected onto the overlay; null until one is set.
    engine::Camera* GameCamera() const { return _gameCamera.Get(); }
    void SetGameCamera(engine::Camera* camera);
    /// Whether the overlay's object is active; the settings screen hides the overlay while it is open.
    bool Visible() const;
    void SetVisible(bool visible);

    /// Hides the shade and both hands with their animations; `HideAllImmediate` without.
    void HideAll();
    void HideAllImmediate();

    /// The screen point of `point` through `srcCamera`, mapped into `dstSurface`'s local space with the canvas's
    /// camera; zero when the point is behind the camera or the mapping fails.
    static engine::Vector3 WorldToSurfacePoint(const engine::Vector3& point, const engine::ICanvasCamera& srcCamera,
                                               const engine::Canvas& canvas, const engine::RectTransform& dstSurface);
    /// A world point seen through the current controller's game camera, in `surface` (null: the controller's own);
    /// zero without a controller or game camera.
    static engine::Vector3 GameCameraToSurfacePoint(const engine::Vector3& point,
                                                    const engine::RectTransform* surface = nullptr);
    /// The same for a point of a HUD object, seen through the HUD canvas's camera.
    static engine::Vector3 UiToSurfacePoint(const engine::Vector3& point,
                                            const engine::RectTransform* surface = nullptr);
    /// The same for a point in the world space of `object`'s canvas, which may be a screen drawn by the interface
    /// camera or an overlay; without a canvas above `object`, as `UiToSurfacePoint`.
    static engine::Vector3 UiObjectToSurfacePoint(const engine::Transform& object, const engine::Vector3& point,
                                                  const engine::RectTransform* surface = nullptr);

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<TutorialShade> _shade;
    engine::Ref<Tutorial> _clickTutorial;
    engine::Ref<Tutorial> _slideTutorial;
    engine::Ref<engine::RectTransform> _surface;
    engine::Ref<engine::Camera> _gameCamera;
};

} // namespace stowly
