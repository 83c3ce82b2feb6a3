/*
 * Registers the basic item classes: the items themselves, their views, the shelves and target
 * places, and the library that lists items. RegisterItemTypes stands first in the order given in
 * GameTypes.h, ahead of RegisterPlaceTypes, which adds further shelves and item kinds. Class names
 * are reused as strings, and a nested type is named by its outer type, a dot and its own name.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/items/PredefinedStuffSnap.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/library/HashedString.h"
#include "game/items/library/ItemsLibrary.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/InvalidStuffBadge.h"
#include "game/items/places/MoveHint.h"
#include "game/items/places/ShelfArea.h"
#include "game/items/places/ShelfHole.h"
#include "game/items/places/StuffHint.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/items/view/StuffMaterials.h"
#include "game/items/view/StuffView.h"

namespace nookwise {

// The items, their looks and the places they go: grids, shelves, target places, the items library.
void RegisterItemTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<SnapSettings>("SnapSettings");
    // The C++ "::" becomes "." in the string, so SnapSettings::BestSnapWeights is entered as
    // "SnapSettings.BestSnapWeights".
    Types::Register<SnapSettings::BestSnapWeights>("SnapSettings.BestSnapWeights");
    // The two Abstract classes go through the same call as the rest, with nothing to set them
    // apart.
    Types::Register<AbstractTargetPlace>("AbstractTargetPlace");
    Types::Register<AbstractShelf>("AbstractShelf");
    Types::Register<GridShelf>("GridShelf");
    Types::Register<ShelfArea>("ShelfArea");
    Types::Register<ShelfHole>("ShelfHole");
    Types::Register<StuffTargetPlaces>("StuffTargetPlaces");
    Types::Register<StuffHint>("StuffHint");
    Types::Register<InvalidStuffBadge>("InvalidStuffBadge");
    Types::Register<MoveHint>("MoveHint");
    Types::Register<Stuff>("Stuff");
    Types::Register<PredefinedStuffSnap>("PredefinedStuffSnap");
    Types::Register<Door>("Door");
    Types::Register<StuffView>("StuffView");
    Types::Register<StuffMaterials>("StuffMaterials");
    Types::Register<HashedString>("HashedString");
    Types::Register<ItemsLibrary>("ItemsLibrary");
    // "Entry" alone would say little and could easily meet another nested type of that name; the
    // outer name keeps it distinct.
    Types::Register<ItemsLibrary::Entry>("ItemsLibrary.Entry");
}

} // namespace nookwise
