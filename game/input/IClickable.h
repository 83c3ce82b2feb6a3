#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace stowly {

/// A level object that the player presses and releases: a box, a door, a pin. The touch input presses it when the
/// first finger goes down on it, then either clicks it (released near the press point) or lets it go (released
/// farther away). Implemented by scene components, so a `Ref<IClickable>` can hold one across frames. Screen
/// positions are pixels from the bottom left.
class IClickable {
public:
    virtual ~IClickable() = default;

    /// The finger went down on it; only called when `CanBeClicked` was true just before.
    virtual void OnPointerDown(const engine::Vector2& screenPos) = 0;
    /// The finger that pressed it came up too far from the press point to be a click; `screenPos` is the release.
    virtual void OnPointerUp(const engine::Vector2& screenPos) = 0;
    /// Pressed and released in place; `screenPos` is the press point.
    virtual void OnClick(const engine::Vector2& screenPos) = 0;
    /// Whether a press now would be taken; false lets the touch through to items and the camera.
    virtual bool CanBeClicked() const = 0;

    virtual engine::Transform& GetTransform() const = 0;
    virtual const engine::Lifetime& GetLifetime() const = 0;
};

} // namespace stowly
