#pragma once

#include <vector>

#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RaycastResult.h"
#include "engine/core/Lifetime.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class IWorldRaycaster;

/// Turns the first finger (or the mouse standing in for it) into pointer events on the topmost thing under it:
/// overlay canvases first, then camera canvases (higher sorting order, then later-drawn graphics on top), then
/// world canvases and world objects by distance. Runs once per frame at the input step, after the input module,
/// in unscaled time (so the interface works while the game's time is stopped). The most recently enabled event
/// system is the current one; others stay idle. Main thread only.
class EventSystem final : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    static constexpr int FrameOrder = 10;
    /// Seconds within which a second press on the same object counts as a double tap.
    static constexpr double MultiClickInterval = 0.3;
    static constexpr float DefaultDragThreshold = 10.0f;

    /// The event system in charge, or null.
    static EventSystem* Current();

    /// Pixels a press must move before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    /// Lets pointers reach world objects; the raycaster unregisters itself, or is dropped when its life ends.
    static void AddWorldRaycaster(IWorldRaycaster& raycaster);
    static void RemoveWorldRaycaster(IWorldRaycaster& raycaster);

    /// The topmost thing at `screenPoint`; an invalid result when nothing is there.
    RaycastResult RaycastTopmost(const Vector2& screenPoint);
    /// Every hit at `screenPoint`, topmost first; fills the caller's buffer.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);
    /// Whether the pointer is over a canvas graphic now.
    bool IsPointerOverInterface() const;
    const PointerEventData& Pointer() const { return _pointer; }

    /// One frame of input; the frame loop calls it for the current system.
    void Process();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void RaycastCanvases(const Vector2& screenPoint, std::vector<RaycastResult>& results);
    void RaycastCanvas(Canvas& canvas, const Vector2& screenPoint, std::vector<RaycastResult>& results);
    void Press();
    void Move();
    void Release(bool releasedByMouse);
    void Scroll();
    void UpdateDrag();
    void UpdateHover(SceneObject* target);

    float _dragThreshold = DefaultDragThreshold;
    PointerEventData _pointer;
    bool _pressed = false;
    bool _hasPosition = false;
    std::vector<RaycastResult> _results;
    std::vector<Canvas*> _canvases;
};

} // namespace engine
