/*
 * Registers a rectangle with the shared blocker list while the component is enabled, and answers
 * whether a screen point falls inside it. The rectangle is fetched on enabling, before the blocker
 * is listed, so a query through the list finds it set.
 */
#include "game/input/GameplayTouchesBlocker.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "game/input/GameplayTouchesBlockerSystem.h"

namespace stowly {

void GameplayTouchesBlocker::Describe(engine::TypeBuilder<GameplayTouchesBlocker>& /*type*/) {}

void GameplayTouchesBlocker::HandleEnabled() {
    _rectTransform = GetComponent<engine::RectTransform>();
    GameplayTouchesBlockerSystem::AddBlocker(*this);
}

void GameplayTouchesBlocker::HandleDisabled() {
    GameplayTouchesBlockerSystem::RemoveBlocker(*this);
}

// Searches the parents only while no canvas is held; a found one is reused by later queries.
engine::Canvas* GameplayTouchesBlocker::FindCanvas() {
    if (!_canvas) {
        _canvas = GetComponentInParent<engine::Canvas>(true);
    }
    return _canvas.Get();
}

bool GameplayTouchesBlocker::BlockTouch(const engine::Vector2& screenPos) {
    const engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr || !GetSceneObject().ActiveInHierarchy()) {
        return false;
    }
    const engine::Canvas* canvas = FindCanvas();
    // Without a canvas the test runs with a null camera, as for an overlay.
    const engine::ICanvasCamera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    return engine::RectTransform::ContainsScreenPoint(*rect, screenPos, camera);
}

} // namespace stowly
