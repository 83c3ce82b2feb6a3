#pragma once

#include <memory>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace stowly {

/// The gameplay touch actions, read from the asset "GameplayInputActions": its map "Touch" with the first and
/// second finger's position and contact and the debug key. With a mouse the left button is the first finger, the
/// pointer both positions, and Z held a second finger. Made disabled; the owner enables it. Main thread only.
class GameplayInputActions {
public:
    static constexpr const char* AssetName = "GameplayInputActions";
    static constexpr const char* TouchMapName = "Touch";

    /// Reads the asset from the game's assets; throws `Error` when it is missing or lacks an action named here.
    GameplayInputActions();
    GameplayInputActions(const GameplayInputActions&) = delete;
    GameplayInputActions& operator=(const GameplayInputActions&) = delete;

    engine::InputActionAsset& Asset() const { return *_asset; }
    engine::InputActionMap& Touch() const { return *_touch; }

    engine::InputAction& FirstFingerPos() const { return *_firstFingerPos; }
    engine::InputAction& SecondFingerPos() const { return *_secondFingerPos; }
    engine::InputAction& FirstFingerContact() const { return *_firstFingerContact; }
    engine::InputAction& SecondFingerContact() const { return *_secondFingerContact; }
    engine::InputAction& SpacePressed() const { return *_spacePressed; }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    bool IsEnabled() const { return _asset->IsEnabled(); }

private:
    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _touch = nullptr;
    engine::InputAction* _firstFingerPos = nullptr;
    engine::InputAction* _secondFingerPos = nullptr;
    engine::InputAction* _firstFingerContact = nullptr;
    engine::InputAction* _secondFingerContact = nullptr;
    engine::InputAction* _spacePressed = nullptr;
};

} // namespace stowly
