/*
 * Runs the shared row-or-column algorithm with axis 0 for width and axis 1 for height, after the
 * base class's own horizontal step.
 */
#include "engine/canvas/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(1);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

} // namespace engine
