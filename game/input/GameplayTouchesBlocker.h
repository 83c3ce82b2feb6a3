#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace stowly {

/// An interface rectangle that keeps gameplay touches from reaching the room under it (a HUD panel over the floor).
/// It is listed in `GameplayTouchesBlockerSystem` from when it is enabled until it is disabled.
class GameplayTouchesBlocker final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameplayTouchesBlocker>& type);

    /// Whether its object is active in the hierarchy and its rectangle contains `screenPos` (pixels from the bottom
    /// left) as seen through its canvas's event camera (none for an overlay canvas).
    bool BlockTouch(const engine::Vector2& screenPos);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    engine::Canvas* FindCanvas();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace stowly
