#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class ICanvasCamera;

/// The two axes of a rectangle.
enum class RectAxis { Horizontal = 0, Vertical = 1 };
/// The sides of a parent rectangle that `SetInsetAndSizeFromParentEdge` measures from.
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

/// The rectangle of an interface object, placed in its parent's rectangle. Anchors are fractions of the parent's
/// rectangle (min at the lower left, max at the upper right); where they differ the rectangle stretches with the
/// parent. `SizeDelta` is the size beyond the anchors' span, `AnchoredPosition` the offset of the pivot from the
/// anchors' reference point, and the pivot a fraction of the rectangle itself. Every interface object has one; it
/// writes the object's local position (x and y; z is kept) and tells the object's `IRectTransformListener`s and its
/// children when its rectangle changes. All values are canvas units. Main thread only.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    Vector2 Pivot() const { return _pivot; }
    /// Moves the rectangle around its pivot's new place, as the pivot is part of the placement.
    void SetPivot(const Vector2& value);
    /// The lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(const Vector2& value);
    /// The upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMax(const Vector2& value);
    /// Sets anchors, position and size at once, with one notification.
    void SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                   const Vector2& sizeDelta);

    /// The rectangle in the object's local space (the pivot at the origin).
    Rect GetRect() const { return _rect; }
    /// The rectangle of the parent's `RectTransform`; for a rectangle with none, a zero-size rectangle.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    /// Sizes the rectangle along one axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors the rectangle to one edge of the parent, `inset` units inside it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Corners in local space, clockwise from the lower left.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    /// Recomputes the rectangle from the parent's and writes the local position; tells listeners and children
    /// when anything moved. The canvas calls it after reparenting; setters call it themselves.
    void Apply();

    /// Grows whenever the rectangle's size or corner changes.
    std::uint64_t Version() const { return _version; }

    /// The point of the rectangle's plane under a screen point, in local units; false when the ray runs parallel to
    /// the plane. Without a camera the screen is taken as the canvas (an overlay).
    static bool ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screenPoint,
                                        const ICanvasCamera* camera, Vector2& localPoint);
    /// Whether the screen point falls inside the rectangle (edges included on every side).
    static bool ContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const ICanvasCamera* camera);

protected:
    void HandleCreated() override { Apply(); }
    void HandleEnabled() override { Apply(); }

private:
    Rect ComputeRect(const Rect& parent) const;
    void NotifyChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
    std::uint64_t _version = 1;
    bool _applying = false;
};

void DescribeEnum(EnumBuilder<RectAxis>& type);
void DescribeEnum(EnumBuilder<RectEdge>& type);

} // namespace engine
