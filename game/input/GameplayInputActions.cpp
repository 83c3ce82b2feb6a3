/*
 * Loads the touch action asset and resolves its map and five actions once, so the accessors only
 * dereference stored pointers. Those point into what `_asset` owns and are valid only as long as
 * this object lives.
 */
#include "game/input/GameplayInputActions.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

namespace stowly {

GameplayInputActions::GameplayInputActions()
    : _asset(engine::InputActionAsset::Load(engine::Assets::Root(), AssetName)) {
    engine::InputActionMap* touch = _asset->FindActionMap(TouchMapName);
    if (touch == nullptr) {
        throw engine::Error("GameplayInputActions: the asset has no map \"Touch\".");
    }
    _touch = touch;
    _firstFingerPos = &touch->GetAction("FirstFingerPos");
    _secondFingerPos = &touch->GetAction("SecondFingerPos");
    _firstFingerContact = &touch->GetAction("FirstFingerContact");
    _secondFingerContact = &touch->GetAction("SecondFingerContact");
    _spacePressed = &touch->GetAction("SpacePressed");
}

} // namespace stowly
