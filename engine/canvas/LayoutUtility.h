#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// Reads the layout sizes of a rectangle from the `ILayoutElement`s on its object: per value, the enabled element
/// with the highest priority that has an opinion wins. Minimum and flexible default to 0; preferred is at least
/// the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, RectAxis::Horizontal); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, RectAxis::Horizontal); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, RectAxis::Vertical); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, RectAxis::Vertical); }
};

} // namespace engine
