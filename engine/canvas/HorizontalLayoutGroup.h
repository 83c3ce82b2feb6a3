/*
 * Fixes the shared row-or-column layout to a row.
 */
#pragma once

#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

/// Places its children in one row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

    // False makes axis 0 the one along which children are summed and spaced; on axis 1 the largest
    // child decides.
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
