/*
 * Lays children out as a table whose column widths and row heights come from their largest
 * occupant, with one set of routines serving both axes (0 is horizontal, 1 is vertical). The input
 * step of an axis measures its lines through `LineSize` and `ChildSize`, keeps them in
 * `_columnsSize` or `_rowsSize` and stores their totals. The layout step of that axis reads both
 * back to size the cells and place the children. The horizontal input step has to come first,
 * because it counts the rows that the other steps rely on.
 */
#include "devconsole/widgets/columns/ColumnsLayout.h"

#include <algorithm>

#include "engine/canvas/LayoutUtility.h"
#include "engine/core/Errors.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {
namespace {

// Rounds up so that a part-filled last line still counts: 5 children in 2 columns give (5 + 1) / 2
// = 3 rows, and 0 children give 0. `per` must be at least 1, which `SetColumnsCount` ensures for
// `_columns`.
int CeilDivide(int count, int per) {
    return (count + per - 1) / per;
}

// Each figure is compared on its own, so a line may take its minimum from one child and its
// preferred size from another.
void KeepLargest(LayoutElementSize& line, const LayoutElementSize& child) {
    line.Min = std::max(line.Min, child.Min);
    line.Preferred = std::max(line.Preferred, child.Preferred);
    line.Flexible = std::max(line.Flexible, child.Flexible);
}

} // namespace

void ColumnsLayout::Describe(engine::TypeBuilder<ColumnsLayout>& type) {
    type.Base<engine::LayoutGroup>();
    type.Property("_columns", &ColumnsLayout::ColumnsCount, &ColumnsLayout::SetColumnsCount);
    type.Property("_spacing", &ColumnsLayout::Spacing, &ColumnsLayout::SetSpacing);
    type.Property("_controlChildWidth", &ColumnsLayout::ControlChildWidth, &ColumnsLayout::SetControlChildWidth);
    type.Property("_controlChildHeight", &ColumnsLayout::ControlChildHeight, &ColumnsLayout::SetControlChildHeight);
    type.Property("_expandChildWidth", &ColumnsLayout::ExpandChildWidth, &ColumnsLayout::SetExpandChildWidth);
    type.Property("_expandChildHeigth", &ColumnsLayout::ExpandChildHeight, &ColumnsLayout::SetExpandChildHeight);
    type.Property("_fillMode", &ColumnsLayout::FillMode, &ColumnsLayout::SetFillMode);
}

void DescribeEnum(engine::EnumBuilder<ColumnsLayoutFillMode>& type) {
    type.Value("ByRows", ColumnsLayoutFillMode::ByRows).Value("ByColumns", ColumnsLayoutFillMode::ByColumns);
}

template <class T>
static bool Change(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

void ColumnsLayout::SetColumnsCount(int columns) {
    // Raised to 1 before the comparison, so asking for 0 columns when there is already 1 marks
    // nothing dirty.
    if (Change(_columns, std::max(columns, 1))) {
        SetDirty();
    }
}
void ColumnsLayout::SetSpacing(float spacing) {
    if (Change(_spacing, spacing)) {
        SetDirty();
    }
}
void ColumnsLayout::SetControlChildWidth(bool value) {
    if (Change(_controlChildWidth, value)) {
        SetDirty();
    }
}
void ColumnsLayout::SetControlChildHeight(bool value) {
    if (Change(_controlChildHeight, value)) {
        SetDirty();
    }
}
void ColumnsLayout::SetExpandChildWidth(bool value) {
    if (Change(_expandChildWidth, value)) {
        SetDirty();
    }
}
void ColumnsLayout::SetExpandChildHeight(bool value) {
    if (Change(_expandChildHeigth, value)) {
        SetDirty();
    }
}
void ColumnsLayout::SetAlignment(engine::TextAnchor alignment) {
    if (_childAlignment != alignment) {
        SetChildAlignment(alignment);
    }
}
void ColumnsLayout::SetFillMode(ColumnsLayoutFillMode mode) {
    if (Change(_fillMode, mode)) {
        SetDirty();
    }
}

engine::RectTransform* ColumnsLayout::ChildAt(int column, int row) const {
    const int count = static_cast<int>(Children().size());
    int index = 0;
    switch (_fillMode) {
    case ColumnsLayoutFillMode::ByRows:
        index = column + row * _columns;
        break;
    case ColumnsLayoutFillMode::ByColumns:
        // Each column but the last ones is filled to the full row count: 5 children in 2 columns
        // make 3 rows, so column 1 starts at child 3 and its row 2 would be child 5, an empty
        // cell. With 4 children in 3 columns the whole last column is empty.
        index = row + column * CeilDivide(count, _columns);
        break;
    default:
        throw engine::NotSupportedError(engine::EnumName(_fillMode));
    }
    return index < count ? Children()[static_cast<std::size_t>(index)] : nullptr;
}

LayoutElementSize ColumnsLayout::ChildSize(const engine::RectTransform& child, int axis) const {
    const bool control = axis == 0 ? _controlChildWidth : _controlChildHeight;
    const bool expand = axis == 0 ? _expandChildWidth : _expandChildHeigth;
    LayoutElementSize size;
    if (control) {
        const auto rectAxis = static_cast<engine::RectAxis>(axis);
        size = {engine::LayoutUtility::GetMinSize(child, rectAxis),
                engine::LayoutUtility::GetPreferredSize(child, rectAxis),
                engine::LayoutUtility::GetFlexibleSize(child, rectAxis)};
    } else {
        // The child's present size is both minimum and preferred, so its line never gets smaller
        // than the child.
        size.Min = size.Preferred = child.SizeDelta()[axis];
    }
    if (expand) {
        // Only raises the weight: 0 becomes 1, while 3 stays 3 and keeps its larger share.
        size.Flexible = std::max(size.Flexible, 1.0f);
    }
    return size;
}

LayoutElementSize ColumnsLayout::LineSize(int index, int axis) const {
    LayoutElementSize line;
    // A column is walked down its rows and a row across its columns; a line with only empty cells
    // keeps zero sizes.
    const int across = axis == 0 ? _rowsCount : _columns;
    for (int other = 0; other < across; ++other) {
        if (const engine::RectTransform* child = axis == 0 ? ChildAt(index, other) : ChildAt(other, index)) {
            KeepLargest(line, ChildSize(*child, axis));
        }
    }
    return line;
}

void ColumnsLayout::SetInputFromLines(const std::vector<LayoutElementSize>& lines, int axis) {
    LayoutElementSize sum;
    for (const LayoutElementSize& line : lines) {
        sum.Min += line.Min;
        sum.Preferred += line.Preferred;
        sum.Flexible += line.Flexible;
    }
    // The count is made signed before 1 is taken off, since an unsigned 0 would wrap when there
    // are no rows.
    const float gaps = _spacing * static_cast<float>(std::max(0, static_cast<int>(lines.size()) - 1));
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    // Preferred never falls below the minimum. Lines of 50 and 30 minimum, 100 and 80 preferred,
    // with spacing 10 and padding 10 in all, store 100 and 200.
    SetLayoutInputForAxis(sum.Min + gaps + padding, std::max(sum.Min + gaps, sum.Preferred + gaps) + padding,
                          sum.Flexible, axis);
}

void ColumnsLayout::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    if (static_cast<int>(_columnsSize.size()) != _columns) {
        _columnsSize.assign(static_cast<std::size_t>(_columns), LayoutElementSize{});
    }
    // Must be set before the loop, as `LineSize` on axis 0 walks `_rowsCount` cells. Empty columns
    // are measured too, and their gaps still count in the total.
    _rowsCount = CeilDivide(static_cast<int>(Children().size()), _columns);
    for (int column = 0; column < _columns; ++column) {
        _columnsSize[static_cast<std::size_t>(column)] = LineSize(column, 0);
    }
    SetInputFromLines(_columnsSize, 0);
}

void ColumnsLayout::CalculateLayoutInputVertical() {
    _rowsSize.assign(static_cast<std::size_t>(_rowsCount), LayoutElementSize{});
    for (int row = 0; row < _rowsCount; ++row) {
        _rowsSize[static_cast<std::size_t>(row)] = LineSize(row, 1);
    }
    SetInputFromLines(_rowsSize, 1);
}

std::vector<float> ColumnsLayout::CellSizes(const std::vector<LayoutElementSize>& lines, int axis) const {
    const float length = GetRectTransform().GetRect().Size()[axis];
    const float gaps = _spacing * static_cast<float>(std::max(0, static_cast<int>(lines.size()) - 1));
    const float reserved = gaps + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    // Takes gaps and padding back out of the stored totals, so this works only after the input
    // step of the same axis, with the same lines.
    const float min = (axis == 0 ? MinWidth() : MinHeight()) - reserved;
    const float preferred = (axis == 0 ? PreferredWidth() : PreferredHeight()) - reserved;
    const float flexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    const float surplus = length - reserved - preferred;
    // Space beyond the preferred total is split by flexible weight: a surplus of 50 over two lines
    // of weight 1 adds 25 to each.
    const float flexibleShare = surplus > 0.0f && flexible > 0.0f ? surplus / flexible : 0.0f;
    // How far the lines grow from minimum to preferred. With totals 100 and 200 and 150 available
    // it is 0.5, so a line of 50 to 100 gets 75. Equal totals would divide by zero, so the lines
    // then stay at their minimum.
    const float blend = preferred != min ? engine::Clamp01((length - reserved - min) / (preferred - min)) : 0.0f;
    std::vector<float> sizes;
    sizes.reserve(lines.size());
    for (const LayoutElementSize& line : lines) {
        sizes.push_back(engine::LerpUnclamped(line.Min, line.Preferred, blend) + line.Flexible * flexibleShare);
    }
    return sizes;
}

float ColumnsLayout::Start(int axis) const {
    const float length = GetRectTransform().GetRect().Size()[axis];
    const float min = axis == 0 ? MinWidth() : MinHeight();
    const float preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float flexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    const float used = engine::Clamp(length, min, flexible > 0.0f ? length : preferred);
    // Negative only when room is left over, so overflowing content starts at the padding. For
    // length 300, preferred 200, nothing flexible and an alignment factor of 0.5, the offset is
    // -50, and subtracting it moves the start 50 further in.
    const float offset = std::min(0.0f, used - length) * AlignmentOnAxis(axis);
    return (axis == 0 ? _padding.left : _padding.top) - offset;
}

void ColumnsLayout::PlaceLines(const std::vector<LayoutElementSize>& lines, int axis) {
    const bool control = axis == 0 ? _controlChildWidth : _controlChildHeight;
    const bool expand = axis == 0 ? _expandChildWidth : _expandChildHeigth;
    const std::vector<float> cells = CellSizes(lines, axis);
    const int across = axis == 0 ? _rowsCount : _columns;
    float position = Start(axis);
    for (int line = 0; line < static_cast<int>(cells.size()); ++line) {
        const float cell = cells[static_cast<std::size_t>(line)];
        for (int other = 0; other < across; ++other) {
            engine::RectTransform* child = axis == 0 ? ChildAt(line, other) : ChildAt(other, line);
            if (child == nullptr) {
                continue;
            }
            const LayoutElementSize size = ChildSize(*child, axis);
            // Such a child is capped at its preferred size and aligned inside the cell; the others
            // fill the cell.
            const bool keepsPreferred = (expand && !control) || size.Flexible <= 0.0f;
            const float own = engine::Clamp(cell, size.Min, keepsPreferred ? size.Preferred : cell);
            const float at = position + (cell - own) * AlignmentOnAxis(axis);
            // A child whose size is not controlled is passed its present size, so it is moved but
            // not resized.
            SetChildAlongAxis(*child, axis, at, control ? own : child->SizeDelta()[axis]);
        }
        // Advances by the cell, not by what a child uses, which keeps the children of a line in
        // step.
        position += cell + _spacing;
    }
}

void ColumnsLayout::SetLayoutHorizontal() {
    PlaceLines(_columnsSize, 0);
}

void ColumnsLayout::SetLayoutVertical() {
    PlaceLines(_rowsSize, 1);
}

} // namespace vantor::devconsole
