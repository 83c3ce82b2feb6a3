/*
 * Opens a room in a single coroutine that fills the level, opens the zone, brings the player there
 * and then talks. The steps run in sequence, each awaited before the next starts. A missing player
 * skips the walk, but the conversations are still asked for.
 */
#include "game/home/actions/OpenZoneDefaultAction.h"

#include "engine/async/Routines.h"
#include "engine/scene/Transform.h"
#include "game/characters/CustomerController.h"
#include "game/maps/home/CharacterRotationHelper.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapZone.h"

namespace stowly::home {

engine::Routine OpenZoneDefaultAction::Run() {
    HomeMap* map = Map();
    MapZone* zone = Zone();
    if (map == nullptr || zone == nullptr) {
        _isComplete = true;
        co_return;
    }
    if (map->ExperiencePoints() != 0) {
        co_await FillToTheNextLevel();
    }
    engine::Ref<MapZone> zoneRef(*zone);
    if (!zoneRef) {
        co_return;
    }
    zoneRef->SetZoneTheme(MapZoneTheme::Light, true);
    zoneRef->SetActive();
    engine::Ref<CustomerController> player(Player());
    if (player) {
        if (HomeMap* current = Map()) {
            current->Follow(player.Get());
        }
        if (MapPoint* point = zoneRef->OpenZonePoint()) {
            co_await MoveCharacterAndRotate(player, engine::Ref<MapPoint>(*point));
        } else {
            // Without an open point the player stays where it is and turns towards the zone;
            // target minus position gives that direction.
            const engine::Vector3 direction = zoneRef->GetTransform().Position() - player->GetTransform().Position();
            co_await CharacterRotationHelper::RotateCharacterRoutine(*player, direction);
        }
    }
    co_await ShowConversation(BeforeOpenZoneConversationId, true);
    // Set before the pause, so IsComplete() already answers true while the second conversation is
    // still to come.
    _isComplete = true;
    co_await engine::Routines::Seconds(ConversationsPause);
    co_await ShowConversation(AfterOpenZoneConversationId, true);
}

} // namespace stowly::home
