/*
 * Computes a rectangle from its parent's rectangle, the anchors, the pivot, an offset and a size
 * delta, and writes the resulting position to the Transform. The setters change these inputs and
 * end in Apply, which stores the new rectangle and, if it changed, notifies listeners and
 * reapplies the children, so a resize travels down the tree. The static functions go the other
 * way, from a screen point to a point in the rectangle's plane.
 */
#include "engine/canvas/RectTransform.h"

#include <vector>

#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/IRectTransformListener.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"

namespace engine {
namespace {

// Overlay canvases live in screen pixels at z 0: rays for them start this far in front of the screen.
constexpr float OverlayRayStart = -100000.0f;

// Keeps the base's z, so layout moves an object in its plane without touching its depth.
Vector3 WithXY(const Vector3& base, const Vector2& xy) {
    return {xy.x, xy.y, base.z};
}

} // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Property("_anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("_anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("_anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("_sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Property("_pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
}

void DescribeEnum(EnumBuilder<RectAxis>& type) {
    type.Value("Horizontal", RectAxis::Horizontal).Value("Vertical", RectAxis::Vertical);
}

void DescribeEnum(EnumBuilder<RectEdge>& type) {
    type.Value("Left", RectEdge::Left)
        .Value("Right", RectEdge::Right)
        .Value("Top", RectEdge::Top)
        .Value("Bottom", RectEdge::Bottom);
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (_anchorMin != value) {
        _anchorMin = value;
        Apply();
    }
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (_anchorMax != value) {
        _anchorMax = value;
        Apply();
    }
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    if (_anchoredPosition != value) {
        _anchoredPosition = value;
        Apply();
    }
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (_sizeDelta != value) {
        _sizeDelta = value;
        Apply();
    }
}

void RectTransform::SetPivot(const Vector2& value) {
    if (_pivot != value) {
        _pivot = value;
        Apply();
    }
}

// Moves the lower left corner and keeps the upper right one in place. With pivot 0.5, moving the
// left edge by 10 shrinks the width by 10 and shifts the position by 5.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    Apply();
}

// The mirror case: the lower left corner stays. With pivot 0.25, moving the right edge by 8 widens
// by 8 and shifts the position by 2.
void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Apply();
}

// Sets all four values before a single Apply, so listeners and children never see a half-changed
// layout.
void RectTransform::SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                              const Vector2& sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Apply();
}

RectTransform* RectTransform::ParentRectTransform() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// The result is relative to the pivot, which lies at the origin. With parent width 200, anchors
// 0.25 and 0.75, size delta 20 and pivot 0.5, the span is 100, the width 120 and the left edge
// -60.
Rect RectTransform::ComputeRect(const Rect& parent) const {
    const Vector2 span = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin);
    const Vector2 size = span + _sizeDelta;
    const Vector2 corner = -Vector2::Scale(size, _pivot);
    return {corner, size};
}

void RectTransform::Apply() {
    // A call that arrives while the position is being written returns at once, which stops
    // recursion.
    if (_applying) {
        return;
    }
    _applying = true;
    const Rect parent = ParentRect();
    const Rect rect = ComputeRect(parent);
    // The pivot also picks the reference point between the anchors: anchors 0.25 and 0.75 with
    // pivot 0.5 give 0.5, which in a parent running from -100 to 100 is 0.
    const Vector2 anchorPoint = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    const Vector2 anchorReference = parent.Position() + Vector2::Scale(parent.Size(), anchorPoint);
    Transform& transform = GetTransform();
    const Vector3 local = WithXY(transform.LocalPosition(), anchorReference + _anchoredPosition);
    if (local != transform.LocalPosition()) {
        transform.SetLocalPosition(local);
    }
    // A move alone changes neither the version nor anything below; only a different rectangle
    // does.
    const bool rectChanged = rect != _rect;
    _rect = rect;
    // Cleared before notifying, so a listener may change this rectangle again and have it applied.
    _applying = false;
    if (rectChanged) {
        ++_version;
        NotifyChanged();
    }
}

// Listeners on this object hear first, then the direct children recompute. A child whose rectangle
// comes out the same ends the spread there, and so does a child without a RectTransform.
void RectTransform::NotifyChanged() {
    for (const auto& component : GetSceneObject().Components()) {
        if (auto* listener = dynamic_cast<IRectTransformListener*>(component.get())) {
            listener->HandleRectTransformDimensionsChanged();
        }
    }
    SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i).GetComponent<RectTransform>()) {
            child->Apply();
        }
    }
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // Subtracts what the anchors already span: for size 150 in a parent of 200 with anchors 0 and
    // 1, the delta is -50.
    delta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchorMin = _anchorMin;
    Vector2 anchorMax = _anchorMax;
    Vector2 sizeDelta = _sizeDelta;
    Vector2 position = _anchoredPosition;
    // Both anchors meet on the edge, so they span nothing and the size delta is the full size,
    // whatever the parent measures.
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // The position is that of the pivot, measured from the edge. With inset 10, size 40 and pivot
    // 0.5 it is 30 from the left, and -30 from the top because y grows upwards.
    position[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SetLayout(anchorMin, anchorMax, position, sizeDelta);
}

// The order is lower left, upper left, upper right, lower right; WorldCorners keeps it.
std::array<Vector3, 4> RectTransform::LocalCorners() const {
    return {Vector3{_rect.XMin(), _rect.YMin(), 0.0f}, Vector3{_rect.XMin(), _rect.YMax(), 0.0f},
            Vector3{_rect.XMax(), _rect.YMax(), 0.0f}, Vector3{_rect.XMax(), _rect.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

// Intersects the pointer's ray with the rectangle's plane. A null camera means screen pixels are
// used directly, with a ray straight along z. On failure `localPoint` is left as it was.
bool RectTransform::ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screenPoint,
                                            const ICanvasCamera* camera, Vector2& localPoint) {
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screenPoint)
                                      : Ray({screenPoint.x, screenPoint.y, OverlayRayStart}, Vector3::Forward());
    const Transform& transform = rect.GetTransform();
    const Vector3 normal = transform.Rotation() * Vector3::Back();
    const float facing = Vector3::Dot(ray.Direction(), normal);
    // A ray parallel to the plane has no single crossing point, and the division below would be by
    // zero.
    if (facing == 0.0f) {
        return false;
    }
    // For an unrotated overlay rectangle at z 0, the offset of 100000 along the ray gives -100000
    // / -1, so the distance is 100000.
    const float distance = Vector3::Dot(transform.Position() - ray.Origin(), normal) / facing;
    // Converting to local space takes out rotation and scale, so the result compares directly with
    // the unrotated rectangle.
    const Vector3 local = transform.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                        const ICanvasCamera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPoint(rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect r = rect.GetRect();
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

} // namespace engine
