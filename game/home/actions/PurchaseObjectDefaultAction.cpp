/*
 * Plays a whole visit to an object's skin shop: camera, shop, reward for a first skin,
 * conversation and, while its flag is set, the stars tutorial. ShowObjectSkinModifier must finish
 * before the rest, because it sets _madePurchase, which decides both the reward and the
 * completion. Closing the shop without buying leaves the script incomplete.
 */
#include "game/home/actions/PurchaseObjectDefaultAction.h"

#include <memory>

#include "engine/async/Routines.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/characters/CustomerController.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapPoint.h"
#include "game/records/GameSaveData.h"
#include "game/screens/home/StarsTutorialScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly::home {

namespace {

// Frames the stars tutorial's scene may take to come up.
constexpr int TutorialLoadFrames = 30;

} // namespace

MapPoint* PurchaseObjectDefaultAction::PlayerPoint() const {
    return _mapObject ? _mapObject->CustomerPoint() : nullptr;
}

engine::Routine PurchaseObjectDefaultAction::Run() {
    if (HomeMap* map = Map(); map != nullptr && _mapObject) {
        map->SnapTo(_mapObject.Get(), true, 0.0f);
        map->ZoomTo(HomeMap::ItemZoom, true);
    }
    co_await engine::Routines::NextFrame();
    co_await ShowObjectSkinModifier();
    if (MadeFirstPurchase()) {
        co_await AfterFirstPurchase();
    }
    GameSaveData* save = GameSaveData::Instance();
    if (save != nullptr && save->Tutorials().EarnStars) {
        co_await ShowStarsTutorial();
        // The save is looked up again after the wait. The flag is cleared after the tutorial, so a
        // run cut short during it leaves the flag set.
        if (GameSaveData* current = GameSaveData::Instance()) {
            current->Tutorials().EarnStars = false;
        }
    }
    _isComplete = _madePurchase;
}

engine::Routine PurchaseObjectDefaultAction::AfterFirstPurchase() {
    if (!_mapObject) {
        co_return;
    }
    // Comes before the conversation check, so an object without an "after" conversation still
    // gives its points.
    co_await IncreaseExperiencePoints(_mapObject->ExperiencePointsReward(), _mapObject->FxPosition());
    if (!HasConversation(AfterPurchaseConversationId)) {
        co_return;
    }
    engine::Ref<CustomerController> player(Player());
    engine::Ref<MapPoint> point(PlayerPoint());
    HomeMap* map = Map();
    if (player && point && map != nullptr) {
        const engine::Vector3 offset = player->GetTransform().Position() - point->Position();
        // At 1.5 units from the point the camera follows the walk; at exactly 1 unit or less it
        // does not.
        if (offset.Magnitude() > FollowDistance) {
            map->Follow(player.Get());
        }
        co_await MoveCharacterAndRotate(player, point);
    }
    // Looked up again because the walk may have taken many frames. The snap centres the camera on
    // the player even when the walk was too short to be followed or did not happen.
    if (HomeMap* current = Map(); current != nullptr && player) {
        current->SnapTo(player.Get(), true, 0.0f);
    }
    co_await ShowConversation(AfterPurchaseConversationId, true);
}

engine::Routine PurchaseObjectDefaultAction::ShowStarsTutorial() {
    auto closed = std::make_shared<bool>(false);
    StarsTutorialScreen::Show({}, [closed](const std::any&) { *closed = true; });
    // A screen that never came up (its scene failed to load) must not hold the home for good.
    for (int frame = 0; !*closed; ++frame) {
        // Frames 0 to 30 wait without a lookup, which starts at frame 31. While the screen is
        // found the wait has no time limit; it ends when the callback reports the close or the
        // screen is no longer there.
        if (frame > TutorialLoadFrames && quillora::ui::UIScreenLayout::FindScreen<StarsTutorialScreen>() == nullptr) {
            co_return;
        }
        co_await engine::Routines::NextFrame();
    }
}

} // namespace stowly::home
