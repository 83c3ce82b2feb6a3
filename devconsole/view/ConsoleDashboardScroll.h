#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class GridLayoutGroup;
class ScrollRect;
} // namespace engine

namespace vantor::devconsole {

/// Whole cells of a grid: (columns, rows).
struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

/// The dashboard's paged scroll: one page fills the viewport, a fling lands on the nearest page, and a snap eases
/// there in real time (it runs while the game is frozen). Content positions are the content's anchored position;
/// cell (x, y) lies at (-x * step, -y * step). Main thread only.
class ConsoleDashboardScroll final : public engine::Component,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
public:
    static void Describe(engine::TypeBuilder<ConsoleDashboardScroll>& type);

    /// Overshoot, in canvas units, of a snap asked beyond the first or last cell.
    static constexpr float EdgeOvershoot = 50.0f;

    /// Raised at most once a frame, when the content moved.
    engine::Event<> ContentPositionChanged;

    engine::Vector2 ContentPosition() const;
    /// Moves the content; with `resetActions` a running snap stops.
    void SetContentPosition(engine::Vector2 position, bool resetActions = true);
    engine::Vector2 ViewportSize() const;
    engine::Vector2 ContentSize() const;
    engine::Vector2 CellSize() const;
    engine::Vector2 CellSizeWithSpacing() const;
    GridCell GridDimensions() const { return _gridDimensions; }

    /// Eases to `position` at `speed` (progress per second; 0: the default) or jumps there.
    void SnapToPosition(engine::Vector2 position, float speed = 0.0f, bool animate = true);
    /// Snaps to `index`, clamped into the grid (with an overshoot beyond the ends); returns the cell chosen, or
    /// (-1, -1) and nothing while the grid is unknown.
    GridCell SnapToCell(GridCell index, bool animate = true);
    void CancelSnapping();
    void UpdateGridDimensions();
    /// `position` rounded to whole cells (halves to even); unchanged while the cells are unknown.
    engine::Vector2 GetNearestContentPosition(engine::Vector2 position) const;
    /// The cell at `position` (halves to even); (-1, -1) while the cells are unknown.
    GridCell GetCellIndex(engine::Vector2 position) const;
    /// Where a snap that started at 0 stands after `progress` (0 to 1) of its way.
    static float SnapShare(float progress);

    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;

protected:
    void HandleStarted() override;
    void HandleLateUpdate() override;

private:
    GridCell CalculateGridDimensions() const;
    bool LocalPoint(const engine::PointerEventData& data, engine::Vector2& point) const;
    void FitCellsToViewport();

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
    GridCell _gridDimensions;
    engine::Vector2 _lastViewportSize;
};

} // namespace vantor::devconsole
