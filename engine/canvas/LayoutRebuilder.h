#pragma once

#include <cstdint>

namespace engine {

class RectTransform;

/// Runs layouts: sizes are measured children first, then rectangles are set parents first, all widths before all
/// heights (so a wrapped text knows its width before its height is read). A change marks the outermost layout
/// group around the changed rectangle; marked layouts run once in the frame's layout step. Main thread only.
class LayoutRebuilder {
public:
    /// Lays out `rect` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    /// Marks the layout that `rect` belongs to for the next layout step. Ignored while a layout runs (the layout
    /// itself moves rectangles).
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Runs every marked layout; the canvas's update calls it.
    static void RebuildMarked();
    /// Layouts run so far, for tests and statistics.
    static std::uint64_t RebuildCount();
};

} // namespace engine
