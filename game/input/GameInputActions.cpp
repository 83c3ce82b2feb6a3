/*
 * Loads the action asset and looks up its player map once, failing construction rather than
 * leaving `_player` null for `Player()` to dereference.
 */
#include "game/input/GameInputActions.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

namespace stowly {

GameInputActions::GameInputActions() : _asset(engine::InputActionAsset::Load(engine::Assets::Root(), AssetName)) {
    _player = _asset->FindActionMap(PlayerMapName);
    if (_player == nullptr) {
        throw engine::Error("GameInputActions: the asset has no map \"Player\".");
    }
}

} // namespace stowly
