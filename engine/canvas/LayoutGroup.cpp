/*
 * Keeps the list of children a layout group arranges, the size totals it reports, and the
 * arithmetic that places a block of them inside the padding. Changes to padding, alignment or the
 * child set end in SetDirty, which hands the group's rectangle to LayoutRebuilder. The rebuild
 * then calls CalculateLayoutInputHorizontal, which refreshes the list that later steps read
 * through Children.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/Text.h" // describes the child alignment by name

namespace engine {
namespace {

constexpr int AnchorsPerRow = 3;
constexpr float AlignmentStep = 0.5f;

} // namespace

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Property("_padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    type.Property("_childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (_padding != padding) {
        _padding = padding;
        SetDirty();
    }
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (_childAlignment != alignment) {
        _childAlignment = alignment;
        SetDirty();
    }
}

RectTransform& LayoutGroup::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? *rect : GetSceneObject().AddComponent<RectTransform>();
}

void LayoutGroup::HandleEnabled() {
    CanvasUpdateRegistry::RegisterLayoutGroup(*this);
    // Records the current set, so the next CheckChildren marks the group only if the set has
    // changed since enabling.
    GatherChildren(_checked);
    SetDirty();
}

// Marks directly, because SetDirty ignores a group that is not active and enabled. A missing
// rectangle is left missing here, while GetRectTransform would add one.
void LayoutGroup::HandleDisabled() {
    CanvasUpdateRegistry::UnregisterLayoutGroup(*this);
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    }
}

void LayoutGroup::GatherChildren(std::vector<RectTransform*>& children) const {
    children.clear();
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr || !child.ActiveInHierarchy()) {
            continue;
        }
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (element != nullptr && element->IsActiveAndEnabled() && element->IgnoreLayout()) {
            continue;
        }
        children.push_back(rect);
    }
}

// Compares pointers in sibling order, so reordering children counts as a change too. The swap
// keeps both buffers' storage for later frames.
void LayoutGroup::CheckChildren() {
    GatherChildren(_scratch);
    if (_scratch != _checked) {
        _checked.swap(_scratch);
        SetDirty();
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    GatherChildren(_children);
    // The set about to be laid out counts as seen; otherwise CheckChildren would mark the group
    // again for the same change.
    _checked = _children;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    const int column = anchor % AnchorsPerRow;
    const int row = anchor / AnchorsPerRow;
    return static_cast<float>(axis == 0 ? column : row) * AlignmentStep;
}

// With width 100, padding 10 on both sides, a block of 40 and factor 0.5, the surplus is 40 and
// the block starts at 30. A block larger than the space gives a negative surplus, so it can start
// before the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    const float available = GetRectTransform().GetRect().Size()[axis] - padding;
    const float surplus = available - requiredSpace;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

} // namespace engine
