#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace engine {

/// What fixes the number of cells of a grid.
enum class GridConstraint {
    Flexible = 0,         // as many columns as fit the width
    FixedColumnCount = 1, // `ConstraintCount` columns
    FixedRowCount = 2,    // `ConstraintCount` rows
};

/// Places its children in cells of `CellSize`, row by row from the upper left, with `Spacing` between cells. The
/// block of cells is aligned in the rectangle by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing);
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint);
    /// At least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    /// Columns and rows for the current rectangle.
    void CellCounts(int& columns, int& rows) const;
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

void DescribeEnum(EnumBuilder<GridConstraint>& type);

} // namespace engine
