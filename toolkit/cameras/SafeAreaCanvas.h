#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector4.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Canvas;
class RectTransform;
} // namespace engine

namespace quillora {

/// Fits a rectangle of a canvas into the screen's safe area (clear of notches and rounded corners), optionally
/// giving back some pixels towards each edge. The rectangle's anchors become the safe area's fractions of the
/// canvas's pixel rectangle, so the fit holds whatever the canvas's scale.
class SafeAreaCanvas final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SafeAreaCanvas>& type);

    /// Anchors the rectangle to the safe area. Where the safe area is smaller than the screen, each side is widened
    /// back by `_negateSafeZoneBy` pixels (x left, y top, z right, w bottom) without passing the screen's edge; a
    /// safe area that is the whole screen is used as it is. Nothing without a canvas or a rectangle.
    void ApplySafeArea();

protected:
    void HandleCreated() override;
    void HandleStarted() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _safeZoneRectTransform;
    bool _callInStart = false;
    engine::Vector4 _negateSafeZoneBy{};
};

} // namespace quillora
