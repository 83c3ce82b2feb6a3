/*
 * Holds the overlay's shade and hands and converts positions into the overlay's local space. Each
 * controller registers itself as the current one on creation, and the static conversions find
 * their canvas, camera and default surface through it. The conversions share one route: a source
 * camera turns a world point into a screen point, and the overlay canvas's event camera turns that
 * into a local point. Sources without a camera skip the first half. Failures give the zero vector,
 * which is also the surface's own origin.
 */
#include "game/tutorials/framework/TutorialController.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"
#include "game/tutorials/framework/Tutorial.h"
#include "game/tutorials/framework/TutorialShade.h"
#include "ui/screens/HudManager.h"

namespace stowly {
namespace {

// The one slot behind `Current`, created on first use and shared by all controllers.
engine::Ref<TutorialController>& CurrentController() {
    static engine::Ref<TutorialController> current;
    return current;
}

} // namespace

void TutorialController::Describe(engine::TypeBuilder<TutorialController>& type) {
    type.Field("_canvas", &TutorialController::_canvas);
    type.Field("_shade", &TutorialController::_shade);
    type.Field("_clickTutorial", &TutorialController::_clickTutorial);
    type.Field("_slideTutorial", &TutorialController::_slideTutorial);
}

TutorialController* TutorialController::Current() {
    return CurrentController().Get();
}

void TutorialController::HandleCreated() {
    _surface = GetComponent<engine::RectTransform>();
    // The newest controller takes the slot over, even while an older one still lives.
    CurrentController() = this;
}

void TutorialController::HandleDestroyed() {
    // Only the holder clears the slot. If B was created after A, destroying A leaves B current;
    // destroying B empties the slot and does not bring A back.
    if (CurrentController().Get() == this) {
        CurrentController() = nullptr;
    }
}

ClickTutorial* TutorialController::GetClickTutorial() const {
    // The field is typed as the common base, so the cast gives null both for an empty field and
    // for a hand of another kind.
    return dynamic_cast<ClickTutorial*>(_clickTutorial.Get());
}

SlideTutorial* TutorialController::GetSlideTutorial() const {
    return dynamic_cast<SlideTutorial*>(_slideTutorial.Get());
}

void TutorialController::SetGameCamera(engine::Camera* camera) {
    _gameCamera = camera;
}

bool TutorialController::Visible() const {
    return GetSceneObject().ActiveSelf();
}

void TutorialController::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void TutorialController::HideAll() {
    if (TutorialShade* shade = _shade.Get()) {
        shade->Hide();
    }
    // Each hand is optional and is reached through the base class, so its own override of `Hide`,
    // if it has one, is what runs.
    for (const engine::Ref<Tutorial>& hand : {_clickTutorial, _slideTutorial}) {
        if (hand) {
            hand->Hide();
        }
    }
}

void TutorialController::HideAllImmediate() {
    if (TutorialShade* shade = _shade.Get()) {
        shade->HideImmediate();
    }
    for (const engine::Ref<Tutorial>& hand : {_clickTutorial, _slideTutorial}) {
        if (hand) {
            hand->HideImmediate();
        }
    }
}

// Two cameras take part: `srcCamera` is the one that sees the point, and the canvas's event camera
// is the one through which the surface is seen. Mixing them up puts the hand in the wrong spot
// whenever the two differ.
engine::Vector3 TutorialController::WorldToSurfacePoint(const engine::Vector3& point,
                                                        const engine::ICanvasCamera& srcCamera,
                                                        const engine::Canvas& canvas,
                                                        const engine::RectTransform& dstSurface) {
    const engine::Vector3 screen = srcCamera.WorldToScreenPoint(point);
    // A negative depth lies behind the camera, where the projected x and y do not mark a visible
    // spot.
    if (screen.z < 0.0f) {
        return {};
    }
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPoint(dstSurface, {screen.x, screen.y}, canvas.EventCamera(),
                                                        local)) {
        return {};
    }
    // The depth is dropped, so the result lies on the surface's own plane.
    return {local.x, local.y, 0.0f};
}

engine::Vector3 TutorialController::GameCameraToSurfacePoint(const engine::Vector3& point,
                                                             const engine::RectTransform* surface) {
    const TutorialController* controller = Current();
    // The camera is checked on every call because the controller exists before a stage sets one,
    // and the reference may have gone null since.
    if (controller == nullptr || controller->GameCamera() == nullptr || controller->Canvas() == nullptr) {
        return {};
    }
    const engine::RectTransform* target = surface != nullptr ? surface : controller->Surface();
    if (target == nullptr) {
        return {};
    }
    return WorldToSurfacePoint(point, *controller->GameCamera(), *controller->Canvas(), *target);
}

// Goes by the HUD's canvas whatever object the point came from; points on other canvases need
// `UiObjectToSurfacePoint`.
engine::Vector3 TutorialController::UiToSurfacePoint(const engine::Vector3& point,
                                                     const engine::RectTransform* surface) {
    const TutorialController* controller = Current();
    if (controller == nullptr || controller->Canvas() == nullptr) {
        return {};
    }
    const engine::RectTransform* target = surface != nullptr ? surface : controller->Surface();
    const engine::Canvas* hudCanvas = quillora::ui::HudManager::Instance().Canvas();
    // Null both when there is no HUD canvas and when that canvas has no event camera; the two
    // cases are handled alike, as an overlay.
    const engine::ICanvasCamera* hudCamera = hudCanvas != nullptr ? hudCanvas->EventCamera() : nullptr;
    if (target == nullptr) {
        return {};
    }
    if (hudCamera != nullptr) {
        return WorldToSurfacePoint(point, *hudCamera, *controller->Canvas(), *target);
    }
    // An overlay HUD draws in screen pixels: its world points are screen points.
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPoint(*target, {point.x, point.y},
                                                        controller->Canvas()->EventCamera(), local)) {
        return {};
    }
    return {local.x, local.y, 0.0f};
}

engine::Vector3 TutorialController::UiObjectToSurfacePoint(const engine::Transform& object,
                                                           const engine::Vector3& point,
                                                           const engine::RectTransform* surface) {
    // The object's own canvas decides how the point is read, since screens on different canvases
    // may be seen through different cameras.
    const engine::Canvas* source = object.GetSceneObject().GetComponentInParent<engine::Canvas>();
    if (source == nullptr) {
        return UiToSurfacePoint(point, surface);
    }
    const TutorialController* controller = Current();
    if (controller == nullptr || controller->Canvas() == nullptr) {
        return {};
    }
    const engine::RectTransform* target = surface != nullptr ? surface : controller->Surface();
    if (target == nullptr) {
        return {};
    }
    if (const engine::ICanvasCamera* camera = source->EventCamera()) {
        return WorldToSurfacePoint(point, *camera, *controller->Canvas(), *target);
    }
    // Without an event camera the source canvas is an overlay, so x and y already are pixels: a
    // point at (540, 960) is used as screen point (540, 960).
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPoint(*target, {point.x, point.y},
                                                        controller->Canvas()->EventCamera(), local)) {
        return {};
    }
    return {local.x, local.y, 0.0f};
}

} // namespace stowly
