/*
 * Turns a click into a walking order: with the control key held, the click position becomes a ray
 * from the map's camera, and the player is sent to the first thing it hits. `Initialize` has to
 * supply the map and the navigation controller first; until then clicks are ignored.
 */
#include "game/screens/home/NavigationControllerDebug.h"

#include "engine/canvas/PointerEventData.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapCharactersController.h"

namespace stowly::home {

namespace {

constexpr float OwnSpeed = -1.0f;

} // namespace

void NavigationControllerDebug::Describe(engine::TypeBuilder<NavigationControllerDebug>& type) {
    (void)type;
}

// The controller may be null, in which case clicks do nothing.
void NavigationControllerDebug::Initialize(HomeMap& map, NavigationController* navigationController) {
    _map = engine::Ref<HomeMap>(map);
    _navigationController = engine::Ref<NavigationController>(navigationController);
}

void NavigationControllerDebug::HandlePointerClick(engine::PointerEventData& data) {
    if (!engine::Input::GetKey(ControlKey) || !_map || !_navigationController || _map->Camera() == nullptr) {
        return;
    }
    const MapCharactersController* characters = _map->Characters();
    PredefinedCustomerController* player = characters != nullptr ? characters->Player() : nullptr;
    if (player == nullptr) {
        return;
    }
    const engine::Ray ray = _map->Camera()->ScreenPointToRay(data.position);
    // Surfaces further away than `RayDistance` are not found, and a ray that hits nothing leaves
    // the player's current movement alone.
    if (const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray, RayDistance)) {
        _navigationController->MoveCharacterTo(*player, hit->point, OwnSpeed);
    }
}

} // namespace stowly::home
