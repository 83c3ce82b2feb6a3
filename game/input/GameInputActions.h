#pragma once

#include <memory>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace stowly {

/// The game's own action set, read from the asset "GameInputActions": one map "Player" with no actions. The game
/// manager switches the map on while a level runs and off while it stops or loads; touches never pass through it.
/// Made disabled; the owner enables it. Main thread only.
class GameInputActions {
public:
    static constexpr const char* AssetName = "GameInputActions";
    static constexpr const char* PlayerMapName = "Player";

    /// Reads the asset from the game's assets; throws `engine::Error` when it is missing or has no map "Player".
    GameInputActions();
    GameInputActions(const GameInputActions&) = delete;
    GameInputActions& operator=(const GameInputActions&) = delete;

    engine::InputActionAsset& Asset() const { return *_asset; }
    engine::InputActionMap& Player() const { return *_player; }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    bool IsEnabled() const { return _asset->IsEnabled(); }

private:
    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _player = nullptr;
};

} // namespace stowly
