/*
 * Measures and places a grid of equal cells in two passes per axis: the CalculateLayoutInput
 * methods report the size wanted, then SetCellsAlongAxis positions the children. CellCounts links
 * them by working out columns and rows from the constraint or, when flexible, from the current
 * rectangle's width. The width must therefore be settled before the vertical input is calculated.
 */
#include "engine/canvas/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps a width that holds exactly N cells from rounding down to N - 1.
constexpr float FitTolerance = 0.001f;

// Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows, and 6 give 2. `per` must not be
// zero.
int CeilDivide(int count, int per) {
    return (count + per - 1) / per;
}

} // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Property("_cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    type.Property("_spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    type.Property("_constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint);
    type.Property("_constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

void DescribeEnum(EnumBuilder<GridConstraint>& type) {
    type.Value("Flexible", GridConstraint::Flexible)
        .Value("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Value("FixedRowCount", GridConstraint::FixedRowCount);
}

void GridLayoutGroup::SetCellSize(const Vector2& size) {
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& spacing) {
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    _constraint = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // CellCounts and CeilDivide divide by this count, so it is kept at 1 or more.
    _constraintCount = std::max(count, 1);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(Children().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, _constraintCount);
    } else {
        // Prefers a roughly square grid: 10 children have a root of about 3.16, so 4 columns; the
        // minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float step = _cellSize.x + _spacing.x;
    // Each step includes a gap, and the last cell has none after it: 4 columns of 100 with spacing
    // 10 take 4 * 110 - 10 = 430, plus padding.
    SetLayoutInputForAxis(_padding.Horizontal() + step * minColumns - _spacing.x,
                          _padding.Horizontal() + step * preferredColumns - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int columns = 1;
    int rows = 1;
    CellCounts(columns, rows);
    const int count = static_cast<int>(Children().size());
    const int minRows = _constraint == GridConstraint::FixedRowCount ? _constraintCount : CeilDivide(count, columns);
    const float height = _padding.Vertical() + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    // Counting at least one child keeps both results at 1 or more for an empty group.
    const int count = std::max(static_cast<int>(Children().size()), 1);
    const Vector2 size = GetRectTransform().GetRect().Size();
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDivide(count, columns);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDivide(count, rows);
    } else {
        // N cells have N - 1 gaps, so one spacing is added before dividing: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A rectangle narrower than one
        // cell still gets one column.
        const float width = size.x - _padding.Horizontal() + _spacing.x + FitTolerance;
        columns = std::max(1, static_cast<int>(std::floor(width / (_cellSize.x + _spacing.x))));
        rows = CeilDivide(count, columns);
    }
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(Children().size());
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(columns, rows);
    // Only occupied cells count towards the aligned block: 2 children where 5 columns fit are
    // aligned as a block 2 cells wide.
    const int usedColumns = std::clamp(columns, 1, count);
    const int usedRows = std::clamp(rows, 1, CeilDivide(count, columns));
    const float cell = _cellSize[axis];
    const float gap = _spacing[axis];
    const int cells = axis == 0 ? usedColumns : usedRows;
    const float start = StartOffset(axis, cells * cell + (cells - 1) * gap);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1.
        const int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*Children()[static_cast<std::size_t>(i)], axis, start + (cell + gap) * index, cell);
    }
}

} // namespace engine
