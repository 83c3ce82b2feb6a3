#pragma once

#include "engine/canvas/RaycastResult.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The state of one pointer (the first finger, or the mouse standing in for it) as handlers see it. Positions are
/// screen pixels from the bottom left. The event system owns it; handlers may read it and mark it used.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Where the current press began.
    Vector2 pressPosition;
    /// Wheel steps of this frame; positive y scrolls up.
    Vector2 scrollDelta;
    /// 1 for a single tap, 2 for a double tap on the same object within `EventSystem::MultiClickInterval`.
    int clickCount = 0;
    /// Unscaled seconds of the last press.
    double clickTime = 0.0;
    bool dragging = false;
    /// Whether dragging waits until the pointer moved `EventSystem::DragThreshold` pixels; a handler's
    /// `HandleInitializePotentialDrag` may turn it off.
    bool useDragThreshold = true;
    /// Cleared once the press became a drag: the release is then no click.
    bool eligibleForClick = false;

    /// What lies under the pointer now, and what lay under it when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object under the pointer that received the enter event.
    Ref<SceneObject> pointerEnter;
    /// The object that handled the press, the one hit by it, and the one being dragged.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    /// The object that handled the last press (for counting clicks).
    Ref<SceneObject> lastPress;

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace engine
