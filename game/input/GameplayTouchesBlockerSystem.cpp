/*
 * Keeps one process-wide list of blockers and asks them in turn whether a touch is blocked. The
 * list holds references, not ownership, so a destroyed blocker can leave an empty entry; adding
 * and removing sweep those out, while queries and counting skip them.
 */
#include "game/input/GameplayTouchesBlockerSystem.h"

#include <algorithm>

#include "game/input/GameplayTouchesBlocker.h"

namespace stowly {

// A function-local static is built on first use, so the list exists whenever the first blocker
// arrives.
std::vector<engine::Ref<GameplayTouchesBlocker>>& GameplayTouchesBlockerSystem::Blockers() {
    static std::vector<engine::Ref<GameplayTouchesBlocker>> blockers;
    return blockers;
}

// Adding a listed blocker again keeps its old place: with A and B listed, adding A leaves A, B.
void GameplayTouchesBlockerSystem::AddBlocker(GameplayTouchesBlocker& blocker) {
    auto& blockers = Blockers();
    std::erase_if(blockers, [](const engine::Ref<GameplayTouchesBlocker>& listed) { return !listed; });
    const engine::Ref<GameplayTouchesBlocker> added(blocker);
    if (std::find(blockers.begin(), blockers.end(), added) == blockers.end()) {
        blockers.push_back(added);
    }
}

void GameplayTouchesBlockerSystem::RemoveBlocker(GameplayTouchesBlocker& blocker) {
    const engine::Ref<GameplayTouchesBlocker> removed(blocker);
    std::erase_if(Blockers(),
                  [&](const engine::Ref<GameplayTouchesBlocker>& listed) { return !listed || listed == removed; });
}

bool GameplayTouchesBlockerSystem::BlockTouch(const engine::Vector2& screenPos) {
    for (const engine::Ref<GameplayTouchesBlocker>& blocker : Blockers()) {
        if (GameplayTouchesBlocker* alive = blocker.Get(); alive != nullptr && alive->BlockTouch(screenPos)) {
            return true;
        }
    }
    return false;
}

int GameplayTouchesBlockerSystem::Count() {
    return static_cast<int>(
        std::count_if(Blockers().begin(), Blockers().end(),
                      [](const engine::Ref<GameplayTouchesBlocker>& listed) { return static_cast<bool>(listed); }));
}

} // namespace stowly
