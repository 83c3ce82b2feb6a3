#pragma once

#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

/// Places its children in one column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
