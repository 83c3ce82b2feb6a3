/*
 * Makes the content of a scroll rect come to rest on grid cells, with the chosen column centred in
 * the viewport. A snap is a start point, a delta, a speed and a progress; `SnapToPosition` fills
 * them in and the late update moves the content along until the progress reaches 1. Ending a drag
 * starts a snap to a nearby cell, and beginning one cancels it. `SnapToCell` uses the counts
 * stored by `UpdateGridDimensions`, so call that first and again whenever the grid's size changes.
 */
#include "ui/controls/ScrollRectGridSnapping.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora::ui {

namespace {

constexpr float MovedSqr = 1e-10f;
constexpr float EaseSteepness = -10.0f;

engine::Vector2 SizeOf(const engine::RectTransform* rect) {
    if (rect == nullptr) {
        return engine::Vector2::Zero();
    }
    const engine::Rect r = rect->GetRect();
    return {r.width, r.height};
}

int RoundHalfEven(float value) {
    return engine::RoundToInt(value);
}

} // namespace

void ScrollRectGridSnapping::Describe(engine::TypeBuilder<ScrollRectGridSnapping>& type) {
    type.Field("_scroll", &ScrollRectGridSnapping::_scroll);
    type.Field("_grid", &ScrollRectGridSnapping::_grid);
    type.Field("_inertia", &ScrollRectGridSnapping::_inertia);
    type.Field("_speed", &ScrollRectGridSnapping::_speed);
}

void ScrollRectGridSnapping::Setup(engine::ScrollRect* scroll, engine::GridLayoutGroup* grid) {
    _scroll = engine::Ref<engine::ScrollRect>(scroll);
    _grid = engine::Ref<engine::GridLayoutGroup>(grid);
}

engine::Vector2 ScrollRectGridSnapping::ContentPosition() const {
    const engine::RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    return content != nullptr ? content->AnchoredPosition() : engine::Vector2::Zero();
}

void ScrollRectGridSnapping::SetContentPosition(const engine::Vector2& position, bool resetActions) {
    // A caller placing the content itself must cancel the running snap, or the next late update
    // would overwrite the position. `StepSnap` passes false, as it would otherwise end its own
    // snap.
    if (resetActions) {
        CancelSnapping();
    }
    if (engine::RectTransform* content = _scroll ? _scroll->Content() : nullptr) {
        content->SetAnchoredPosition(position);
    }
}

engine::Vector2 ScrollRectGridSnapping::ViewportSize() const {
    return SizeOf(_scroll ? _scroll->Viewport() : nullptr);
}

engine::Vector2 ScrollRectGridSnapping::ContentSize() const {
    return SizeOf(_scroll ? _scroll->Content() : nullptr);
}

engine::Vector2 ScrollRectGridSnapping::CellSize() const {
    return _grid ? _grid->CellSize() : engine::Vector2::Zero();
}

engine::Vector2 ScrollRectGridSnapping::CellSizeWithSpacing() const {
    return _grid ? _grid->CellSize() + _grid->Spacing() : engine::Vector2::Zero();
}

float ScrollRectGridSnapping::CentringOffset() const {
    const float left = _grid ? static_cast<float>(_grid->Padding().left) : 0.0f;
    // The content x that centres column 0. With a viewport of 500, cells of 100 and a left padding
    // of 20 it is 180: the cell then starts at 180 + 20 = 200 and has 200 free on both sides.
    return (ViewportSize().x - CellSize().x) / 2.0f - left;
}

void ScrollRectGridSnapping::SnapToPosition(const engine::Vector2& position, float speed, bool animate) {
    if (!animate) {
        SetContentPosition(position, true);
        return;
    }
    // Starting from the current position lets a new snap take over from a running one without a
    // jump.
    _inertiaStartPoint = ContentPosition();
    _inertiaDelta = position - _inertiaStartPoint;
    // Speed is progress per second, so 2 finishes in half a second. Zero or a negative value
    // selects the configured speed.
    _inertiaSpeed = speed > 0.0f ? speed : _speed;
    _inertiaProgress = 0.0f;
}

engine::Vector2Int ScrollRectGridSnapping::SnapToCell(engine::Vector2Int index, bool animate) {
    const engine::Vector2 step = CellSizeWithSpacing();
    // Without a cell step or stored counts there is no cell to aim at; {-1, -1} tells the caller
    // that no snap was started.
    if (step.x <= 0.0f || step.y <= 0.0f || _gridDimensions.x <= 0 || _gridDimensions.y <= 0) {
        return {-1, -1};
    }
    engine::Vector2 overshoot;
    // Limits an index to the grid and records a push past the edge. With 5 columns, index 5
    // becomes 4 with a negative push, and index -1 becomes 0 with a positive one.
    auto clampAxis = [](int value, int count, float& over) {
        if (value < 0) {
            over = OvershootUnits;
            return 0;
        }
        if (value > count - 1) {
            over = -OvershootUnits;
            return count - 1;
        }
        return value;
    };
    const int column = clampAxis(index.x, _gridDimensions.x, overshoot.x);
    const int row = clampAxis(index.y, _gridDimensions.y, overshoot.y);
    // Later cells lie at lower content positions on both axes. With a centring offset of 180 and a
    // step of 110, column 2 is at 180 - 220 = -40.
    const engine::Vector2 target(overshoot.x + CentringOffset() - step.x * static_cast<float>(column),
                                 overshoot.y - step.y * static_cast<float>(row));
    const bool overshoots = overshoot.x != 0.0f || overshoot.y != 0.0f;
    SnapToPosition(target, overshoots ? _speed * OvershootSpeedFactor : _speed, animate);
    return {column, row};
}

engine::Vector2Int ScrollRectGridSnapping::GetCellIndex(const engine::Vector2& position) const {
    const engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0.0f || step.y <= 0.0f) {
        return {-1, -1};
    }
    // The reverse of the target in `SnapToCell`: x = -40 gives (180 + 40) / 110 = 2. The result is
    // not limited to the grid.
    return {RoundHalfEven((CentringOffset() - position.x) / step.x), RoundHalfEven(-position.y / step.y)};
}

engine::Vector2 ScrollRectGridSnapping::GetNearestContentPosition(const engine::Vector2& position) const {
    const engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0.0f || step.y <= 0.0f) {
        return position;
    }
    const float c = CentringOffset();
    // Rounds to whole steps counted from the centring offset: x = -70 is -2.27 steps from 180,
    // which rounds to -2 and gives -40.
    return {c + step.x * static_cast<float>(RoundHalfEven((position.x - c) / step.x)),
            step.y * static_cast<float>(RoundHalfEven(position.y / step.y))};
}

void ScrollRectGridSnapping::UpdateGridDimensions() {
    _gridDimensions = CalculateGridDimensions();
}

engine::Vector2Int ScrollRectGridSnapping::CalculateGridDimensions() const {
    const engine::Vector2 cell = CellSize();
    if (cell.x <= 0.0f || cell.y <= 0.0f || !_grid) {
        return {0, 0};
    }
    const engine::Vector2 step = CellSizeWithSpacing();
    const engine::RectOffset padding = _grid->Padding();
    const engine::Vector2 content = ContentSize();
    const float width = content.x - padding.Horizontal();
    const float height = content.y - padding.Vertical();
    const float whole = std::floor(width / step.x);
    int columns = static_cast<int>(whole);
    // The last column has no spacing after it, so a remainder that holds a bare cell counts too.
    // Cells of 100 with a spacing of 10 in a width of 320 give 2 whole steps and a remainder of
    // 100, hence 3 columns.
    if (width - step.x * whole >= cell.x) {
        ++columns;
    }
    // Rows round up, so a partly filled step counts as a row.
    const int rows = static_cast<int>(std::ceil(height / step.y));
    return {columns, rows};
}

void ScrollRectGridSnapping::CancelSnapping() {
    // Progress 1 marks a finished snap; the content stays where it is.
    _inertiaProgress = 1.0f;
}

bool ScrollRectGridSnapping::LocalPoint(const engine::PointerEventData& data, engine::Vector2& local) const {
    const engine::RectTransform* own = GetComponent<engine::RectTransform>();
    // On this path `local` keeps its value, which `HandleEndDrag` relies on.
    if (own == nullptr) {
        return false;
    }
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const engine::ICanvasCamera* camera = nullptr;
    if (canvas != nullptr) {
        camera = canvas->EventCamera();
    }
    return engine::RectTransform::ScreenPointToLocalPoint(*own, data.position, camera, local);
}

void ScrollRectGridSnapping::HandleBeginDrag(engine::PointerEventData& data) {
    // Otherwise the snap and the drag would both move the content.
    CancelSnapping();
    LocalPoint(data, _lastTouchPoint);
}

void ScrollRectGridSnapping::HandleDrag(engine::PointerEventData& data) {
    LocalPoint(data, _lastTouchPoint);
}

engine::Vector2 ScrollRectGridSnapping::ClampToCells(engine::Vector2 target) const {
    const engine::Vector2 viewport = ViewportSize();
    const engine::Vector2 content = ContentSize();
    const float centred = (viewport.x - CellSize().x) / 2.0f;
    const float left = _grid ? static_cast<float>(_grid->Padding().left) : 0.0f;
    const float right = _grid ? static_cast<float>(_grid->Padding().right) : 0.0f;
    // The bounds are the positions that centre the last and the first column. With 5 columns of
    // 100, a spacing of 10 and a padding of 20 on both sides the content is 580 wide, and a
    // viewport of 500 gives -260 to 180.
    target.x = engine::Clamp(target.x, viewport.x - content.x + right - centred, centred - left);
    target.y = engine::Clamp(target.y, -(content.y - viewport.y), 0.0f);
    return target;
}

void ScrollRectGridSnapping::HandleEndDrag(engine::PointerEventData& data) {
    // Starting from the last drag point means that a failed conversion for want of a rectangle
    // adds no throw.
    engine::Vector2 release = _lastTouchPoint;
    LocalPoint(data, release);
    // The throw is the distance from the last drag point to the release, multiplied: 8 units with
    // an inertia of 10 carry the content 80 further.
    const engine::Vector2 projected = ContentPosition() + (release - _lastTouchPoint) * _inertia;
    // Clamped after rounding, because the nearest step may lie outside the grid.
    SnapToPosition(ClampToCells(GetNearestContentPosition(projected)), _speed, true);
}

void ScrollRectGridSnapping::HandleStarted() {
    if (_scroll) {
        // The scroll rect's own inertia would keep moving the content after release, against the
        // snap.
        _scroll->SetInertia(false);
    }
}

void ScrollRectGridSnapping::StepSnap(float deltaTime) {
    _inertiaProgress += deltaTime * _inertiaSpeed;
    if (_inertiaProgress < 1.0f) {
        // Fast at first, then slow: a progress of 0.1 covers half the way and 0.5 about 97
        // percent.
        const float k = 1.0f - std::exp2(EaseSteepness * _inertiaProgress);
        SetContentPosition(_inertiaStartPoint + _inertiaDelta * k, false);
        return;
    }
    // The curve reaches just 0.999 at progress 1, so the last step writes the exact target. This
    // also absorbs a long frame that overshoots 1.
    _inertiaProgress = 1.0f;
    SetContentPosition(_inertiaStartPoint + _inertiaDelta, false);
}

void ScrollRectGridSnapping::HandleLateUpdate() {
    if (IsSnapping()) {
        StepSnap(engine::Time::UnscaledDeltaTime());
    }
    const engine::Vector2 position = ContentPosition();
    // Compared after the snap step, so drags, snaps and direct placements are reported alike, at
    // most once per update. Smaller moves leave the stored position alone and add up until they
    // count.
    if ((position - _lastContentPosition).SqrMagnitude() >= MovedSqr) {
        // Stored before the event, so a handler that moves the content causes a new report at the
        // next update.
        _lastContentPosition = position;
        ContentPositionChanged.Raise();
    }
}

} // namespace quillora::ui
