#pragma once

#include <vector>

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/IRectTransformListener.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Lifetime.h"
#include "engine/text/TextSettings.h"

namespace engine {

/// Space kept free inside a layout group's rectangle, canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
    static void Describe(TypeBuilder<RectOffset>& type);
};

/// Base of the groups that place their active children (those without `IgnoreLayout`): padding, the alignment of
/// the children's block inside the rectangle (the text anchors' nine places), and the sizes the group reports
/// upwards from its children. Changing a child set, a child's sizes or the group's rectangle marks it for the next
/// layout step.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public IRectTransformListener {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    RectOffset Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    void CalculateLayoutInputHorizontal() override;

    void HandleRectTransformDimensionsChanged() override { SetDirty(); }
    /// Marks the group's layout when its set of laid-out children changed since it last looked; the canvas's
    /// update calls it every frame (it allocates only when the set changed).
    void CheckChildren();
    RectTransform& GetRectTransform() const;

protected:
    LayoutGroup() = default;
    void HandleEnabled() override;
    void HandleDisabled() override;

    void SetDirty();
    /// The children laid out, in sibling order; gathered by `CalculateLayoutInputHorizontal`.
    const std::vector<RectTransform*>& Children() const { return _children; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    /// Where a block of `requiredSpace` starts along `axis` inside the padding, by the child alignment.
    float StartOffset(int axis, float requiredSpace) const;
    /// 0 for left or bottom, 0.5 for centre, 1 for right or top.
    float AlignmentOnAxis(int axis) const;
    /// Places a child along one axis from the parent's top or left edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    void GatherChildren(std::vector<RectTransform*>& children) const;

    std::vector<RectTransform*> _children;
    std::vector<RectTransform*> _checked;
    std::vector<RectTransform*> _scratch;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

} // namespace engine
