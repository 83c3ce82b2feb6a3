#pragma once

#include "engine/core/math/Vector2.h"

namespace stowly {

/// One finger as a gesture tracks it.
class IGesturePointer {
public:
    virtual ~IGesturePointer() = default;
    /// The finger's identity: the interface pointer's id for the first finger, the finger slot for the others.
    virtual int Id() const = 0;
    /// Screen pixels from the bottom left.
    virtual engine::Vector2 Position() const = 0;
    /// False from the moment the finger is lifted until the gesture forgets it.
    virtual bool IsActive() const = 0;
};

} // namespace stowly
