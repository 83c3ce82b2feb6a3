#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/CustomerController.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/SkinnedCustomerController.h"
#include "game/characters/navigation/NavMeshArea.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/NavMeshObstacleCreator.h"
#include "game/characters/navigation/NavigationController.h"

namespace nookwise {

// The city: its screen, orders, map, characters and the navigation that moves them.
void RegisterCityTypes() {
    using namespace stowly;
    engine::Types::Register<CharactersLibrary>("CharactersLibrary");
    engine::Types::Register<CustomerController>("CustomerController");
    engine::Types::Register<PredefinedCustomerController>("PredefinedCustomerController");
    engine::Types::Register<SkinnedCustomerController>("SkinnedCustomerController");
    engine::Types::Register<NavigationController>("NavigationController");
    engine::Types::Register<NavMeshCharacterAgent>("NavMeshCharacterAgent");
    engine::Types::Register<NavMeshObstacleCreator>("NavMeshObstacleCreator");
    engine::Types::Register<NavMeshArea>("NavMeshArea");
}

} // namespace nookwise
