#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A flat rectangle that notices other rectangle triggers overlapping it, for interface elements that must know what
/// they meet (a scrolled page entering the visible area). The rectangle is `size` around `offset`, in the local units
/// of its object's transform, and the tests are done on its bounding rectangle in the world's x-y plane. Every pair of
/// enabled triggers on active objects is tested once per frame after the layout; enters and exits go to the
/// `IRectTriggerHandler` components of both objects, an object meets no trigger of its own. Main thread only.
class RectTrigger final : public Component {
public:
    /// Stored as "size" and "offset".
    static void Describe(TypeBuilder<RectTrigger>& type);

    const Vector2& Size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }
    const Vector2& Offset() const { return _offset; }
    void SetOffset(const Vector2& offset) { _offset = offset; }

    /// The world-space x-y rectangle it covers now.
    Rect WorldRect() const;
    /// Whether `other` overlaps it as of the last test.
    bool IsTouching(const RectTrigger& other) const;

    /// Tests every pair now and sends the changes; the frame loop calls it after the layout.
    static void UpdateAll();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Leave();
    void Notify(RectTrigger& other, bool entered);

    Vector2 _size{100.0f, 100.0f};
    Vector2 _offset;
    // Triggers overlapping this one; kept on both sides.
    std::vector<Ref<RectTrigger>> _touching;
    int _listIndex = -1;
};

} // namespace engine
