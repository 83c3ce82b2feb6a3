/*
 * Answers how large a rectangle wants to be by polling the layout elements on its object. The
 * public getters choose a member function for the axis and pass it to Read, which picks the
 * winning value. Each value is picked separately, so minimum and preferred width may come from
 * different components.
 */
#include "engine/canvas/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/ILayoutElement.h"

namespace engine {
namespace {

using Getter = float (ILayoutElement::*)() const;

float Read(const RectTransform& rect, Getter getter, float fallback) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const auto& component : rect.GetSceneObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        const float candidate = (element->*getter)();
        // A negative value means the element has no opinion, so it cannot block one of lower
        // priority.
        if (candidate < 0.0f) {
            continue;
        }
        const int elementPriority = element->LayoutPriority();
        // The result does not depend on component order. Priority 0 offering 30 and 50 gives 50;
        // adding priority 1 with 20 gives 20.
        if (elementPriority > priority) {
            priority = elementPriority;
            value = candidate;
        } else if (elementPriority == priority) {
            value = std::max(value, candidate);
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Read(rect, axis == RectAxis::Horizontal ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const bool horizontal = axis == RectAxis::Horizontal;
    const float preferred =
        Read(rect, horizontal ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    // A minimum of 80 with a preferred size of 50 yields 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Read(rect, axis == RectAxis::Horizontal ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight,
                0.0f);
}

} // namespace engine
