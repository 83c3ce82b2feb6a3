/*
 * Lets pointers through only inside its rectangle, and adds a RectTransform to its object if there
 * is none, so the test has a rectangle to use.
 */
#include "engine/canvas/RectMask2D.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

RectTransform& RectMask2D::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? *rect : GetSceneObject().AddComponent<RectTransform>();
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const {
    return RectTransform::ContainsScreenPoint(GetRectTransform(), screenPoint, camera);
}

} // namespace engine
