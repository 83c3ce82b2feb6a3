/*
 * Snaps a scroll's content to the cells of a grid and reports its movement. Snap requests and
 * released drags end in `SnapToPosition`, which either places the content at once or sets up an
 * animation that `HandleLateUpdate` advances. `_inertiaProgress` is the shared state: below 1 an
 * animation runs, at 1 or more there is none. Content positions go negative as the cell index
 * grows, so with a step of 800 cell 2 sits at -1600. `UpdateGridDimensions` must run after layout
 * and before `SnapToCell`, which relies on the stored counts.
 */
#include "devconsole/view/ConsoleDashboardScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

constexpr float SnapSharpness = 10.0f; // the exponent's factor of the ease 1 - 2^(-k * progress)
// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float MovedSquaredDistance = 1e-10f;
constexpr float OvershootSpeedFactor = 3.0f;

engine::Vector2 SizeOf(const engine::RectTransform* rect) {
    return rect == nullptr ? engine::Vector2::Zero() : rect->GetRect().Size();
}

} // namespace

void ConsoleDashboardScroll::Describe(engine::TypeBuilder<ConsoleDashboardScroll>& type) {
    type.Field("_scroll", &ConsoleDashboardScroll::_scroll);
    type.Field("_grid", &ConsoleDashboardScroll::_grid);
    type.Field("_inertia", &ConsoleDashboardScroll::_inertia);
    type.Field("_speed", &ConsoleDashboardScroll::_speed);
}

// Fast at first, then slow: progress 0.1 gives 0.5 and 0.5 gives about 0.97. Progress 1 gives only
// about 0.999, which is why the last step of an animation uses 1 instead.
float ConsoleDashboardScroll::SnapShare(float progress) {
    return 1.0f - std::exp2(-SnapSharpness * progress);
}

engine::Vector2 ConsoleDashboardScroll::ContentPosition() const {
    const engine::RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    return content == nullptr ? engine::Vector2::Zero() : content->AnchoredPosition();
}

// `resetActions` stops a running snap. The animation itself passes false, or its first step would
// end it.
void ConsoleDashboardScroll::SetContentPosition(engine::Vector2 position, bool resetActions) {
    if (resetActions) {
        CancelSnapping();
    }
    if (engine::RectTransform* content = _scroll ? _scroll->Content() : nullptr) {
        content->SetAnchoredPosition(position);
    }
}

engine::Vector2 ConsoleDashboardScroll::ViewportSize() const {
    return _scroll ? SizeOf(_scroll->Viewport()) : engine::Vector2::Zero();
}

engine::Vector2 ConsoleDashboardScroll::ContentSize() const {
    return _scroll ? SizeOf(_scroll->Content()) : engine::Vector2::Zero();
}

engine::Vector2 ConsoleDashboardScroll::CellSize() const {
    return _grid ? _grid->CellSize() : engine::Vector2::Zero();
}

engine::Vector2 ConsoleDashboardScroll::CellSizeWithSpacing() const {
    return _grid ? _grid->CellSize() + _grid->Spacing() : engine::Vector2::Zero();
}

void ConsoleDashboardScroll::SnapToPosition(engine::Vector2 position, float speed, bool animate) {
    if (!animate) {
        SetContentPosition(position, true);
        return;
    }
    // Speed is progress per second, so 2 finishes in half a second whatever the distance; zero or
    // less selects `_speed`.
    _inertiaSpeed = speed > 0.0f ? speed : _speed;
    _inertiaStartPoint = ContentPosition();
    _inertiaDelta = position - _inertiaStartPoint;
    _inertiaProgress = 0.0f;
}

// Returns the clamped cell, or {-1, -1} without moving while the step or the grid counts aren't
// positive. With 3 columns and a step of 800, column 3 becomes 2 and the target x is -1600 -
// `EdgeOvershoot`; column -1 becomes 0 with the target `EdgeOvershoot`.
GridCell ConsoleDashboardScroll::SnapToCell(GridCell index, bool animate) {
    const engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0.0f || step.y <= 0.0f || _gridDimensions.x <= 0 || _gridDimensions.y <= 0) {
        return {-1, -1};
    }
    auto clampAxis = [](int& value, int count, float& offset) {
        offset = 0.0f;
        if (value < 0) {
            value = 0;
            offset = EdgeOvershoot;
        } else if (value >= count) {
            value = count - 1;
            offset = -EdgeOvershoot;
        }
    };
    engine::Vector2 offset;
    clampAxis(index.x, _gridDimensions.x, offset.x);
    clampAxis(index.y, _gridDimensions.y, offset.y);
    const engine::Vector2 target{offset.x - static_cast<float>(index.x) * step.x,
                                 offset.y - static_cast<float>(index.y) * step.y};
    const bool overshoots = offset.x != 0.0f || offset.y != 0.0f;
    SnapToPosition(target, overshoots ? OvershootSpeedFactor * _speed : 0.0f, animate);
    return index;
}

void ConsoleDashboardScroll::CancelSnapping() {
    _inertiaProgress = 1.0f;
}

void ConsoleDashboardScroll::UpdateGridDimensions() {
    _gridDimensions = CalculateGridDimensions();
}

GridCell ConsoleDashboardScroll::CalculateGridDimensions() const {
    const engine::Vector2 cell = CellSize();
    if (_grid == nullptr || cell.x <= 0.0f || cell.y <= 0.0f) {
        return {};
    }
    const engine::RectOffset padding = _grid->Padding();
    const engine::Vector2 step = CellSizeWithSpacing();
    const engine::Vector2 size = ContentSize() - engine::Vector2{padding.Horizontal(), padding.Vertical()};
    const float wholeSteps = std::floor(size.x / step.x);
    int columns = static_cast<int>(wholeSteps);
    // The last column needs no spacing after it. With cells of 100, spacing 10 and a width of 320,
    // two whole steps take 220 and the remaining 100 still holds a third column.
    if (size.x - wholeSteps * step.x >= cell.x) {
        ++columns;
    }
    return {columns, static_cast<int>(std::ceil(size.y / step.y))};
}

engine::Vector2 ConsoleDashboardScroll::GetNearestContentPosition(engine::Vector2 position) const {
    const engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0.0f || step.y <= 0.0f) {
        return position;
    }
    // With a step of 800, -1100 is -1.375 steps and rounds to -800.
    return {engine::Round(position.x / step.x) * step.x, engine::Round(position.y / step.y) * step.y};
}

GridCell ConsoleDashboardScroll::GetCellIndex(engine::Vector2 position) const {
    const engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0.0f || step.y <= 0.0f) {
        return {-1, -1};
    }
    // The sign is flipped because content moves negative for later cells: -1100 with a step of 800
    // gives index 1.
    return {engine::RoundToInt(-position.x / step.x), engine::RoundToInt(-position.y / step.y)};
}

bool ConsoleDashboardScroll::LocalPoint(const engine::PointerEventData& data, engine::Vector2& point) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const auto* canvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
    if (rect == nullptr) {
        return false;
    }
    return engine::RectTransform::ScreenPointToLocalPoint(
        *rect, data.position, canvas == nullptr ? nullptr : canvas->RootCanvas().EventCamera(), point);
}

void ConsoleDashboardScroll::HandleBeginDrag(engine::PointerEventData& data) {
    // A running snap would otherwise keep overwriting the position during the drag.
    CancelSnapping();
    LocalPoint(data, _lastTouchPoint);
}

void ConsoleDashboardScroll::HandleDrag(engine::PointerEventData& data) {
    LocalPoint(data, _lastTouchPoint);
}

void ConsoleDashboardScroll::HandleEndDrag(engine::PointerEventData& data) {
    engine::Vector2 end = _lastTouchPoint;
    LocalPoint(data, end);
    // `_lastTouchPoint` is from the latest drag event, so the difference is just the final bit of
    // movement, scaled up as a flick. With content at -1100, a last move of -20, an inertia of 20
    // and a step of 800, the aim is -1500, which rounds to -1600.
    engine::Vector2 aim = GetNearestContentPosition(ContentPosition() + (end - _lastTouchPoint) * _inertia);
    const engine::Vector2 content = ContentSize();
    const engine::Vector2 viewport = ViewportSize();
    // Content 2400 wide in a viewport of 800 may rest from -1600 to 0. The `min` keeps the lower
    // bound from rising above 0 when the content is smaller than the viewport, since `std::clamp`
    // requires ordered bounds.
    aim.x = std::clamp(aim.x, std::min(0.0f, -(content.x - viewport.x)), 0.0f);
    aim.y = std::clamp(aim.y, std::min(0.0f, -(content.y - viewport.y)), 0.0f);
    SnapToPosition(aim, _speed, true);
}

void ConsoleDashboardScroll::HandleStarted() {
    if (_scroll) {
        // The scroll's own coasting after a release would compete with the snap.
        _scroll->SetInertia(false);
    }
}

void ConsoleDashboardScroll::FitCellsToViewport() {
    const engine::Vector2 own = SizeOf(GetComponent<engine::RectTransform>());
    // Cells are resized only when this object's own rectangle changes; `_lastViewportSize` holds
    // that size, not `ViewportSize()`. Each cell then fills the viewport less the grid's padding.
    if (own != _lastViewportSize && _grid) {
        _lastViewportSize = own;
        const engine::RectOffset padding = _grid->Padding();
        _grid->SetCellSize(ViewportSize() - engine::Vector2{padding.Horizontal(), padding.Vertical()});
    }
}

void ConsoleDashboardScroll::HandleLateUpdate() {
    FitCellsToViewport();
    if (_inertiaProgress < 1.0f) {
        // Unscaled time keeps the snap moving while game time is slowed or paused.
        _inertiaProgress += engine::Time::UnscaledDeltaTime() * _inertiaSpeed;
        const float share = _inertiaProgress < 1.0f ? SnapShare(_inertiaProgress) : 1.0f;
        SetContentPosition(_inertiaStartPoint + _inertiaDelta * share, false);
    }
    const engine::Vector2 position = ContentPosition();
    // Checked after the animation step, so listeners get this frame's position, and by comparing
    // positions, so moves made by a drag are reported as well as snaps.
    if ((position - _lastContentPosition).SqrMagnitude() >= MovedSquaredDistance) {
        _lastContentPosition = position;
        ContentPositionChanged.Raise();
    }
}

} // namespace vantor::devconsole
