#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizePanel.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/level/furniture/Furniture.h"
#include "game/level/furniture/RemovableFurniture.h"
#include "game/level/furniture/StaticFurniture.h"
#include "game/pins/Pin.h"
#include "game/pins/PinManager.h"

namespace nookwise {

// The stages beyond box emptying: packing, furniture, finishes, furniture occupancy, pins and customisation.
void RegisterStageTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<Pin>("Pin");
    Types::Register<PinManager>("PinManager");
    Types::Register<CustomizeVariant>("CustomizeVariant");
    Types::Register<CustomizableObject>("CustomizableObject");
    Types::Register<CustomizePanelItem>("CustomizePanelItem");
    Types::Register<CustomizePanel>("CustomizePanel");
    Types::Register<Furniture>("Furniture");
    Types::Register<RemovableFurniture>("RemovableFurniture");
    Types::Register<StaticFurniture>("StaticFurniture");
}

} // namespace nookwise
