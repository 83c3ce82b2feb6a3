#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace stowly {

class GameplayTouchesBlocker;

/// The enabled touch blockers, in the order they were enabled. Main thread only.
class GameplayTouchesBlockerSystem {
public:
    GameplayTouchesBlockerSystem() = delete;

    /// Lists `blocker` last; a blocker listed already is not listed twice.
    static void AddBlocker(GameplayTouchesBlocker& blocker);
    /// Drops `blocker`; nothing when it is not listed.
    static void RemoveBlocker(GameplayTouchesBlocker& blocker);
    /// True at the first listed blocker that blocks `screenPos` (pixels from the bottom left).
    static bool BlockTouch(const engine::Vector2& screenPos);
    /// How many blockers are listed and alive.
    static int Count();

private:
    static std::vector<engine::Ref<GameplayTouchesBlocker>>& Blockers();
};

} // namespace stowly
