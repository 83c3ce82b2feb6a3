#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace engine {

/// Places children in one row or column with `Spacing` between them. Along the row each child gets its minimum,
/// then shares out the space up to the preferred sizes, then the rest by flexible size; across it each fills the
/// space (up to its preferred size unless flexible). With `ChildControl...` off a child keeps its own size and is
/// only moved; `ChildForceExpand...` counts every child as flexible 1 at least.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value);
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    void SetAcross(int axis, float size);
    void SetAlong(int axis, float size);
    void Place(RectTransform& child, int axis, float position, float size) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

} // namespace engine
