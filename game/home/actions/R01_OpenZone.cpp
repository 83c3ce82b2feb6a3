/*
 * Places the player at the entrance, walks it to its default point with the camera following, then
 * plays the closing conversation. Missing points or a missing player skip the walk, yet the script
 * still completes.
 */
#include "game/home/actions/R01_OpenZone.h"

#include "game/characters/CustomerController.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapPoints.h"

namespace stowly::home {

engine::Routine R01_OpenZone::Run() {
    HomeMap* map = Map();
    MapPoints* points = map != nullptr ? map->Points() : nullptr;
    engine::Ref<CustomerController> player(Player());
    // Points come from the map, so points being set also means that map is not null below.
    if (points != nullptr && player) {
        if (MapPoint* entrance = points->EntrancePoint()) {
            SetCharacterPositionAndRotation(*player, *entrance);
        }
        map->Follow(player.Get());
        if (MapPoint* target = points->PlayerDefaultPoint()) {
            co_await MoveCharacterAndRotate(player, engine::Ref<MapPoint>(*target));
        }
    }
    co_await ShowConversation(AfterOpenZoneConversationId, true);
    _isComplete = true;
}

} // namespace stowly::home
