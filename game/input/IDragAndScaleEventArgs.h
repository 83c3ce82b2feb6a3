#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "game/input/IGesturePointer.h"

namespace stowly {

/// What every event of the drag-and-scale gesture carries. The same instance is passed to every event: read it inside
/// the handler.
class IDragAndScaleEventArgs {
public:
    virtual ~IDragAndScaleEventArgs() = default;
    /// The mean position of the fingers in screen pixels.
    virtual engine::Vector2 FocusPoint() const = 0;
    /// Current finger distance over the distance when the pinch began; 1 outside a pinch.
    virtual float Scale() const = 0;
    /// A new list of the tracked fingers at each call, in the order they were added; only for handlers that need them.
    virtual std::vector<std::shared_ptr<const IGesturePointer>> Pointers() const = 0;
};

} // namespace stowly
