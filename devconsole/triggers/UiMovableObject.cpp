/*
 * Moves a rectangle with the pointer and pushes it back inside its parent after each placement.
 * Dragging and the anchor overload work in coordinates counted from the parent's centre, so
 * `ResetTransformAnchors` must have run before either is used on a rectangle anchored elsewhere. A
 * drag records the grab offset, applies it to every later pointer position and ends by raising
 * `EndDrag`.
 */
#include "devconsole/triggers/UiMovableObject.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

const engine::Vector2 Centre{0.5f, 0.5f};

} // namespace

void UiMovableObject::Describe(engine::TypeBuilder<UiMovableObject>& type) {
    type.Field("_transform", &UiMovableObject::_transform);
}

engine::RectTransform& UiMovableObject::GetRectTransform() const {
    return _transform ? *_transform : *GetComponent<engine::RectTransform>();
}

engine::Vector2 UiMovableObject::Position() const {
    return GetRectTransform().AnchoredPosition();
}

// Clamps right after moving, so `Position()` may then differ from the value passed in.
void UiMovableObject::SetPosition(engine::Vector2 position) {
    GetRectTransform().SetAnchoredPosition(position);
    ClampPosition();
}

void UiMovableObject::SetPosition(engine::Vector2 position, engine::Vector2 anchor) {
    const engine::Vector2 parent = GetRectTransform().ParentRect().Size();
    // In a parent of 400 by 200, offset (-100, 100) from anchor (1, 0) becomes (-100 + 200, 100 -
    // 100) = (100, 0) from the centre.
    SetPosition(position + engine::Vector2::Scale(anchor - Centre, parent));
}

void UiMovableObject::ResetTransformAnchors() {
    engine::RectTransform& rect = GetRectTransform();
    const engine::Rect parent = rect.ParentRect();
    // The pivot's place in the parent's local space stays where it is.
    const engine::Vector2 anchorMin = rect.AnchorMin();
    // For a parent of 400 by 200 around the origin, anchor (1, 0) lies at (200, -100); an anchored
    // position of (-100, 100) then puts the pivot at (100, 0), which is also its new offset from
    // the centre.
    const engine::Vector2 reference{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const engine::Vector2 pivotInParent = reference + rect.AnchoredPosition();
    const engine::Vector2 centre{parent.x + parent.width * 0.5f, parent.y + parent.height * 0.5f};
    rect.SetLayout(Centre, Centre, pivotInParent - centre, rect.GetRect().Size());
    ClampPosition();
}

void UiMovableObject::ClampPosition() {
    engine::RectTransform& rect = GetRectTransform();
    const engine::Rect parent = rect.ParentRect();
    const engine::Rect own = rect.GetRect();
    const engine::Vector2 pivot = rect.GetTransform().LocalPosition().XY();
    // `own` is measured from the pivot, so adding the pivot's place in the parent gives edges
    // comparable with the parent's.
    const float left = pivot.x + own.x;
    const float right = left + own.width;
    const float bottom = pivot.y + own.y;
    const float top = bottom + own.height;
    engine::Vector2 shift;
    // A right edge at 250 in a parent that ends at 200 gives a shift of -50.
    if (right > parent.x + parent.width) {
        shift.x += parent.x + parent.width - right;
    }
    if (left < parent.x) {
        shift.x += parent.x - left;
    }
    if (top > parent.y + parent.height) {
        shift.y += parent.y + parent.height - top;
    }
    if (bottom < parent.y) {
        shift.y += parent.y - bottom;
    }
    if (shift != engine::Vector2::Zero()) {
        rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
    }
}

bool UiMovableObject::PointerInParent(const engine::PointerEventData& data, engine::Vector2& point) const {
    const engine::RectTransform* parent = GetRectTransform().ParentRectTransform();
    if (parent == nullptr) {
        return false;
    }
    const auto* canvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
    if (!engine::RectTransform::ScreenPointToLocalPoint(
            *parent, data.position, canvas == nullptr ? nullptr : canvas->RootCanvas().EventCamera(), point)) {
        return false;
    }
    // Anchored positions at the centre anchor count from the parent's centre.
    const engine::Rect rect = parent->GetRect();
    point -= engine::Vector2{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    return true;
}

void UiMovableObject::HandleBeginDrag(engine::PointerEventData& data) {
    _isDragging = true;
    engine::Vector2 point;
    // Keeps the grabbed spot under the finger: an object at (100, 0) grabbed at (110, 5) gets the
    // offset (-10, -5), so a pointer at (160, 5) places it at (150, 0).
    _offset = PointerInParent(data, point) ? Position() - point : engine::Vector2::Zero();
    data.Use();
}

void UiMovableObject::HandleDrag(engine::PointerEventData& data) {
    engine::Vector2 point;
    if (PointerInParent(data, point)) {
        SetPosition(point + _offset);
    }
    data.Use();
}

void UiMovableObject::HandleEndDrag(engine::PointerEventData& data) {
    // Cleared before the event is raised, so subscribers already see the drag as over.
    _isDragging = false;
    data.Use();
    EndDrag.Raise(*this);
}

} // namespace vantor::devconsole
