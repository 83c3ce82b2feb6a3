#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/items/container/ContainerStuff.h"
#include "game/items/extensions/FurnitureStuff.h"
#include "game/items/extensions/HangableStuff.h"
#include "game/items/extensions/StackableStuff.h"
#include "game/items/places/ContainerShelf.h"
#include "game/items/places/LineShelf.h"
#include "game/items/places/PointShelf.h"

namespace nookwise {

// The kinds of place and item beyond the grid shelf: stacks, hangers, rails, hooks, containers, doors, drawers,
// furniture items.
void RegisterPlaceTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<StackableStuff>("StackableStuff");
    Types::Register<HangableStuff>("HangableStuff");
    Types::Register<FurnitureStuff>("FurnitureStuff");
    Types::Register<ContainerStuff>("ContainerStuff");
    Types::Register<ContainerStuff::Content>("ContainerStuff.Content");
    Types::Register<LineShelf>("LineShelf");
    Types::Register<PointShelf>("PointShelf");
    Types::Register<ContainerShelf>("ContainerShelf");
    Types::Register<ContainerShelf::Content>("ContainerShelf.Content");
}

} // namespace nookwise
