/*
 * Lays children out in a line, one axis at a time. CalculateAlongAxis combines the children's
 * sizes into the group's minimum, preferred and flexible totals; SetChildrenAlongAxis later
 * divides the actual rectangle using those totals, so calculation has to come first on each axis.
 * Both passes read children through GetChildSizes, which keeps the measured and the placed sizes
 * consistent. Along the line sizes add up, while across it each child is handled on its own.
 */
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/canvas/LayoutUtility.h"
#include "engine/core/math/MathUtils.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    using Group = HorizontalOrVerticalLayoutGroup;
    type.Property("_spacing", &Group::Spacing, &Group::SetSpacing);
    type.Property("_childControlWidth", &Group::ChildControlWidth, &Group::SetChildControlWidth);
    type.Property("_childControlHeight", &Group::ChildControlHeight, &Group::SetChildControlHeight);
    type.Property("_childForceExpandWidth", &Group::ChildForceExpandWidth, &Group::SetChildForceExpandWidth);
    type.Property("_childForceExpandHeight", &Group::ChildForceExpandHeight, &Group::SetChildForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (_spacing != spacing) {
        _spacing = spacing;
        SetDirty();
    }
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    _childControlWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    _childControlHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    _childForceExpandWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    _childForceExpandHeight = value;
    SetDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    ChildSizes sizes;
    if (control) {
        const auto rectAxis = static_cast<RectAxis>(axis);
        sizes = {LayoutUtility::GetMinSize(child, rectAxis), LayoutUtility::GetPreferredSize(child, rectAxis),
                 LayoutUtility::GetFlexibleSize(child, rectAxis)};
    } else {
        // An uncontrolled child's own size serves as both minimum and preferred, so it never
        // shrinks or grows on the way between them.
        sizes.min = child.SizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    if (expand) {
        // Raises the share to 1 but keeps a larger one, so a child with flexible 3 still gets
        // three times the surplus of a plain one.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    // True when this axis runs across the line: height for a row, width for a column.
    const bool across = _vertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : Children()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (across) {
            // Across the line the largest child decides, and padding is added to each candidate:
            // children of 50 and 70 with padding 20 give 90.
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after every child, so the last is taken back: preferred sizes 50
    // and 70 with spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150. Without children there
    // is nothing to take back.
    if (!across && !Children().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, int axis, float position, float size) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    if (control) {
        SetChildAlongAxis(child, axis, position, size);
        return;
    }
    const float own = child.SizeDelta()[axis];
    // The child keeps its size and is aligned within its slot: a child of 40 in a slot of 100 at
    // alignment 0.5 moves by 30.
    SetChildAlongAxis(child, axis, position + (size - own) * AlignmentOnAxis(axis), own);
}

void HorizontalOrVerticalLayoutGroup::SetAcross(int axis, float size) {
    const float inner = size - (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    for (RectTransform* child : Children()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        // With 80 inside the padding, a child of minimum 30 and preferred 50 gets 50, or the full
        // 80 if flexible. A minimum of 90 wins over both and overflows the padding.
        const float required = Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
        Place(*child, axis, StartOffset(axis, required), required);
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis, float size) {
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    const float totalMin = axis == 0 ? MinWidth() : MinHeight();
    const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float position = axis == 0 ? _padding.left : _padding.top;
    float perFlexible = 0.0f;
    // The totals already include padding and spacing, so they compare directly with the full size.
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // Nobody can take the surplus, so the children keep their preferred sizes and the
            // whole line is aligned instead. Padding is subtracted because StartOffset is given
            // the size of the content alone, as in SetAcross.
            position = StartOffset(axis, totalPreferred - padding);
        } else {
            perFlexible = surplus / totalFlexible;
        }
    }
    // How far the children grow from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5, so a child of 40 to 100 gets 70. Below the minimum it stays 0 and the line
    // overflows. Equal totals are caught first, since they would divide by zero.
    const float toPreferred =
        totalMin != totalPreferred ? Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : Children()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        // The flexible part is nonzero only when there is surplus: 300 available for a preferred
        // 200 and total flexible 2 adds 50 per unit.
        const float childSize = LerpUnclamped(sizes.min, sizes.preferred, toPreferred) + sizes.flexible * perFlexible;
        Place(*child, axis, position, childSize);
        // Advances by the slot size, even when Place leaves an uncontrolled child smaller than its
        // slot.
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = GetRectTransform().GetRect().Size()[axis];
    // The same test as `across` in CalculateAlongAxis; the two must agree, or sizes would be
    // summed on one axis and shared out on the other.
    if (_vertical != (axis == 1)) {
        SetAcross(axis, size);
    } else {
        SetAlong(axis, size);
    }
}

} // namespace engine
