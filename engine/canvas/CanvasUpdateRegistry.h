#pragma once

#include <cstddef>

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;

/// The canvas's per-frame work, plugged into the frame after the late updates (layout step, order 100): place
/// screen-space canvases, run the layouts that were marked, rebuild the meshes of dirty graphics, rebuild the
/// batches of canvases whose content changed. Each list holds only what asked, so an unchanged frame does no work
/// and allocates nothing. Components register themselves; game code never calls it. Main thread only.
class CanvasUpdateRegistry {
public:
    static constexpr int LayoutOrder = 100;

    static void RegisterCanvas(Canvas& canvas);
    static void UnregisterCanvas(Canvas& canvas);
    static void QueueGraphic(Graphic& graphic);
    static void RegisterLayoutGroup(LayoutGroup& group);
    static void UnregisterLayoutGroup(LayoutGroup& group);

    /// One full update; what the frame runs.
    static void PerformUpdate();
    /// Enabled canvases, in the order they were enabled.
    static std::size_t CanvasCount();
    static Canvas& CanvasAt(std::size_t index);

    /// Plugs the update into the frame loop; done by the first canvas.
    static void Install();
};

} // namespace engine
