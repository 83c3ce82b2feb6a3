/*
 * Registers the classes behind the packing, furniture, finishing and pin stages, along with
 * customisation and one more tutorial. RegisterStageTypes extends the set begun by
 * RegisterLevelTypes, which enters AbstractStage and StowlyStage earlier in the order given in
 * GameTypes.h. Helper types nested in a class are registered beside it under a dotted name.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizePanel.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/level/furniture/Furniture.h"
#include "game/level/furniture/FurnitureBox.h"
#include "game/level/furniture/RemovableFurniture.h"
#include "game/level/furniture/ShapeColliders.h"
#include "game/level/furniture/StaticFurniture.h"
#include "game/level/stages/FloorWallsStage.h"
#include "game/level/stages/FurniturePinsStage.h"
#include "game/level/stages/FurnitureStage.h"
#include "game/level/stages/PackBox.h"
#include "game/level/stages/PackBoxLabels.h"
#include "game/level/stages/PackingStage.h"
#include "game/pins/Pin.h"
#include "game/pins/PinManager.h"
#include "game/tutorials/Tutorial_PackBox.h"

namespace nookwise {

// The stages beyond box emptying: packing, furniture, finishes, furniture occupancy, pins, customisation and the
// packing tutorial.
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
    Types::Register<ShapeColliders>("ShapeColliders");
    // Both nested types need their own lines, as registering FurnitureBox does not name them. Here
    // they come before the outer class, while RegisterItemTypes puts SnapSettings before its
    // nested type.
    Types::Register<FurnitureBox::PlankAnimation>("FurnitureBox.PlankAnimation");
    Types::Register<FurnitureBox::PlankStep>("FurnitureBox.PlankStep");
    Types::Register<FurnitureBox>("FurnitureBox");
    // The outer name keeps this apart from any other nested Label: PackBoxLabels::Label becomes
    // "PackBoxLabels.Label".
    Types::Register<PackBoxLabels::Label>("PackBoxLabels.Label");
    Types::Register<PackBoxLabels>("PackBoxLabels");
    Types::Register<PackBox>("PackBox");
    Types::Register<PackingStage>("PackingStage");
    Types::Register<FloorWallsStage>("FloorWallsStage");
    Types::Register<FurnitureStage>("FurnitureStage");
    Types::Register<FurniturePinsStage>("FurniturePinsStage");
    // This tutorial is listed with the packing stage it belongs to; the other Tutorial_ classes
    // are in RegisterLevelTypes.
    Types::Register<Tutorial_PackBox>("Tutorial_PackBox");
}

} // namespace nookwise
