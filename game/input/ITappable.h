#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/math/Vector2.h"

namespace stowly {

/// A level object that reacts the moment a finger goes down on it (old furniture to remove). A tap ends the touch:
/// nothing is dragged and the release does nothing. Implemented by scene components.
class ITappable {
public:
    virtual ~ITappable() = default;

    /// The finger went down on it at `screenPos` (pixels from the bottom left); only called when `CanBeTapped` was
    /// true just before.
    virtual void OnTap(const engine::Vector2& screenPos) = 0;
    /// Whether a tap now would be taken; false lets the touch through to clickables, items and the camera.
    virtual bool CanBeTapped() const = 0;

    virtual const engine::Lifetime& GetLifetime() const = 0;
};

} // namespace stowly
