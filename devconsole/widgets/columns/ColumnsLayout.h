#pragma once

#include <vector>

#include "engine/canvas/LayoutGroup.h"

namespace vantor::devconsole {

/// Order in which a columns layout hands its children the cells.
enum class ColumnsLayoutFillMode {
    ByRows = 0,    // left to right, then the next row
    ByColumns = 1, // top to bottom, then the next column
};

/// One column's or row's sizes: the largest of its children's, canvas units.
struct LayoutElementSize {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
};

/// A grid of `ColumnsCount` columns whose widths (and rows whose heights) follow the largest of their children, like
/// a table: the rows needed for the active children are added below. Setters mark the layout only when the value
/// changes. Main thread only.
class ColumnsLayout final : public engine::LayoutGroup {
public:
    static void Describe(engine::TypeBuilder<ColumnsLayout>& type);

    engine::RectTransform& RectTransform() const { return GetRectTransform(); }
    int ColumnsCount() const { return _columns; }
    /// Values below 1 give 1 column.
    void SetColumnsCount(int columns);
    /// Rows as of the last horizontal input step (0 without children).
    int RowsCount() const { return _rowsCount; }
    /// Gap between columns and between rows.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ControlChildWidth() const { return _controlChildWidth; }
    void SetControlChildWidth(bool value);
    bool ControlChildHeight() const { return _controlChildHeight; }
    void SetControlChildHeight(bool value);
    /// Children count as flexible (at least 1) on that axis.
    bool ExpandChildWidth() const { return _expandChildWidth; }
    void SetExpandChildWidth(bool value);
    bool ExpandChildHeight() const { return _expandChildHeigth; }
    void SetExpandChildHeight(bool value);
    engine::TextAnchor Alignment() const { return _childAlignment; }
    void SetAlignment(engine::TextAnchor alignment);
    ColumnsLayoutFillMode FillMode() const { return _fillMode; }
    void SetFillMode(ColumnsLayoutFillMode mode);

    /// The child in that cell, or none for an empty cell; `NotSupportedError` naming an unknown fill mode.
    engine::RectTransform* ChildAt(int column, int row) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    LayoutElementSize ChildSize(const engine::RectTransform& child, int axis) const;
    /// The largest sizes of the children of column (axis 0) or row (axis 1) `index`.
    LayoutElementSize LineSize(int index, int axis) const;
    /// Stores the totals of `lines` on `axis`, with spacing and padding.
    void SetInputFromLines(const std::vector<LayoutElementSize>& lines, int axis);
    /// Each line's cell size when the rectangle is shared out along `axis`.
    std::vector<float> CellSizes(const std::vector<LayoutElementSize>& lines, int axis) const;
    /// Where the first line starts along `axis`, from the padding and the child alignment.
    float Start(int axis) const;
    void PlaceLines(const std::vector<LayoutElementSize>& lines, int axis);

    int _columns = 2;
    float _spacing = 0.0f;
    bool _controlChildWidth = true;
    bool _controlChildHeight = true;
    bool _expandChildWidth = true;
    bool _expandChildHeigth = true;
    ColumnsLayoutFillMode _fillMode = ColumnsLayoutFillMode::ByRows;
    std::vector<LayoutElementSize> _columnsSize;
    std::vector<LayoutElementSize> _rowsSize;
    int _rowsCount = 0;
};

void DescribeEnum(engine::EnumBuilder<ColumnsLayoutFillMode>& type);

} // namespace vantor::devconsole
