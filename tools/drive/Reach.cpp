/*
 * Projects the middle of a control's rectangle to a pixel, then raycasts the interface there and
 * accepts the pixel only if the hit lies within the control's own hierarchy.
 */
#include "tools/drive/Reach.h"

#include <array>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/scene/SceneObject.h"

namespace nookwise::drive {

std::optional<engine::Vector2> CentreOnScreen(const engine::Selectable& button) {
    const auto* rect = button.GetSceneObject().GetComponent<engine::RectTransform>();
    const auto* canvas = button.GetSceneObject().GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return std::nullopt;
    }
    const std::array<engine::Vector3, 4> corners = rect->WorldCorners();
    // Halfway between opposite corners, so it holds for a rotated rectangle too: (100, 200) and
    // (300, 260) give (200, 230).
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const engine::ICanvasCamera* camera = canvas->EventCamera();
    // Without an event camera the world coordinates are taken as pixels already.
    const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(middle) : middle;
    return engine::Vector2{screen.x, screen.y};
}

std::optional<engine::Vector2> ReachablePoint(engine::EventSystem& events, const engine::Selectable& button) {
    const std::optional<engine::Vector2> centre = CentreOnScreen(button);
    if (!centre) {
        return std::nullopt;
    }
    const engine::Vector2 point = *centre;
    // With nothing hit, the object is null, the loop is skipped and the result is none.
    const engine::RaycastResult hit = events.RaycastTopmost(point);
    // Reachable when the topmost thing under its centre is the button itself or a part of it.
    for (const engine::SceneObject* on = hit.object.Get(); on != nullptr; on = on->Parent()) {
        // Climbing from the hit accepts a label inside the button, but not a hit on the button's
        // parent or sibling.
        if (on == &button.GetSceneObject()) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace nookwise::drive
