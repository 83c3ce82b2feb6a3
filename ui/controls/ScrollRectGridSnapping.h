#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
class PointerEventData;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {

/// Sits beside a scroll view whose content is laid out by a grid, and brings the view to rest with one cell centred
/// horizontally: it switches the scroll view's own inertia off and, on release, eases the content to the cell
/// nearest to where it would coast. Column i shows centred and row j at the top when the content sits at
/// (c - a * i, -b * j), with a and b the cell size plus spacing and c = (viewport width - cell width) / 2 - left
/// padding. Snaps run on real time. Main thread only.
class ScrollRectGridSnapping final : public engine::Component,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
public:
    /// "_scroll", "_grid", "_inertia" (release carry multiplier, 5), "_speed" (snap progress per second, 2).
    static void Describe(engine::TypeBuilder<ScrollRectGridSnapping>& type);

    /// Wires the scroll view and its content's grid, as a scene's fields would.
    void Setup(engine::ScrollRect* scroll, engine::GridLayoutGroup* grid);

    /// The content's anchored position. Setting it moves the content at once and cancels a running snap.
    engine::Vector2 ContentPosition() const;
    void SetContentPosition(const engine::Vector2& position) { SetContentPosition(position, true); }
    /// Moves the content; with `resetActions` a running snap is cancelled too.
    void SetContentPosition(const engine::Vector2& position, bool resetActions);

    engine::Vector2 ViewportSize() const;
    engine::Vector2 ContentSize() const;
    /// The grid's cell size, and the cell size plus the grid's spacing; zero without a grid.
    engine::Vector2 CellSize() const;
    engine::Vector2 CellSizeWithSpacing() const;

    /// Without `animate` moves there at once (cancelling a snap); with it eases there at `speed` (progress per
    /// second; 0 or less takes the component's own speed).
    void SnapToPosition(const engine::Vector2& position, float speed, bool animate);
    /// Snaps so that the cell `index` (column, row) is centred and at the top. Each axis is clamped into the grid;
    /// an index before the first cell ends 50 units past the edge (after the last, -50), at three times the speed.
    /// Returns the clamped index, or (-1, -1) without moving when the grid has no cell.
    engine::Vector2Int SnapToCell(engine::Vector2Int index, bool animate);
    /// The cell shown at a content position, halves rounded to even; (-1, -1) for a grid without cell size.
    engine::Vector2Int GetCellIndex(const engine::Vector2& position) const;
    /// The nearest content position that shows a cell exactly; `position` itself for a grid without cell size.
    engine::Vector2 GetNearestContentPosition(const engine::Vector2& position) const;

    /// Recomputes `GridDimensions` from the content's present size.
    void UpdateGridDimensions();
    /// Columns and rows that the content holds: a last column counts when a cell fits without its spacing.
    engine::Vector2Int CalculateGridDimensions() const;
    /// Columns and rows as last computed by `UpdateGridDimensions`.
    engine::Vector2Int GridDimensions() const { return _gridDimensions; }

    /// Stops a running snap where it is.
    void CancelSnapping();
    /// Whether a snap is running.
    bool IsSnapping() const { return _inertiaProgress < 1.0f; }

    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;

    /// Raised in the late update of a frame in which the content moved.
    engine::Event<> ContentPositionChanged;

protected:
    void HandleStarted() override;
    void HandleLateUpdate() override;

private:
    static constexpr float OvershootUnits = 50.0f;
    static constexpr float OvershootSpeedFactor = 3.0f;

    float CentringOffset() const;
    bool LocalPoint(const engine::PointerEventData& data, engine::Vector2& local) const;
    engine::Vector2 ClampToCells(engine::Vector2 target) const;
    void StepSnap(float deltaTime);

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::GridLayoutGroup> _grid;
    float _inertia = 5.0f;
    float _speed = 2.0f;
    engine::Vector2 _lastContentPosition;
    engine::Vector2 _lastTouchPoint;
    engine::Vector2 _inertiaStartPoint;
    engine::Vector2 _inertiaDelta;
    float _inertiaProgress = 1.0f;
    float _inertiaSpeed = 1.0f;
    engine::Vector2Int _gridDimensions;
};

} // namespace quillora::ui
