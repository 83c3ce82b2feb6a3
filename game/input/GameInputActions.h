#pragma once

#include <memory>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace stowly {

/// The game's own action set, read from the asset "GameInputActions": one map "Player" that holds no actions yet,
/// so switching it changes nothing a touch does. The game manager makes it at start-up and turns the map on while a
/// level runs. Made disabled. Main thread only.
class GameInputActions {
public:
    static constexpr const char* AssetName = "GameInputActions";
    static constexpr const char* PlayerMapName = "Player";

    /// Reads the asset from the game's assets; throws `Error` when it is missing or lacks the map "Player".
    GameInputActions();
    GameInputActions(const GameInputActions&) = delete;
    GameInputActions& operator=(const GameInputActions&) = delete;

    engine::InputActionAsset& Asset() const { return *_asset; }
    engine::InputActionMap& Player() const { return *_player; }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

private:
    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _player = nullptr;
};

} // namespace stowly
