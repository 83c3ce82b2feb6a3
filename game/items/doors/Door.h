#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

/// A moving part of the furniture (a cabinet door, a drawer, a lid) with a closed state 0 and an open state 1.
/// Shelves behind doors are locked while all of their doors are closed.
class Door final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Door>& type);

    /// Whether the door stands in its open state.
    bool IsOpen() const { return _currentState > 0; }
    /// Whether the door is in state `stateIdx` (0 closed, 1 open).
    bool IsInState(int stateIdx) const { return _currentState == stateIdx; }

private:
    int _currentState = 0;
};

} // namespace stowly
